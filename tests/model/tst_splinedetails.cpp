// The Details content: all of it in one place, for every display. The parts the page
// once left out (the widths, M − exact, where a fault struck) are there, and the sheet
// carries the script without letting it become markup.
#include "model/detailssheet.h"
#include "model/message.h"
#include "model/session.h"
#include "model/splinedetails.h"
#include "plot/overlays.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
    // The parametric splines need no order: both there, the closed one with a fourth
    // node, the first again; through two points only the open one.
    EXPECT_TRUE(holds(unordered.numbersHtml, "x<sub>2</sub>(t) = "));
    EXPECT_TRUE(holds(unordered.numbersHtml, "y<sub>3</sub>(t) = "));
    const SplineDetails two = detailsOf({{100, 200}, {100, 300}});
    EXPECT_TRUE(holds(two.numbersHtml, "y<sub>1</sub>(t) = "));
    EXPECT_TRUE(holds(two.numbersHtml, "<b>None:</b> needs three distinct points."));
}

// The report keeps the fault's English (its JSON's bytes); the Details say it in the
// user's language, as the message box does.
TEST(SplineDetailsTest, TheFaultIsInTheUsersLanguageWhileTheReportKeepsItsEnglish)
{
    model::Session s;
    s.SetPoint(100, 200);
    s.SetPoint(100, 300);
    s.SetPoint(300, 250);
    s.Cubic_Spline();
    texts::setLanguage("de");
    const model::SplineReport report = model::SplineReport::build(s);
    const SplineDetails details = SplineDetails::of(report);
    const std::string german = model::faultMessage(core::FaultKind::DivisionByZero).text();
    texts::setLanguage("en");
    ASSERT_TRUE(report.draw && report.draw->fault && details.faultHtml);
    EXPECT_EQ(report.draw->fault->message, "Floating point division by zero.");
    EXPECT_NE(german, report.draw->fault->message);
    EXPECT_TRUE(holds(*details.faultHtml, german)) << *details.faultHtml;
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

// The plots as text: a summary from every finite vertex, and the data table with a row
// for each (and the piece, where there are several); an empty plot is its note.
TEST(SplineDetailsTest, ThePlotsReadAsASummaryAndATable)
{
    const SplineDetails d = detailsOf({{50, 250}, {250, 125}, {450, 250}});
    EXPECT_EQ(model::plotSummary(d.plots[2]),
              "s″(x), through the moments: 3 values, x from -4 to 4; the highest 0 at x = -4, the lowest -0.5625 at "
              "x = 0, the last 0 at x = 4.");
    EXPECT_TRUE(holds(model::plotSummary(d.plots[0]), ": 100 values, sweep from 1 to 100; the highest "));
    const std::string moments = model::plotTableHtml(d.plots[2]);
    EXPECT_TRUE(holds(moments, ">x</th>") && holds(moments, ">s″(x)</th>"));
    EXPECT_FALSE(holds(moments, "piece"));
    EXPECT_TRUE(holds(moments, "<tr><td align=\"right\" style=\"white-space: nowrap; padding-left: 1.2em\">0</td>"
                               "<td align=\"right\" style=\"white-space: nowrap; padding-left: 1.2em\">-0.5625</td></tr>"));
    const std::string slopes = model::plotTableHtml(d.plots[1]);
    EXPECT_TRUE(holds(slopes, ">piece</th>"));
    std::size_t rows = 0;
    for (std::size_t at = slopes.find("<tr>"); at != std::string::npos; at = slopes.find("<tr>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 1 + 2 * std::size_t(SplineDetails::SlopeSamplesPerPiece + 1));

    SplineDetails::Plot withHoles = d.plots[2];
    withHoles.lines[0].push_back({5, INFINITY}); // a value that is not finite is neither counted nor listed
    EXPECT_EQ(model::plotSummary(withHoles), model::plotSummary(d.plots[2]));
    EXPECT_EQ(model::plotTableHtml(withHoles), moments);
    withHoles.lines[0].resize(1);
    EXPECT_EQ(model::plotSummary(withHoles), "s″(x), through the moments: 1 value, 0 at x = -4.");
    EXPECT_EQ(model::plotSummary(SplineDetails::of({}).plots[1]), "s′(x): No pieces.");
}

} // namespace

// After a function command the numbers end with the Error section: each curve's largest
// error, and a row of the convergence table for every n from 4 to 51 and the orders; a
// Clear takes it away.
TEST(SplineDetailsTest, AFunctionAddsTheErrorSection)
{
    model::Session s;
    s.SetFunction({"sin(x)", -4, 4, 9, core::NodeSpacing::Chebyshev});
    const std::string html = model::SplineDetails::of(model::SplineReport::build(s)).numbersHtml;
    const std::size_t error = html.find("Error against f(x) = sin(x)");
    ASSERT_NE(error, std::string::npos);
    EXPECT_NE(html.find("(Chebyshev nodes)", error), std::string::npos);
    std::size_t rows = 0;
    for (std::size_t at = html.find("Convergence at equal spacing", error); (at = html.find("<tr>", at + 1)) != std::string::npos;)
        ++rows;
    EXPECT_EQ(rows, 1 + 48 + 1u); // the titles, n = 4 … 51, the orders
    EXPECT_NE(html.find("order p"), std::string::npos);
    s.ClearImage();
    EXPECT_EQ(model::SplineDetails::of(model::SplineReport::build(s)).numbersHtml.find("Error against"), std::string::npos);
}

// Its plots: the splines' errors in their overlays' colours, the polynomial's, and the
// convergence on log scales from n = 4 to 51 (each curve's slope there its order, about
// −2 for natural and −4 for not-a-knot on sin); the data table names each value's curve.
TEST(SplineDetailsTest, AFunctionPlotsItsErrorsAndTheirConvergence)
{
    model::Session s;
    EXPECT_TRUE(model::SplineDetails::of(model::SplineReport::build(s)).errorPlots.empty());
    s.SetFunction({"sin(x)", -4, 4, 9, core::NodeSpacing::Equal});
    const auto plots = model::SplineDetails::of(model::SplineReport::build(s)).errorPlots;
    ASSERT_EQ(plots.size(), 3u);
    const auto names = [](const model::SplineDetails::Plot &p) {
        std::vector<std::string> n;
        for (const auto &c : p.curves)
            n.push_back(c.name);
        return n;
    };
    // sin(−4) ≠ sin(4): no periodic spline.
    EXPECT_EQ(names(plots[0]), (std::vector<std::string>{"Natural", "Not-a-knot", "Clamped"}));
    EXPECT_EQ(plots[0].curves[1].color, plot::OverlayTable[3].pen.color); // not-a-knot's green
    EXPECT_EQ(plots[0].lines[0].size(), 8u * model::FunctionError::SamplesPerPiece + 1);
    EXPECT_EQ(names(plots[1]), (std::vector<std::string>{"Polynomial (p − f)"}));

    const model::SplineDetails::Plot &c = plots[2];
    EXPECT_TRUE(c.log && c.logX);
    ASSERT_EQ(c.lines.size(), 4u);
    const auto axes = c.axes();
    EXPECT_DOUBLE_EQ(axes.xMin, std::log10(4.0));
    EXPECT_DOUBLE_EQ(axes.xMax, std::log10(51.0));
    EXPECT_EQ(axes.xMinLabel, "4");
    EXPECT_EQ(axes.xMaxLabel, "51");
    const auto slope = [&](std::size_t line) {
        const auto &l = c.lines[line];
        const auto &a = l[l.size() - 21], &b = l.back(); // n = 31 and 51
        return (c.drawnY(b[1]) - c.drawnY(a[1])) / (c.drawnX(b[0]) - c.drawnX(a[0]));
    };
    EXPECT_NEAR(slope(0), -2, 0.4);
    EXPECT_NEAR(slope(1), -4, 0.4);
    const std::string table = model::plotTableHtml(c);
    const std::size_t head = table.find(">curve</th>");
    ASSERT_NE(head, std::string::npos);
    EXPECT_LT(head, table.find(">n</th>"));
    EXPECT_LT(table.find(">n</th>"), table.find(">largest error</th>"));
    const std::size_t last = table.rfind(">Not-a-knot</td>");
    ASSERT_NE(last, std::string::npos);
    const std::string lastRow = table.substr(last, table.find("</tr>", last) - last); // not-a-knot's n = 51
    EXPECT_NE(lastRow.find(">51</td>"), std::string::npos) << lastRow;

    // The --details sheet draws them below the numbers, each curve in its colour.
    const std::string sheet = model::detailsSheet(model::SplineDetails::of(model::SplineReport::build(s)), "");
    const std::size_t at = sheet.find("<div id=\"details-error-plots\">");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, sheet.find("<div id=\"details-numbers\">"));
    std::size_t svgs = 0;
    for (std::size_t k = at; (k = sheet.find("<svg", k + 1)) != std::string::npos;)
        ++svgs;
    EXPECT_EQ(svgs, 3u);
    EXPECT_NE(sheet.find("stroke=\"#00963c\"", at), std::string::npos); // not-a-knot's green
}
