/*
 * Turns a SplineReport into the texts and plot data of a SplineDetails. SplineDetails::of() drives
 * it: it titles the three plots, then appends one HTML section after another to numbersHtml, and
 * it stops after the points when the report holds no Draw. Small helpers spell numbers and wrap
 * cells, rows and elements, and the section functions above of() build on them and return finished
 * fragments. The Plot methods turn the stored vertices into axis ranges, labels and drawn
 * coordinates, while plotSummary() and plotTableHtml() word the same vertices as text. Nothing is
 * kept between calls, and the vertices stay in plain units, since logarithms are taken only when
 * axes or drawn positions are asked for.
 */
#include "splinedetails.h"

#include "message.h"
#include "numbertext.h"
#include "splineformula.h"

#include "core/spline.h"
#include "plot/overlays.h"
#include "texts/catalog.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

namespace model {
namespace {

using texts::Id;
using texts::tr;

// The room left of every column's text, in ems: the numbers are right-aligned, so with
// less a minus sign would sit against the number before it and read as a dash.
constexpr std::string_view ColumnGap = "1.2";
constexpr int ShortDigits = 3; // a difference or a distance: its size, not its digits

// Spells a value with displayNumber's default digits, in contrast to shortNumber(), so that the
// tables and polynomials show a stored value alike.
std::string stored(double x)
{
    return displayNumber(x);
}

std::string shortNumber(double x)
{
    return displayNumber(x, ShortDigits);
}

// A cell never wraps, and the table grows wider than its window (which then scrolls)
// rather than squeezing a column under its text.
std::string cell(std::string_view html, std::string_view tag = "td")
{
    std::string out = "<";
    out += tag;
    out += " align=\"right\" style=\"white-space: nowrap; padding-left: ";
    out += ColumnGap;
    out += "em\">";
    out += html;
    out += "</";
    out += tag;
    out += '>';
    return out;
}

// Joins the cells into one table row. The cells go in as HTML, so a caller with plain text must
// pass it through escapeHtml() first; the headings rely on this for their <sub> marks.
std::string row(const std::vector<std::string> &cells, std::string_view tag = "td")
{
    std::string out = "<tr>";
    for (const std::string &c : cells)
        out += cell(c, tag);
    return out + "</tr>";
}

// Leaves the table open: the caller appends its rows and then the closing table tag itself.
std::string tableStart(const std::vector<std::string> &titles)
{
    return "<table cellspacing=\"0\" cellpadding=\"2\">" + row(titles, "th");
}

// Puts the HTML between an opening and a closing tag without escaping it. The tag is used for both
// ends, so it must be a bare name with no attributes.
std::string element(std::string_view tag, std::string_view html)
{
    std::string out;
    out.append("<").append(tag).append(">").append(html).append("</").append(tag).append(">");
    return out;
}

// a + b·u + c·u² + d·u³ with u = t − x, the signs folded in.
std::string polynomial(const SplineReport::Piece &p)
{
    // The sign becomes the operator and the magnitude follows it, so a coefficient of -2 gives " −
    // 2" and not " + -2". A coefficient without a value is written as a question mark, which keeps
    // its power in view.
    auto term = [](std::optional<double> v, const std::string &power) {
        if (!v)
            return " + ?" + power;
        return std::string(*v < 0 ? " − " : " + ") + stored(std::fabs(*v)) + power;
    };
    const std::string u = "(t − " + stored(p.from) + ")";
    // With a = 1, b = -2, c = 4, no d and from = 3 this reads 1 − 2·(t − 3) + 4·(t − 3)² + ?·(t −
    // 3)³. The leading a keeps its own sign, as no operator stands before it.
    return stored(p.a) + term(p.b, "·" + u) + term(p.c, "·" + u + "²") + term(p.d, "·" + u + "³");
}

// One paragraph per piece, numbered from 1, whereas the points and nodes are numbered from 0:
// piece i runs from node i − 1 to node i. No pieces give an empty string.
std::string piecesHtml(const std::vector<SplineReport::Piece> &pieces)
{
    std::string html;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        html += element("p", tr(Id::DetailsPiece, {{"i", std::to_string(i + 1)},
                                                   {"polynomial", polynomial(pieces[i])},
                                                   {"from", stored(pieces[i].from)},
                                                   {"to", stored(pieces[i].to)}}));
    return html;
}

// The coordinates are spelled by numberText here, not by stored() as in the node table. With no
// points a sentence takes the place of the table.
std::string pointsHtml(const std::vector<core::TPoint3D> &points)
{
    std::string html = element("h3", tr(Id::DetailsPointsHeading, {{"count", std::to_string(points.size())}}));
    if (points.empty())
        return html + element("p", tr(Id::DetailsNoPoints));
    html += tableStart({"i", "x", "y"});
    for (std::size_t i = 0; i < points.size(); ++i)
        html += row({std::to_string(i), numberText(points[i].x), numberText(points[i].y)});
    return html + "</table>";
}

// The nodes, widths and moments as stored beside the exact moments, and what the
// sweeps and the sampling came to.
std::string nodesHtml(const SplineReport::Draw &d)
{
    const bool faulted = d.fault.has_value();
    // The heading gives both the number of points and n, the number of intervals, which is one
    // less: 5 points make n = 4.
    std::string html = element("h3", tr(Id::DetailsLastDrawHeading, {{"points", std::to_string(d.pointCount)},
                                                                     {"n", std::to_string(d.pointCount - 1)}}));
    if (faulted)
        html += element("p", tr(Id::DetailsStoredBeforeFault));
    html += tableStart({"i", "x<sub>i</sub>", "y<sub>i</sub>", "h<sub>i</sub>",
                        faulted ? tr(Id::DetailsMomentsBeforeFaultColumn) : "M<sub>i</sub>",
                        tr(Id::DetailsExactMomentColumn), tr(Id::DetailsMomentErrorColumn)});
    // The moments are indexed by node without a check, so the report must hold at least as many
    // moments as nodes, and as many exact moments where it has them. The widths are checked,
    // because a width belongs to the gap after a node and the last node has none: its cell stays
    // blank.
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
        std::vector<std::string> cells{std::to_string(i), stored(d.nodes[i].x), stored(d.nodes[i].y),
                                       i < d.widths.size() ? stored(d.widths[i]) : std::string(),
                                       stored(d.moments[i])};
        if (d.exactMoments) {
            cells.push_back(stored((*d.exactMoments)[i]));
            cells.push_back(shortNumber(d.moments[i] - (*d.exactMoments)[i]));
        } else {
            // Two dashes stand in for the exact moment and the difference, so that the row still
            // has the seven cells its headings call for.
            cells.insert(cells.end(), {"—", "—"});
        }
        html += row(cells);
    }
    html += "</table>";
    html += element("p", d.maxMomentError ? tr(Id::DetailsLargestMomentError, {{"error", shortNumber(*d.maxMomentError)}})
                                          : tr(Id::DetailsNoExactMoments));
    // The list has one entry per sweep, so its size is the number of sweeps and its last entry the
    // change made by the final one. The check also guards back(), which must not be called on an
    // empty vector.
    if (!d.sweepChanges.empty())
        html += element("p", tr(Id::DetailsLastSweepChange, {{"sweeps", std::to_string(d.sweepChanges.size())},
                                                             {"change", shortNumber(d.sweepChanges.back())}}));
    return html + element("p", tr(Id::DetailsSamplesComputed, {{"samples", std::to_string(d.samples)}}));
}

// The formula arrives as HTML and goes in unchanged, while the reason for having none is plain
// text and is escaped.
std::string formulaHtml(const SplineReport &report)
{
    const SplineFormula formula = SplineFormula::of(report);
    // One line a piece, however long: the display scrolls sideways rather than break one.
    return element("h3", tr(Id::DetailsFormulaHeading))
         + (formula.exists() ? "<p style=\"white-space: nowrap\">" + formula.html() + "</p>"
                             : element("p", escapeHtml(formula.problem())));
}

// A curve beside the natural spline: its title and what it is, then how far it strays
// from the exact natural spline and its pieces, or why there is none.
struct ComparedRow
{
    std::string title;
    std::string meaning;
    // Refers into the report and does not own the spline, so a row must not outlive the report it
    // was made from.
    const SplineReport::EndSpline &spline;
};

// A failure ends the section after its reason. Otherwise the distance sentence is left out when
// the report has no distance, and the pieces follow either way.
std::string comparedHtml(const ComparedRow &r)
{
    std::string html = element("h4", r.title) + element("p", r.meaning);
    if (r.spline.failure != core::EndFailure::None)
        return html + element("p", tr(Id::DetailsEndConditionMissing,
                                      {{"why", escapeHtml(tr(core::endFailureReason(r.spline.failure)))}}));
    if (r.spline.maxPixelDistance)
        html += element("p", tr(Id::DetailsEndConditionDistance, {{"distance", shortNumber(*r.spline.maxPixelDistance)},
                                                                 {"x", stored(r.spline.distanceAt)}}));
    return html + piecesHtml(r.spline.pieces);
}

// The not-a-knot, clamped and periodic splines on the same nodes.
std::string endConditionsHtml(const SplineReport::Draw &d)
{
    std::string html = element("h3", tr(Id::DetailsEndConditionsHeading));
    if (!d.endConditions)
        return html + element("p", tr(Id::DetailsEndConditionsNone));
    const SplineReport::EndConditions &e = *d.endConditions;
    html += element("p", tr(Id::DetailsEndConditionsIntro));
    // The titles and meanings are built here as strings, but the splines are bound by reference,
    // so no pieces are copied. The order of this array is the order of the sections shown.
    const ComparedRow rows[] = {
        {tr(Id::DetailsNotAKnot), tr(Id::DetailsNotAKnotMeaning), e.notAKnot},
        {tr(Id::DetailsClamped),
         tr(Id::DetailsClampedMeaning, {{"left", numberText(e.slopes.left)}, {"right", numberText(e.slopes.right)}}),
         e.clamped},
        {tr(Id::DetailsPeriodic), tr(Id::DetailsPeriodicMeaning), e.periodic},
    };
    for (const ComparedRow &r : rows)
        html += comparedHtml(r);
    return html;
}

// The open and closed parametric splines on the same nodes in their order: the nodes
// kept with their t, then x(t) and y(t) piece by piece.
std::string parametricHtml(const SplineReport::Draw &d)
{
    std::string html = element("h3", tr(Id::DetailsParametricHeading)) + element("p", tr(Id::DetailsParametricIntro));
    // An unnamed type pairs the catalog ids with a reference to the curve in the report, so both
    // curves go through one loop and their nodes and pieces are not copied.
    const struct
    {
        Id title, meaning;
        const SplineReport::Parametric &curve;
    } rows[] = {
        {Id::DetailsParametricOpen, Id::DetailsParametricOpenMeaning, d.parametric},
        {Id::DetailsParametricClosed, Id::DetailsParametricClosedMeaning, d.closed},
    };
    for (const auto &r : rows) {
        html += element("h4", tr(r.title)) + element("p", tr(r.meaning));
        const SplineReport::Parametric &c = r.curve;
        if (c.failure != core::EndFailure::None) {
            html += element("p", tr(Id::DetailsEndConditionMissing,
                                    {{"why", escapeHtml(tr(core::endFailureReason(c.failure)))}}));
            // Goes on to the next curve instead of returning, so that a failure of the open curve
            // does not hide the closed one.
            continue;
        }
        html += tableStart({"i", "t<sub>i</sub>", "x<sub>i</sub>", "y<sub>i</sub>"});
        // The table runs over t and reads the nodes at the same index, so the nodes must be at
        // least as many as the parameters. In the same way the loop below runs over the x pieces
        // and takes the y piece beside each.
        for (std::size_t i = 0; i < c.t.size(); ++i)
            html += row({std::to_string(i), stored(c.t[i]), stored(c.nodes[i].x), stored(c.nodes[i].y)});
        html += "</table>" + element("p", tr(Id::DetailsParametricForm));
        for (std::size_t i = 0; i < c.x.size(); ++i)
            for (const auto &[name, piece] : {std::pair{"x", &c.x[i]}, std::pair{"y", &c.y[i]}})
                html += element("p", tr(Id::DetailsCoordinatePiece, {{"coordinate", name},
                                                                     {"i", std::to_string(i + 1)},
                                                                     {"polynomial", polynomial(*piece)},
                                                                     {"from", stored(piece->from)},
                                                                     {"to", stored(piece->to)}}));
    }
    return html;
}

// PCHIP and the modified Akima cubic on the same nodes.
std::string interpolantsHtml(const SplineReport::Draw &d)
{
    std::string html = element("h3", tr(Id::DetailsInterpolantsHeading));
    if (!d.interpolants)
        return html + element("p", tr(Id::DetailsEndConditionsNone));
    html += element("p", tr(Id::DetailsInterpolantsIntro));
    const ComparedRow rows[] = {
        {tr(Id::DetailsPchip), tr(Id::DetailsPchipMeaning), d.interpolants->pchip},
        {tr(Id::DetailsMakima), tr(Id::DetailsMakimaMeaning), d.interpolants->makima},
    };
    for (const ComparedRow &r : rows)
        html += comparedHtml(r);
    return html;
}

// Gives a table cell for an error that may be missing: the catalog's word for none keeps the
// column filled.
std::string errorValue(const std::optional<double> &e)
{
    return e ? shortNumber(*e) : tr(Id::DetailsErrorNone);
}

// The curves through a known function's nodes against it, and the convergence table.
std::string errorHtml(const SplineReport::Function &function)
{
    const FunctionSetting &s = function.setting;
    const FunctionError &e = function.error;
    std::string html = element("h3", tr(Id::DetailsErrorHeading, {{"expression", escapeHtml(s.expression)}}));
    html += element("p", tr(Id::DetailsErrorIntro,
                            {{"n", std::to_string(s.n)},
                             {"a", numberText(s.a)},
                             {"b", numberText(s.b)},
                             {"spacing", tr(s.spacing == core::NodeSpacing::Equal ? Id::DetailsSpacingEqual
                                                                                  : Id::DetailsSpacingChebyshev)},
                             {"left", shortNumber(e.slopeLeft)},
                             {"right", shortNumber(e.slopeRight)}}));
    html += tableStart({tr(Id::DetailsErrorCurveColumn), tr(Id::DetailsErrorLargestColumn), tr(Id::DetailsErrorAtColumn)});
    // Pointers to the optionals let the loop tell a missing curve from one with an error of zero.
    const std::pair<Id, const std::optional<FunctionError::Curve> *> curves[] = {
        {Id::DetailsNatural, &e.natural},   {Id::DetailsNotAKnot, &e.notAKnot},     {Id::DetailsClamped, &e.clamped},
        {Id::DetailsPeriodic, &e.periodic}, {Id::DetailsPolynomial, &e.polynomial},
    };
    // A missing curve still gets its row, with an empty third cell so that the row keeps three
    // columns.
    for (const auto &[name, curve] : curves)
        html += *curve ? row({tr(name), shortNumber((*curve)->largest), stored((*curve)->at)})
                       : row({tr(name), tr(Id::DetailsErrorNone), ""});
    html += "</table>";
    html += element("h3", tr(Id::DetailsConvergenceHeading));
    html += element("p", tr(Id::DetailsConvergenceIntro, {{"a", numberText(s.a)}, {"b", numberText(s.b)}}));
    html += tableStart({"n", tr(Id::DetailsNatural), tr(Id::DetailsNotAKnot), tr(Id::DetailsClamped),
                        tr(Id::DetailsPolynomial)});
    for (const FunctionError::Row &r : e.convergence)
        html += row({std::to_string(r.n), errorValue(r.natural), errorValue(r.notAKnot), errorValue(r.clamped),
                     errorValue(r.polynomial)});
    // The orders close the convergence table as its last row, in the columns of the errors they
    // belong to.
    html += row({tr(Id::DetailsOrderRow), errorValue(e.orders.natural), errorValue(e.orders.notAKnot),
                 errorValue(e.orders.clamped), errorValue(e.orders.polynomial)});
    return html + "</table>";
}

// The Error section's plots: s − f of each spline and p − f against x, in the colours
// of their overlays, and the largest error of each against n on log scales, the orders
// being the slopes there.
std::vector<SplineDetails::Plot> errorPlotsOf(const SplineReport::Function &function)
{
    using Plot = SplineDetails::Plot;
    const FunctionError &e = function.error;
    // Looks the pen colour up by the overlay's name, so a plot line matches its overlay without a
    // second list of colours. A name that is not in the table gives a default Rgb, with no error,
    // so the strings used below must match the table's names exactly.
    const auto color = [](std::string_view overlay) {
        for (const plot::Overlay &o : plot::OverlayTable)
            if (o.name == overlay)
                return o.pen.color;
        return plot::Rgb{};
    };
    // Adds a line and notes which curve it belongs to. Curves are told apart by name: a second
    // line of the same name reuses the entry already there, so one curve may own several lines.
    // lines and curveOf grow together, which keeps curveOf[i] valid for lines[i]. An empty line
    // adds nothing, not even a curve.
    const auto add = [](Plot &plot, Plot::Curve curve, std::vector<std::array<double, 2>> line) {
        if (line.empty())
            return;
        std::size_t k = 0;
        while (k < plot.curves.size() && plot.curves[k].name != curve.name)
            ++k;
        if (k == plot.curves.size())
            plot.curves.push_back(std::move(curve));
        plot.lines.push_back(std::move(line));
        plot.curveOf.push_back(k);
    };
    // A curve without a value gives an empty line, which add() then drops, so no caller has to
    // test for it.
    const auto samples = [](const std::optional<FunctionError::Curve> &c) {
        std::vector<std::array<double, 2>> line;
        if (c)
            for (const core::TPoint3D &p : c->samples)
                line.push_back({p.x, p.y});
        return line;
    };
    const std::string x = tr(Id::DetailsPlotXColumn), none = tr(Id::DetailsErrorNone);

    // The values follow the order of Plot's fields: title, note, log, markers, lines, xName,
    // yName, logX, curves, curveOf. A field added or moved in Plot must be matched here and in the
    // other lists of this kind.
    Plot splines{tr(Id::DetailsErrorSplinesPlot), none, false, false, {}, x, tr(Id::DetailsErrorSplinesColumn), false, {}, {}};
    const std::tuple<Id, std::string_view, const std::optional<FunctionError::Curve> *> spline[] = {
        {Id::DetailsNatural, "exact", &e.natural},
        {Id::DetailsNotAKnot, "not-a-knot", &e.notAKnot},
        {Id::DetailsClamped, "clamped", &e.clamped},
        {Id::DetailsPeriodic, "periodic", &e.periodic},
    };
    for (const auto &[name, overlay, curve] : spline)
        add(splines, {tr(name), color(overlay)}, samples(*curve));

    // The polynomial has a plot to itself. axes() takes one range over a plot's lines, so a large
    // polynomial error drawn beside the splines would flatten them.
    Plot polynomial{tr(Id::DetailsErrorPolynomialPlot), none, false, false, {}, x, tr(Id::DetailsErrorPolynomialColumn),
                    false, {}, {}};
    add(polynomial, {tr(Id::DetailsPolynomial), color("polynomial")}, samples(e.polynomial));

    Plot convergence{tr(Id::DetailsConvergencePlot), none, true, true, {}, "n", tr(Id::DetailsConvergenceColumn), true, {}, {}};
    // Pointers to members pick the column of a convergence row, so one loop serves the four
    // curves.
    const std::tuple<Id, std::string_view, std::optional<double> FunctionError::Row::*> column[] = {
        {Id::DetailsNatural, "exact", &FunctionError::Row::natural},
        {Id::DetailsNotAKnot, "not-a-knot", &FunctionError::Row::notAKnot},
        {Id::DetailsClamped, "clamped", &FunctionError::Row::clamped},
        {Id::DetailsPolynomial, "polynomial", &FunctionError::Row::polynomial},
    };
    for (const auto &[name, overlay, member] : column) {
        // A row without the value (f undefined at a node for that n) breaks the line.
        std::vector<std::array<double, 2>> line;
        for (const FunctionError::Row &r : e.convergence) {
            if (const std::optional<double> &v = r.*member) {
                line.push_back({double(r.n), *v});
                continue;
            }
            // Ends the line at the gap. With values at n = 4 and 8, none at 16 and one at 32, the
            // curve gets two lines, (4, 8) and (32), under one entry in curves. Gaps in a row or
            // at the start pass an empty line, which add() ignores.
            add(convergence, {tr(name), color(overlay)}, std::move(line));
            // A vector that has been moved from is valid but its contents are unspecified, so it
            // is cleared before the next vertices go in.
            line.clear();
        }
        add(convergence, {tr(name), color(overlay)}, std::move(line));
    }
    // The three plots are returned even when they have no lines; an empty one shows its note.
    return {std::move(splines), std::move(polynomial), std::move(convergence)};
}

// Says what the fault was, where it struck and why. A fault in the sweeps is placed by sweep and
// row, the row also serving as the number of the moment, and another one by its sample. The
// message and the reason are escaped as plain text.
std::string faultText(const SplineReport::Fault &f)
{
    const std::string where = f.stage == SplineReport::Fault::Stage::Sweeps
        ? tr(Id::DetailsFaultInSweep, {{"sweep", std::to_string(f.sweep)},
                                       {"sweeps", std::to_string(core::NaturalSpline::Sweeps)},
                                       {"row", std::to_string(f.row)},
                                       {"moment", std::to_string(f.row)}})
        : tr(Id::DetailsFaultInSample, {{"sample", std::to_string(f.sample)}});
    return element("b", tr(Id::DetailsFaultLabel)) + " " + escapeHtml(faultMessage(f.kind).text()) + "<br>" + element("b", tr(Id::DetailsWhereLabel))
         + " " + where + "<br>" + element("b", tr(Id::DetailsWhyLabel)) + " " + escapeHtml(f.why);
}

// The plots' series: each sweep's largest change, s′ sampled along every piece that has
// one, and s″ through the moments at the nodes.
void plotSeries(std::array<SplineDetails::Plot, 3> &plots, const SplineReport::Draw &d)
{
    std::vector<std::array<double, 2>> changes;
    for (std::size_t s = 0; s < d.sweepChanges.size(); ++s)
        changes.push_back({double(s + 1), d.sweepChanges[s]});
    // Pushed even when there were no sweeps. An empty line holds no vertex, so axes() still
    // reports the plot as empty.
    plots[0].lines.push_back(changes);
    for (const SplineReport::Piece &p : d.pieces) {
        // The slope needs both b and d; a piece lacking either is left out, which leaves a gap in
        // the plot.
        if (!p.b || !p.d)
            continue;
        std::vector<std::array<double, 2>> line;
        // Both ends are included, so a piece gives 33 vertices, and a node shared by two pieces is
        // sampled once from each side.
        for (int k = 0; k <= SplineDetails::SlopeSamplesPerPiece; ++k) {
            const double u = (p.to - p.from) * k / SplineDetails::SlopeSamplesPerPiece;
            // The derivative b + 2cu + 3du² with u factored out. For b = 1, c = 2, d = 1 and u = 2
            // it gives 1 + 2·(4 + 6) = 21.
            line.push_back({p.from + u, *p.b + u * (2 * p.c + 3 * *p.d * u)});
        }
        plots[1].lines.push_back(line);
    }
    std::vector<std::array<double, 2>> moments;
    for (std::size_t i = 0; i < d.nodes.size(); ++i)
        moments.push_back({d.nodes[i].x, d.moments[i]});
    plots[2].lines.push_back(moments);
}

// Limits the steps between decade labels, not the labels: eight steps have nine labels.
constexpr int MaxLogTicks = 8;
constexpr int AxisDigits = 4;

bool finite(const std::array<double, 2> &p)
{
    return std::isfinite(p[0]) && std::isfinite(p[1]);
}

} // namespace

// Counts finite vertices over the lines in their order, so with several curves the last value is
// that of the last line. Zeros on a log plot count too, as the text gives plain values.
std::string plotSummary(const SplineDetails::Plot &plot)
{
    const std::array<double, 2> *high = nullptr, *low = nullptr, *last = nullptr;
    double xMin = INFINITY, xMax = -INFINITY;
    std::int64_t count = 0;
    for (const auto &line : plot.lines)
        for (const auto &p : line) {
            if (!finite(p))
                continue;
            ++count;
            xMin = std::min(xMin, p[0]);
            xMax = std::max(xMax, p[0]);
            // The strict comparison keeps the first of equal values, so a flat line reports its
            // highest and its lowest at its first vertex. The pointers refer into plot.lines,
            // which does not change here.
            if (!high || p[1] > (*high)[1])
                high = &p;
            if (!low || p[1] < (*low)[1])
                low = &p;
            last = &p;
        }
    if (count == 0)
        return tr(Id::DetailsPlotEmpty, {{"title", plot.title}, {"note", plot.note}});
    const auto number = [](double v) { return displayNumber(v, AxisDigits); };
    const auto at = [&](const std::array<double, 2> &p) {
        return tr(Id::DetailsPlotAt, {{"x", plot.xName}, {"value", number(p[0])}});
    };
    if (count == 1)
        return tr(Id::DetailsPlotSummaryOne, {{"title", plot.title}, {"value", number((*high)[1])}, {"at", at(*high)}});
    return tr(Id::DetailsPlotSummary, {{"title", plot.title}, {"count", std::to_string(count)}, {"x", plot.xName},
                                       {"from", number(xMin)}, {"to", number(xMax)},
                                       {"high", number((*high)[1])}, {"highAt", at(*high)},
                                       {"low", number((*low)[1])}, {"lowAt", at(*low)},
                                       {"last", number((*last)[1])}, {"lastAt", at(*last)}});
}

// The extra first column appears for named curves or for more than one line, and holds the curve's
// name or the line's number from 1. The heading and the cells are put in under the same condition,
// so the columns stay aligned.
std::string plotTableHtml(const SplineDetails::Plot &plot)
{
    const bool curves = !plot.curves.empty();
    const bool pieces = curves || plot.lines.size() > 1;
    std::vector<std::string> titles{escapeHtml(plot.xName), escapeHtml(plot.yName)};
    if (pieces)
        titles.insert(titles.begin(), tr(curves ? Id::DetailsErrorCurveColumn : Id::DetailsPlotPieceColumn));
    std::string html = "<table>" + row(titles, "th");
    for (std::size_t k = 0; k < plot.lines.size(); ++k)
        for (const auto &p : plot.lines[k]) {
            if (!finite(p))
                continue;
            std::vector<std::string> cells{stored(p[0]), stored(p[1])};
            if (pieces)
                cells.insert(cells.begin(),
                             curves ? escapeHtml(plot.curves[plot.curveOf[k]].name) : std::to_string(k + 1));
            html += row(cells);
        }
    return html + "</table>";
}

// Must hold before drawnX() and drawnY() are used for a vertex: on a log scale a zero would give
// minus infinity and a negative number NaN.
bool SplineDetails::Plot::drawable(const std::array<double, 2> &p) const
{
    return std::isfinite(p[0]) && std::isfinite(p[1]) && !(log && p[1] <= 0) && !(logX && p[0] <= 0);
}

double SplineDetails::Plot::drawnX(double x) const
{
    return logX ? std::log10(x) : x;
}

double SplineDetails::Plot::drawnY(double y) const
{
    return log ? std::log10(y) : y;
}

// Finds the ranges in one pass over the vertices, widens those that have no extent, then makes the
// labels. The x range is gathered in plain units and converted at the end, while the y range is in
// drawn units from the start.
SplineDetails::Plot::Axes SplineDetails::Plot::axes() const
{
    Axes a;
    double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
    for (const auto &line : lines)
        for (const auto &p : line) {
            if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || (logX && p[0] <= 0))
                continue;
            xMin = std::min(xMin, p[0]);
            xMax = std::max(xMax, p[0]);
            // A value that has no logarithm is left out of the y range, but its x has already been
            // counted, so the frame is wide enough for its mark on the bottom edge.
            if (log && p[1] <= 0) {
                a.zeros = true;
                continue;
            }
            yMin = std::min(yMin, drawnY(p[1]));
            yMax = std::max(yMax, drawnY(p[1]));
        }
    if (!std::isfinite(xMin) || (!std::isfinite(yMin) && !a.zeros))
        return a;
    a.empty = false;
    if (!std::isfinite(yMin)) // only zeros
        yMin = yMax = 0;
    // Rounds out to whole decades and keeps at least one. Values from 3e-5 to 0.2 have logarithms
    // of about -4.5 and -0.7 and give -5 to 0; values that are all 100 give 2 to 3; a plot with
    // only zeros gives 0 to 1.
    if (log) {
        yMin = std::floor(yMin);
        // The range must not be empty, since a painter scales by its extent. On a linear scale a
        // constant 5 likewise becomes 4 to 6.
        yMax = std::max(std::ceil(yMax), yMin + 1);
    } else if (yMax - yMin < 1e-300 * std::max(1.0, std::fabs(yMax))) {
        yMin -= 1;
        yMax += 1;
    }
    // A single x is widened evenly as drawn: halved and doubled on a log scale, so n = 8 gives 4
    // to 16, and moved by 1 to each side otherwise.
    if (xMax == xMin) {
        xMin = logX ? xMin / 2 : xMin - 1;
        xMax = logX ? xMax * 2 : xMax + 1;
    }
    a.xMin = drawnX(xMin);
    a.xMax = drawnX(xMax);
    a.yMin = yMin;
    a.yMax = yMax;
    // The labels are made from the plain x, not from its logarithm, so an axis of n reads 4 and 64
    // although it is drawn in powers of ten.
    a.xMinLabel = displayNumber(xMin, AxisDigits);
    a.xMaxLabel = displayNumber(xMax, AxisDigits);
    // The extremes of y, and zero where it lies inside; or the decades.
    if (log) {
        const int decades = int(yMax - yMin);
        // Divides rounding up. Up to 8 decades give a step of 1; 20 decades give (20 + 7) / 8 = 3,
        // so -16 to 4 is labelled at -16, -13, and so on to 2, and the top edge goes without a
        // label.
        const int stride = std::max(1, (decades + MaxLogTicks - 1) / MaxLogTicks);
        for (int e = int(yMin); e <= int(yMax); e += stride)
            a.yTicks.emplace_back(e, "1e" + std::to_string(e));
    } else {
        a.yTicks.emplace_back(yMin, displayNumber(yMin, AxisDigits));
        a.yTicks.emplace_back(yMax, displayNumber(yMax, AxisDigits));
        // Zero comes after the two extremes, so the ticks are not in ascending order.
        if (yMin < 0 && yMax > 0)
            a.yTicks.emplace_back(0, "0");
    }
    return a;
}

// Works on the input's characters one at a time and does not look at its own output again, so a <
// becomes &lt; once. Text escaped twice shows its entities, so escape it just where it enters a
// fragment. Bytes of UTF-8 characters beyond ASCII pass unchanged.
std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

SplineDetails SplineDetails::of(const SplineReport &report)
{
    SplineDetails details;
    const std::string x = tr(Id::DetailsPlotXColumn);
    // The titles and notes are set before the report is looked at, so without a Draw the plots
    // still have words to show. The first plot has a log y scale and the third has markers; none
    // of the three has named curves.
    details.plots[0] = {tr(Id::DetailsSweepsPlot), tr(Id::DetailsNoSweeps), true, false, {},
                        tr(Id::DetailsSweepColumn), tr(Id::DetailsSweepChangeColumn), false, {}, {}};
    details.plots[1] = {tr(Id::DetailsSlopePlot), tr(Id::DetailsNoPieces), false, false, {}, x, tr(Id::DetailsSlopeColumn),
                        false, {}, {}};
    details.plots[2] = {tr(Id::DetailsCurvaturePlot), tr(Id::DetailsNoMoments), false, true, {}, x,
                        tr(Id::DetailsCurvatureColumn), false, {}, {}};
    details.numbersHtml = pointsHtml(report.points);
    if (!report.draw) {
        details.verdict = tr(Id::DetailsNoDraw);
        details.numbersHtml += element("h3", tr(Id::DetailsLastDraw)) + element("p", tr(Id::DetailsNoLastDraw));
        return details;
    }
    const SplineReport::Draw &d = *report.draw;
    details.verdict = d.verdict;
    if (d.fault)
        details.faultHtml = faultText(*d.fault);
    // The hint is independent of a fault, and the two may appear together.
    if (!d.pointsInOrder)
        details.hint = messages::PointsOutOfOrder.text();
    plotSeries(details.plots, d);
    details.numbersHtml += nodesHtml(d);
    // The pieces are shown after a fault too, under a heading that says they date from before it.
    details.numbersHtml += element("h3", tr(d.fault ? Id::DetailsPiecesBeforeFaultHeading : Id::DetailsPiecesHeading))
                         + element("p", tr(Id::DetailsPiecesForm)) + piecesHtml(d.pieces);
    details.numbersHtml += formulaHtml(report) + endConditionsHtml(d) + interpolantsHtml(d) + parametricHtml(d);
    // The error section and its plots need a known function to compare with. For other Draws
    // errorPlots stays empty.
    if (report.function) {
        details.numbersHtml += errorHtml(*report.function);
        details.errorPlots = errorPlotsOf(*report.function);
    }
    return details;
}

} // namespace model
