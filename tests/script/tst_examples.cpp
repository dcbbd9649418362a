// The examples: every one in examples/ reads and says what its lesson needs, and the
// reader of their files refuses what the folder must not hold, naming the file and line.
// Opening them in the windows and the page is checked in tst_app and the browser test.
#include "script/examples.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using script::EmbeddedExample;
using script::readExample;

constexpr std::string_view Script = "click 100 250\nclick 400 250\ndraw\n";

TEST(Examples, EveryEmbeddedExampleReads)
{
    ASSERT_FALSE(script::embeddedExamples().empty());
    std::set<std::string> titles;
    for (const EmbeddedExample &files : script::embeddedExamples()) {
        const script::ExampleRead read = readExample(files);
        ASSERT_TRUE(read.example) << read.error;
        EXPECT_TRUE(titles.insert(read.example->title).second) << files.name;
        EXPECT_FALSE(read.example->commands.empty()) << files.name;
    }
    EXPECT_EQ(script::examples().size(), script::embeddedExamples().size());
}

// The fault and the hint are lessons: their examples' last Draw gives them; the others
// draw without a word.
TEST(Examples, LastDrawGivesTheLessonsMessage)
{
    for (const script::Example &example : script::examples()) {
        const model::Outcome said = script::lastDrawMessage(example.commands);
        if (example.name == "fault") {
            ASSERT_TRUE(said);
            EXPECT_EQ(said->kind, model::Message::Kind::Error);
        } else if (example.name == "outoforder") {
            ASSERT_TRUE(said);
            EXPECT_EQ(said->kind, model::Message::Kind::Information);
        } else {
            EXPECT_FALSE(said) << example.name << ": " << said->english();
        }
    }
}

// In every language each example's note is that language's (the menu shows its title
// and note through exampleText), and in English the file's own words.
TEST(Examples, TextsInEveryLanguage)
{
    for (const std::string_view code : texts::languages()) {
        texts::setLanguage(code);
        for (const script::Example &e : script::examples()) {
            const std::string notice = script::exampleText(e, script::ExampleText::Notice);
            EXPECT_FALSE(script::exampleText(e, script::ExampleText::Title).empty());
            if (code == "en")
                EXPECT_EQ(notice, e.notice) << e.name;
            else
                EXPECT_NE(notice, e.notice) << code << ": " << e.name;
        }
    }
    texts::setLanguage("en");
}

TEST(Examples, KeysAndValuesAsWritten)
{
    const script::ExampleRead read = readExample(
        {"ends", Script, "# a comment\n\n  title :  Ends  \r\nnotice: One: two.\noverlays: clamped,exact\nslopes: -1.5,2e1\n"});
    ASSERT_TRUE(read.example) << read.error;
    const script::Example &e = *read.example;
    EXPECT_EQ(script::exampleText(e, script::ExampleText::Title), "Ends");
    EXPECT_EQ(script::exampleText(e, script::ExampleText::Notice), "One: two.");
    EXPECT_EQ(e.commands.size(), 3u);
    const auto wanted = plot::Overlays::parse("exact,clamped");
    EXPECT_EQ(e.overlays.shown, wanted->shown);
    EXPECT_EQ(e.overlays.settings.slopes, (core::EndSlopes{-1.5, 20}));
}

TEST(Examples, BadFilesAreRefusedWithTheirLine)
{
    struct Case
    {
        const char *info;
        std::string_view script;
        const char *error;
    };
    const Case cases[] = {
        {"title: T\n", Script, "bad.example: no \"notice\""},
        {"notice: N\n", Script, "bad.example: no \"title\""},
        {"", Script, "bad.example: no \"title\""},
        {"title: T\nnotice N\n", Script, "bad.example, line 2: expected \"key: value\""},
        {"title: T\nnotice: N\ncolour: red\n", Script,
         "bad.example, line 3: unknown key \"colour\" (title, notice, overlays, slopes)"},
        {"Title: T\nnotice: N\n", Script, "bad.example, line 1: unknown key \"Title\" (title, notice, overlays, slopes)"},
        {"title: T\ntitle: U\nnotice: N\n", Script, "bad.example, line 2: \"title\" given twice"},
        {"title:  \nnotice: N\n", Script, "bad.example, line 1: \"title\" has no value"},
        {"title: T\nnotice: N\noverlays: exact,spline\n", Script,
         "bad.example: \"overlays\" is not a list of overlay names (exact,spline)"},
        {"title: T\nnotice: N\noverlays: exact,exact\n", Script,
         "bad.example: \"overlays\" is not a list of overlay names (exact,exact)"},
        {"title: T\nnotice: N\nslopes: 3\n", Script, "bad.example: \"slopes\" is not two numbers A,B (3)"},
        {"title: T\nnotice: N\nslopes: 1,inf\n", Script, "bad.example: \"slopes\" is not two numbers A,B (1,inf)"},
        {"title: T\nnotice: N\nslopes: 1,2,3\n", Script, "bad.example: \"slopes\" is not two numbers A,B (1,2,3)"},
        {"title: T\nnotice: N\n", "click 1 2\ndrw\n", "bad.script, line 2: unknown command \"drw\""},
    };
    for (const Case &c : cases) {
        const script::ExampleRead read = readExample({"bad", c.script, c.info});
        EXPECT_FALSE(read.example) << c.info;
        EXPECT_EQ(read.error, c.error) << c.info;
    }
}

} // namespace
