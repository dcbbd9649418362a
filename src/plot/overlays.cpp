#include "overlays.h"

#include "texts/catalog.h"

#include <algorithm>
#include <cstdio>

namespace plot {

OverlayShape exactSplineShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &)
{
    std::optional<std::vector<Polyline>> pieces = OverlayCurves::exactSpline(view, points);
    if (pieces)
        return {std::move(*pieces), "exact natural spline"};
    return {{}, points.size() < 2 ? "exact natural spline: needs two points"
                                  : "exact natural spline: none, the system is singular"};
}

OverlayShape polynomialShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &)
{
    int degree = 0;
    std::optional<Polyline> curve = OverlayCurves::polynomial(view, points, degree);
    if (curve)
        return {{std::move(*curve)}, "interpolating polynomial, degree " + std::to_string(degree)};
    return {{}, points.size() < 2 ? "interpolating polynomial: needs two points"
                                  : "interpolating polynomial: none, points share x"};
}

OverlayShape brokenLineShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &)
{
    if (points.size() < 2)
        return {{}, "broken line: needs two points"};
    return {{OverlayCurves::brokenLine(view, points)}, "broken line"};
}

namespace {

// An end condition's curve, or its name and why there is none.
OverlayShape endConditionShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                               core::EndCondition condition, const core::EndSlopes &slopes, std::string_view name,
                               std::string shown)
{
    core::EndFailure failure = core::EndFailure::None;
    std::vector<Polyline> pieces = OverlayCurves::endCondition(view, points, condition, slopes, failure);
    if (failure == core::EndFailure::None)
        return {std::move(pieces), std::move(shown)};
    return {{}, std::string(name) + ": " + texts::english(core::endFailureReason(failure))};
}

// A slope for the legend, in six significant digits (−0 as 0: the same slope).
std::string slopeText(double slope)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", slope == 0 ? 0.0 : slope);
    return text;
}

} // namespace

OverlayShape notAKnotShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &)
{
    return endConditionShape(view, points, core::EndCondition::NotAKnot, {}, "not-a-knot", "not-a-knot spline");
}

OverlayShape clampedShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                          const OverlaySettings &settings)
{
    const core::EndSlopes &s = settings.slopes;
    return endConditionShape(view, points, core::EndCondition::Clamped, s, "clamped",
                             "clamped spline, end slopes " + slopeText(s.left) + " and " + slopeText(s.right));
}

OverlayShape periodicShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &)
{
    return endConditionShape(view, points, core::EndCondition::Periodic, {}, "periodic", "periodic spline");
}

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
    return std::ranges::find(shown, true) != shown.end();
}

std::array<std::string_view, OverlayCount> Overlays::names()
{
    std::array<std::string_view, OverlayCount> names;
    for (std::size_t i = 0; i < OverlayCount; ++i)
        names[i] = OverlayTable[i].name;
    return names;
}

std::optional<Overlays> Overlays::parse(std::string_view list)
{
    Overlays o;
    // Every comma separates two words, so an empty list or a stray comma leaves an empty
    // word, which names nothing.
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view word = list.substr(0, comma);
        const auto row = std::ranges::find(OverlayTable, word, &Overlay::name);
        if (row == std::end(OverlayTable))
            return std::nullopt;
        bool &flag = o.shown[std::size_t(row - std::begin(OverlayTable))];
        if (flag)
            return std::nullopt;
        flag = true;
        if (comma == std::string_view::npos)
            return o;
        list.remove_prefix(comma + 1);
    }
}

} // namespace plot
