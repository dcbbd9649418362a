// The overlay table is the one list of overlays: the README, the reference and the
// renderer's man page name the same ones, in the table's order, and no other.
#include "plot/overlays.h"

#include "documentlines.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

std::vector<std::string> tableNames()
{
    std::vector<std::string> names;
    for (const plot::Overlay &row : plot::OverlayTable)
        names.emplace_back(row.name);
    return names;
}

// The words in backticks that are names, not options (`--overlays LIST`) or paths.
void collectCodeWords(const std::string &line, std::vector<std::string> &names)
{
    static const std::regex word(R"(`([a-z][a-z0-9-]*)`)");
    for (std::sregex_iterator m(line.begin(), line.end(), word), end; m != end; ++m)
        names.push_back((*m)[1].str());
}

// The README's --overlays paragraph, up to "separated by commas", where its list ends.
std::vector<std::string> readmeNames()
{
    std::string paragraph;
    bool inParagraph = false;
    for (const std::string &line : documentLines(SPLINEPAD_SOURCE_DIR "/README.md")) {
        if (line.starts_with("`--overlays LIST`")) {
            EXPECT_TRUE(paragraph.empty()) << "README.md has two --overlays paragraphs";
            inParagraph = true;
        }
        if (inParagraph && line.empty())
            inParagraph = false;
        if (inParagraph)
            paragraph += line + ' ';
    }
    paragraph = std::regex_replace(paragraph, std::regex(R"(\s+)"), " ");
    const std::size_t end = paragraph.find("separated by commas");
    EXPECT_NE(end, std::string::npos) << "README.md: no --overlays list";
    std::vector<std::string> names;
    collectCodeWords(paragraph.substr(0, end), names);
    return names;
}

// The reference's "Overlays" section, which says what each curve is.
std::vector<std::string> referenceNames()
{
    std::vector<std::string> names;
    bool inSection = false;
    for (const std::string &line : documentLines(SPLINEPAD_SOURCE_DIR "/docs/reference.md")) {
        if (line.starts_with("#")) {
            inSection = line == "## Overlays";
            continue;
        }
        if (inSection)
            collectCodeWords(line, names);
    }
    return names;
}

// The bold words of the man page's --overlays paragraph (from its tag to the next .TP).
std::vector<std::string> manPageNames()
{
    std::vector<std::string> names;
    bool inParagraph = false;
    for (const std::string &line : documentLines(SPLINEPAD_SOURCE_DIR "/data/splinepad-render.1")) {
        if (line.starts_with(".BI \\-\\-overlays")) {
            inParagraph = true;
            continue;
        }
        if (!inParagraph)
            continue;
        if (line.starts_with(".TP") || line.starts_with(".SH"))
            break;
        if (line.starts_with(".B ")) // "\-" is roff's hyphen-minus, as typed on a command line
            names.push_back(std::regex_replace(line.substr(3), std::regex(R"(\\-)"), "-"));
    }
    return names;
}

TEST(OverlayDocs, ReadmeNamesTheOverlays)
{
    EXPECT_EQ(readmeNames(), tableNames());
}

TEST(OverlayDocs, ReferenceNamesTheOverlays)
{
    EXPECT_EQ(referenceNames(), tableNames());
}

TEST(OverlayDocs, ManPageNamesTheOverlays)
{
    EXPECT_EQ(manPageNames(), tableNames());
}

} // namespace
