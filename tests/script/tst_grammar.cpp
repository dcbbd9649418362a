// The grammar table is the one list of script commands: the man page and the README
// list the same ones, with the same arguments, in the same order.
#include "script/grammar.h"

#include "documentlines.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> grammarUsages()
{
    std::vector<std::string> usages;
    for (const script::CommandSyntax &row : script::Grammar)
        usages.push_back(row.arguments.empty() ? std::string(row.name)
                                               : std::string(row.name) + ' ' + std::string(row.arguments));
    return usages;
}

std::string collapsed(const std::string &text)
{
    std::istringstream words(text);
    std::string out;
    for (std::string word; words >> word;)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// The tagged paragraphs of the man page's SCRIPT LANGUAGE section: the line after each
// .TP, its font escapes and quotes removed.
std::vector<std::string> manPageUsages()
{
    std::vector<std::string> usages;
    bool inSection = false;
    bool tagNext = false;
    for (const std::string &line : documentLines(SPLINEPAD_SOURCE_DIR "/data/splinepad-render.1")) {
        if (line.starts_with(".SH")) {
            inSection = line == ".SH SCRIPT LANGUAGE";
            continue;
        }
        if (!inSection)
            continue;
        if (tagNext) {
            std::string text = std::regex_replace(line, std::regex(R"(^\.B[IR]? |\\f[BIRP]|")"), "");
            text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
            usages.push_back(collapsed(text));
        }
        tagNext = line == ".TP";
    }
    return usages;
}

// The first cells of the README's table whose header starts with "Command", wherever the
// table stands.
std::vector<std::string> readmeUsages()
{
    std::vector<std::string> usages;
    bool inTable = false;
    const std::regex header(R"(^\|\s*Command\s*\|)");
    const std::regex row(R"(^\|\s*`((?:[^`])*)`\s*\|)");
    for (const std::string &line : documentLines(SPLINEPAD_SOURCE_DIR "/README.md")) {
        if (std::regex_search(line, header)) {
            EXPECT_FALSE(inTable || !usages.empty()) << "README.md has two command tables";
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (!line.starts_with('|')) {
            inTable = false;
            continue;
        }
        std::smatch m;
        if (std::regex_search(line, m, row))
            usages.push_back(collapsed(std::regex_replace(m[1].str(), std::regex(R"(\\\|)"), "|")));
    }
    return usages;
}

TEST(Grammar, ManPageListsTheCommands)
{
    EXPECT_EQ(manPageUsages(), grammarUsages());
}

TEST(Grammar, ReadmeListsTheCommands)
{
    EXPECT_EQ(readmeUsages(), grammarUsages());
}

// Every kind of command has its row, and only one.
TEST(Grammar, OneRowForEachKind)
{
    using Kind = model::Command::Kind;
    for (Kind kind : {Kind::Click, Kind::Point, Kind::Draw, Kind::Clear, Kind::Color, Kind::ColorCancel}) {
        int rows = 0;
        for (const script::CommandSyntax &row : script::Grammar)
            rows += row.kind == kind;
        EXPECT_EQ(rows, 1) << "kind " << int(kind);
    }
}

} // namespace
