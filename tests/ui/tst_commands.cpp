#include "ui/commands.h"
#include "ui/help.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The letter after a label's "&" (a UTF-8 sequence; ASCII lower-cased), empty when it
// has none; a second "&" is a fault of its own.
std::string mnemonicOf(const std::string &label)
{
    const std::size_t amp = label.find('&');
    if (amp == std::string::npos || amp + 1 >= label.size())
        return {};
    EXPECT_EQ(label.find('&', amp + 1), std::string::npos) << label;
    std::size_t end = amp + 2;
    while (end < label.size() && (static_cast<unsigned char>(label[end]) & 0xC0) == 0x80)
        ++end;
    std::string letter = label.substr(amp + 1, end - amp - 1);
    if (letter.size() == 1)
        letter[0] = char(std::tolower(static_cast<unsigned char>(letter[0])));
    return letter;
}

// No key serves two commands, and in no language do two entries of the menu (its
// commands and the Language submenu) share a mnemonic. Every command has a key but
// Examples, a submenu whose entries are the examples.
TEST(Commands, KeysAndMnemonicsAreUnique)
{
    std::map<std::string_view, std::string_view> commandOf;
    for (const ui::Command &c : ui::commands()) {
        EXPECT_EQ(c.keys[0].empty(), c.id == ui::CommandId::Examples) << c.name;
        for (const std::string_view key : c.keys) {
            if (key.empty())
                continue;
            EXPECT_TRUE(commandOf.emplace(key, c.name).second) << key << ": " << c.name << " and " << commandOf[key];
        }
    }
    for (const std::string_view code : texts::languages()) {
        SCOPED_TRACE(std::string(code));
        texts::setLanguage(code);
        std::vector<texts::Id> labels{texts::Id::LanguageMenu};
        for (const ui::Command *c : ui::commandsAt(ui::Place::Menu))
            labels.push_back(c->label);
        std::map<std::string, std::string> labelOf;
        for (const texts::Id id : labels) {
            const std::string label = texts::tr(id);
            const std::string letter = mnemonicOf(label);
            if (!letter.empty()) {
                EXPECT_TRUE(labelOf.emplace(letter, label).second) << label << " and " << labelOf[letter];
            }
        }
    }
    texts::setLanguage("en");
}

// Each place's positions run 0, 1, 2, ... without a gap or a repeat, so the menu and the
// help list every command once.
TEST(Commands, PositionsNumberEachPlace)
{
    for (const ui::Place place : {ui::Place::Button, ui::Place::Menu, ui::Place::Drawing}) {
        const std::vector<const ui::Command *> at = ui::commandsAt(place);
        ASSERT_FALSE(at.empty());
        for (std::size_t i = 0; i < at.size(); ++i)
            EXPECT_EQ(at[i]->position, int(i)) << at[i]->name;
    }
    for (const ui::Command &c : ui::commands())
        EXPECT_EQ(&ui::command(c.id), &c) << c.name;
}

TEST(Commands, PlainLabel)
{
    EXPECT_EQ(ui::plainLabel("&Open..."), "Open");
    EXPECT_EQ(ui::plainLabel("Save &As..."), "Save As");
    EXPECT_EQ(ui::plainLabel("Spline Details"), "Spline Details");
    EXPECT_EQ(ui::plainLabel("Wait... &no"), "Wait... no");
    EXPECT_EQ(ui::plainLabel("打开(&O)..."), "打开");
    EXPECT_EQ(ui::plainLabel("复制链接(&L)"), "复制链接");
    EXPECT_EQ(ui::plainLabel("Axis (&x) Ticks"), "Axis (x) Ticks");
}

std::multiset<std::string_view> keysOf(const std::vector<ui::HelpRow> &rows)
{
    std::multiset<std::string_view> keys;
    for (const ui::HelpRow &r : rows) {
        EXPECT_FALSE(r.what.empty());
        EXPECT_NE(r.keys.empty(), r.how.empty()) << r.what;
        keys.insert(r.keys.begin(), r.keys.end());
    }
    return keys;
}

// Each help lists every key of its front end once, so a command added to the table is
// in the help without more ado.
TEST(Help, ListsEveryKeyOnce)
{
    std::multiset<std::string_view> desktop, page;
    for (const ui::Command &c : ui::commands())
        for (const std::string_view key : c.keys) {
            if (key.empty())
                continue;
            desktop.insert(key);
            if (c.onPage != ui::OnPage::No)
                page.insert(key);
        }
    std::vector<ui::HelpRow> desktopRows;
    for (const ui::HelpSection &s : ui::desktopHelp()) {
        EXPECT_FALSE(s.title.empty());
        desktopRows.insert(desktopRows.end(), s.rows.begin(), s.rows.end());
    }
    EXPECT_EQ(keysOf(desktopRows), desktop);
    EXPECT_EQ(keysOf(ui::pageHelp()), page);
}

} // namespace
