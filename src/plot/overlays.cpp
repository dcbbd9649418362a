/*
 * Pairs the polylines of each overlay asked for with its legend line. overlayShapes walks
 * OverlayTable and calls the function of every shown row; that function takes its geometry from
 * OverlayCurves and picks the text for the outcome. The curves that report a core::EndFailure end
 * in piecewiseShape, so their lines and legend follow one verdict. A row's index ties the shown
 * flags, the shapes and the table together, and Overlays::parse finds it from a name.
 */
#include "overlays.h"

#include "texts/catalog.h"

#include <fmt/format.h>

#include <algorithm>

namespace plot {

namespace {

using texts::Id;

// A legend line in the language the settings ask for.
std::string legend(const OverlaySettings &settings, Id id, texts::Args args = {})
{
    return settings.englishLegends ? texts::english(id, args) : texts::tr(id, args);
}

} // namespace

OverlayShape exactSplineShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                              const OverlaySettings &settings)
{
    std::optional<std::vector<Polyline>> pieces = OverlayCurves::exactSpline(view, points);
    if (pieces)
        return {std::move(*pieces), legend(settings, Id::LegendExact)};
    // An empty result has two causes, and the number of points tells them apart: with two or more,
    // the system was singular.
    return {{}, legend(settings, points.size() < 2 ? Id::LegendExactTooFewPoints : Id::LegendExactSingular)};
}

OverlayShape polynomialShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                             const OverlaySettings &settings)
{
    int degree = 0;
    std::optional<Polyline> curve = OverlayCurves::polynomial(view, points, degree);
    if (curve)
        return {{std::move(*curve)}, legend(settings, Id::LegendPolynomial, {{"degree", std::to_string(degree)}})};
    return {{}, legend(settings, points.size() < 2 ? Id::LegendPolynomialTooFewPoints : Id::LegendPolynomialSharedX)};
}

OverlayShape brokenLineShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                             const OverlaySettings &settings)
{
    // Checked here because OverlayCurves::brokenLine accepts any number of points.
    if (points.size() < 2)
        return {{}, legend(settings, Id::LegendBrokenLineTooFewPoints)};
    return {{OverlayCurves::brokenLine(view, points)}, legend(settings, Id::LegendBrokenLine)};
}

namespace {

// A curve's pieces with its legend, or none with the legend that says why.
OverlayShape piecewiseShape(std::vector<Polyline> pieces, core::EndFailure failure, const OverlaySettings &settings,
                            Id none, std::string shown)
{
    if (failure == core::EndFailure::None)
        return {std::move(pieces), std::move(shown)};
    // Any pieces that came with a failure are dropped. The reason is looked up first, in the same
    // language as the line, and goes into it as "why".
    return {{}, legend(settings, none, {{"why", legend(settings, core::endFailureReason(failure))}})};
}

// The legend for success comes as finished text, not as an Id, because the clamped spline's
// carries its slopes; it is therefore built even if the curve then fails.
OverlayShape endConditionShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                               core::EndCondition condition, const core::EndSlopes &slopes,
                               const OverlaySettings &settings, Id none, std::string shown)
{
    core::EndFailure failure = core::EndFailure::None;
    // A statement of its own: the call sets failure, and the arguments of piecewiseShape are
    // evaluated in no fixed order, so nesting it there could pass on the initial None.
    std::vector<Polyline> pieces = OverlayCurves::endCondition(view, points, condition, slopes, failure);
    return piecewiseShape(std::move(pieces), failure, settings, none, std::move(shown));
}

OverlayShape hermiteShape(const Viewport &view, const std::vector<core::TPoint3D> &points, core::Interpolant kind,
                          const OverlaySettings &settings, Id none, Id shown)
{
    core::EndFailure failure = core::EndFailure::None;
    std::vector<Polyline> pieces = OverlayCurves::hermite(view, points, kind, failure);
    return piecewiseShape(std::move(pieces), failure, settings, none, legend(settings, shown));
}

OverlayShape pathShape(const Viewport &view, const std::vector<core::TPoint3D> &points, core::Path path,
                       const OverlaySettings &settings, Id none, Id shown)
{
    core::EndFailure failure = core::EndFailure::None;
    std::vector<Polyline> pieces = OverlayCurves::parametric(view, points, path, failure);
    return piecewiseShape(std::move(pieces), failure, settings, none, legend(settings, shown));
}

// A slope for the legend, in six significant digits (−0 as 0: the same slope): the bytes
// C's "%.6g" writes in the "C" locale. {fmt} ignores the locale unless asked, while
// snprintf follows LC_NUMERIC, which Qt sets from the user's locale ("1,5" under de_DE).
std::string slopeText(double slope)
{
    // −0.0 == 0 holds, so −0.0 is written "0"; 1.0 / 3 gives "0.333333" and 1234567 gives
    // "1.23457e+06".
    return fmt::format("{:.6g}", slope == 0 ? 0.0 : slope);
}

} // namespace

OverlayShape notAKnotShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                           const OverlaySettings &settings)
{
    return endConditionShape(view, points, core::EndCondition::NotAKnot, {}, settings, Id::LegendNotAKnotNone,
                             legend(settings, Id::LegendNotAKnot));
}

OverlayShape clampedShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                          const OverlaySettings &settings)
{
    // The same slopes go to the solver and to the legend, so the text states what was asked of the
    // curve.
    const core::EndSlopes &s = settings.slopes;
    return endConditionShape(view, points, core::EndCondition::Clamped, s, settings, Id::LegendClampedNone,
                             legend(settings, Id::LegendClamped,
                                    {{"left", slopeText(s.left)}, {"right", slopeText(s.right)}}));
}

OverlayShape periodicShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                           const OverlaySettings &settings)
{
    return endConditionShape(view, points, core::EndCondition::Periodic, {}, settings, Id::LegendPeriodicNone,
                             legend(settings, Id::LegendPeriodic));
}

OverlayShape pchipShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &settings)
{
    return hermiteShape(view, points, core::Interpolant::Pchip, settings, Id::LegendPchipNone, Id::LegendPchip);
}

OverlayShape makimaShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &settings)
{
    return hermiteShape(view, points, core::Interpolant::Makima, settings, Id::LegendMakimaNone, Id::LegendMakima);
}

// The points go unused: the curve comes from settings.function and the view, so it can be drawn
// with no points set.
OverlayShape functionShape(const Viewport &view, const std::vector<core::TPoint3D> &,
                           const OverlaySettings &settings)
{
    if (!settings.function)
        return {{}, legend(settings, Id::LegendFunctionNone)};
    const FunctionCurve &f = *settings.function;
    return {OverlayCurves::function(view, f.expression, f.a, f.b),
            legend(settings, Id::LegendFunction, {{"expression", f.expression}})};
}

OverlayShape parametricShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                             const OverlaySettings &settings)
{
    return pathShape(view, points, core::Path::Open, settings, Id::LegendParametricNone, Id::LegendParametric);
}

OverlayShape closedShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                         const OverlaySettings &settings)
{
    return pathShape(view, points, core::Path::Closed, settings, Id::LegendClosedNone, Id::LegendClosed);
}

// A row not shown stays nullopt, while a shown row without a curve still gets a shape, with no
// lines, so that its legend can be painted.
OverlayShapes overlayShapes(const Viewport &view, const std::vector<core::TPoint3D> &points, Overlays which)
{
    OverlayShapes shapes;
    for (std::size_t row = 0; row < OverlayCount; ++row)
        if (which.shown[row])
            shapes[row] = OverlayTable[row].shape(view, points, which.settings);
    return shapes;
}

bool Overlays::any() const
{
    // Looks at the flags alone: settings, even with a function in them, draw nothing by
    // themselves.
    return std::ranges::find(shown, true) != shown.end();
}

// The views point at the table's string literals, so they stay valid after the returned array is
// gone.
std::array<std::string_view, OverlayCount> Overlays::names()
{
    std::array<std::string_view, OverlayCount> names;
    for (std::size_t i = 0; i < OverlayCount; ++i)
        names[i] = OverlayTable[i].name;
    return names;
}

// For "exact,linear" the first pass takes "exact", sets shown[0] and leaves "linear"; the second
// finds no comma, takes the whole rest, sets shown[2] and returns. The settings stay at their
// defaults, for the caller to fill in.
std::optional<Overlays> Overlays::parse(std::string_view list)
{
    Overlays o;
    // Every comma separates two words, so an empty list or a stray comma leaves an empty
    // word, which names nothing.
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view word = list.substr(0, comma);
        // The match is exact, with no trimming or case folding, so " linear" with a leading space
        // is unknown.
        const auto row = std::ranges::find(OverlayTable, word, &Overlay::name);
        if (row == std::end(OverlayTable))
            return std::nullopt;
        bool &flag = o.shown[std::size_t(row - std::begin(OverlayTable))];
        if (flag)
            return std::nullopt;
        flag = true;
        if (comma == std::string_view::npos)
            return o;
        // The comma goes too, so each pass that gets here shortens the list and the loop ends.
        list.remove_prefix(comma + 1);
    }
}

} // namespace plot
