// The Details content: all of it in one place, for every display. The parts the page
// once left out (the widths, M − exact, where a fault struck) are there, and the sheet
// carries the script without letting it become markup.
#include "model/detailssheet.h"
#include "model/session.h"
#include "model/splinedetails.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using model::SplineDetails;

SplineDetails detailsOf(std::initializer_list<std::pair<int, int>> clicks)
{
    model::Session s;
    for (const auto &[col, row] : clicks)
        s.SetPoint(col, row);
    s.Cubic_Spline();
    return SplineDetails::of(model::SplineReport::build(s));
}

bool holds(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(SplineDetailsTest, TheNodesTableHasWidthsAndDifferencesFromTheExactMoments)
{
    const SplineDetails d = detailsOf({{50, 250}, {250, 125}, {450, 250}});
    EXPECT_TRUE(holds(d.numbersHtml, ">h<sub>i</sub></th>"));
    EXPECT_TRUE(holds(d.numbersHtml, ">M<sub>i</sub> − exact</th>"));
    EXPECT_TRUE(holds(d.numbersHtml, ">4</td>")) << "the width h_0 = 4"; // 200 pixels at 50 a unit
    EXPECT_FALSE(d.faultHtml);
    EXPECT_FALSE(d.hint);
    // s′ sampled along both pieces, the moments at the three nodes.
    ASSERT_EQ(d.plots[1].lines.size(), 2u);
    EXPECT_EQ(d.plots[1].lines[0].size(), std::size_t(SplineDetails::SlopeSamplesPerPiece + 1));
    EXPECT_EQ(d.plots[2].lines.at(0).size(), 3u);
    EXPECT_EQ(d.plots[0].lines.at(0).size(), 100u);
}

TEST(SplineDetailsTest, AFaultSaysWhereAndWhyAndAnOutOfOrderDrawHints)
{
    const SplineDetails fault = detailsOf({{100, 200}, {100, 300}, {300, 250}});
    ASSERT_TRUE(fault.faultHtml);
    EXPECT_TRUE(holds(*fault.faultHtml, "<b>Where:</b> sweep 1 of 100, row 1 of the system (the update of M<sub>1</sub>)"));
    EXPECT_TRUE(holds(*fault.faultHtml, "<b>Why:</b> Points 0 and 1 share x = -3"));
    EXPECT_TRUE(holds(fault.numbersHtml, "(before the fault)"));

    const SplineDetails unordered = detailsOf({{60, 300}, {440, 300}, {250, 120}});
    EXPECT_TRUE(unordered.hint);
    EXPECT_TRUE(holds(unordered.numbersHtml, "None: the nodes' x do not increase"));
}

TEST(SplineDetailsTest, WithoutADrawThePlotsHaveNotesAndTheSheetCarriesTheScriptAsText)
{
    const SplineDetails none = SplineDetails::of({});
    for (const SplineDetails::Plot &p : none.plots) {
        EXPECT_TRUE(p.axes().empty);
        EXPECT_FALSE(p.note.empty());
    }
    const std::string sheet = model::detailsSheet(none, "click 1 2 # </pre><script>x()</script>\n");
    EXPECT_TRUE(holds(sheet, "<p id=\"details-verdict\">" + none.verdict + "</p>"));
    EXPECT_TRUE(holds(sheet, "# &lt;/pre&gt;&lt;script&gt;x()&lt;/script&gt;\n</pre>"));
    EXPECT_FALSE(holds(sheet, "<script>"));
}

} // namespace
