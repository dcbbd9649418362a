#pragma once

#include "overlaycurves.h"
#include "rgb.h"
#include "viewport.h"

#include "core/curve.h"
#include "core/endconditions.h"
#include "texts/catalog.h"

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plot {

// The comparison curves that can be drawn over the surface, as one table: a row is all
// there is to an overlay. The renderer's --overlays names and its help, the Details
// window's check boxes and qtplot::OverlayPainter's pens, curves and legend all come
// from OverlayTable, in its order; adding an overlay is adding a row (and the function
// computing its curve, in overlays.cpp).

// How a curve is stroked: plain data, which the painter turns into its own pen. Widths
// are in surface pixels.
struct OverlayPen
{
    enum class Dash { Solid, Dashed, DashDotted };
    Rgb color;
    double width = 1;
    Dash dash = Dash::Solid;
};

// One overlay for the current points: the polylines to stroke (none where the curve does
// not exist for these points) and the legend line, which says why when it does not.
struct OverlayShape
{
    std::vector<Polyline> lines;
    std::string legend; // UTF-8
};

// A function set by the Function command: f(x) as typed (core::Expression reads it) and
// the interval it was sampled on.
struct FunctionCurve
{
    std::string expression;
    double a = 0;
    double b = 0;
    friend bool operator==(const FunctionCurve &, const FunctionCurve &) = default;
};

// What the curves need beyond the points: settings of the Details window (and of the
// renderer's command line), and the session's function, which its caller fills in
// (model::withFunction).
struct OverlaySettings
{
    core::EndSlopes slopes; // of the clamped spline
    // The legends in English (texts::english), as the renderers write them into their
    // images; else in the user's language (texts::tr).
    bool englishLegends = false;
    std::optional<FunctionCurve> function; // none without one
    friend bool operator==(const OverlaySettings &, const OverlaySettings &) = default;
};

struct Overlay
{
    std::string_view name; // as --overlays takes it
    texts::Id description; // what --help says it is, in English
    texts::Id label; // the check box of the Details window and of the page's panel
    OverlayPen pen;
    OverlayShape (*shape)(const Viewport &view, const std::vector<core::TPoint3D> &points,
                          const OverlaySettings &settings);
    // Whether Explore draws it through the handles in the order the points were set
    // (a curve through points in any order), rather than in order of x, as Apply sets them.
    bool inOrderSet = false;
};

OverlayShape exactSplineShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);
OverlayShape polynomialShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);
OverlayShape brokenLineShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);
OverlayShape notAKnotShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);
OverlayShape clampedShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                          const OverlaySettings &settings);
OverlayShape periodicShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);
OverlayShape pchipShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);
OverlayShape makimaShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);
OverlayShape functionShape(const Viewport &view, const std::vector<core::TPoint3D> &points,
                           const OverlaySettings &settings);
OverlayShape parametricShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);
OverlayShape closedShape(const Viewport &view, const std::vector<core::TPoint3D> &points, const OverlaySettings &);

// Painted from the last row to the first, so that the first row lies on top.
inline constexpr Overlay OverlayTable[] = {
    {"exact", texts::Id::OverlayExactHelp, texts::Id::OverlayExactLabel,
     {{200, 0, 120}, 1.5, OverlayPen::Dash::Dashed}, exactSplineShape},
    {"polynomial", texts::Id::OverlayPolynomialHelp, texts::Id::OverlayPolynomialLabel,
     {{230, 110, 0}, 1.5, OverlayPen::Dash::Solid}, polynomialShape},
    {"linear", texts::Id::OverlayBrokenLineHelp, texts::Id::OverlayBrokenLineLabel,
     {{110, 110, 110}, 1.0, OverlayPen::Dash::DashDotted}, brokenLineShape},
    {"not-a-knot", texts::Id::OverlayNotAKnotHelp, texts::Id::OverlayNotAKnotLabel,
     {{0, 150, 60}, 1.5, OverlayPen::Dash::Dashed}, notAKnotShape},
    {"clamped", texts::Id::OverlayClampedHelp, texts::Id::OverlayClampedLabel,
     {{30, 90, 220}, 1.5, OverlayPen::Dash::DashDotted}, clampedShape},
    {"periodic", texts::Id::OverlayPeriodicHelp, texts::Id::OverlayPeriodicLabel,
     {{150, 70, 200}, 1.0, OverlayPen::Dash::Solid}, periodicShape},
    {"pchip", texts::Id::OverlayPchipHelp, texts::Id::OverlayPchipLabel,
     {{0, 150, 170}, 1.5, OverlayPen::Dash::Solid}, pchipShape},
    {"makima", texts::Id::OverlayMakimaHelp, texts::Id::OverlayMakimaLabel,
     {{150, 100, 20}, 1.5, OverlayPen::Dash::Dashed}, makimaShape},
    {"function", texts::Id::OverlayFunctionHelp, texts::Id::OverlayFunctionLabel,
     {{120, 120, 0}, 2.0, OverlayPen::Dash::Solid}, functionShape},
    {"parametric", texts::Id::OverlayParametricHelp, texts::Id::OverlayParametricLabel,
     {{200, 40, 40}, 1.5, OverlayPen::Dash::Solid}, parametricShape, true},
    {"closed", texts::Id::OverlayClosedHelp, texts::Id::OverlayClosedLabel,
     {{90, 130, 0}, 1.5, OverlayPen::Dash::DashDotted}, closedShape, true},
};
inline constexpr std::size_t OverlayCount = std::size(OverlayTable);

// The legend, as every painter draws it (qtplot::OverlayPainter, and the web edition's
// node renderer and page, which read it from the module): a box in the surface's top
// left corner holding, for each row shown, a sample line of its pen and its legend text,
// in the order the rows are painted. Pixels, row 0 at the top.
struct LegendStyle
{
    int inset; // from the surface's corner to the box
    int padding; // inside the box's edges, and between a sample line and its text
    int swatch; // the length of a sample line
    int pixelSize; // the text's em: the label font's
    int lineHeight; // from one line's top to the next: the label font's height, 13, and 2
    Rgb fill;
    int fillAlpha; // of 255: the curves under the box show faintly through it
    Rgb border; // one pixel wide, inside the box
    Rgb text;
};
inline constexpr LegendStyle Legend{6, 5, 26, 11, 15, {255, 255, 255}, 225, {160, 160, 160}, {0, 0, 0}};

// Which overlays to draw: shown[i] for row i of OverlayTable.
struct Overlays
{
    std::array<bool, OverlayCount> shown{};
    OverlaySettings settings;

    bool any() const;
    friend bool operator==(const Overlays &, const Overlays &) = default;

    // The rows' names, as the renderer's --overlays takes them.
    static std::array<std::string_view, OverlayCount> names();
    // A comma-separated list of those names (each at most once, any order); nullopt for
    // an unknown or repeated name or an empty list.
    static std::optional<Overlays> parse(std::string_view list);
};

// The shapes of the rows `which` shows, by row; nullopt for a row not shown.
using OverlayShapes = std::array<std::optional<OverlayShape>, OverlayCount>;
OverlayShapes overlayShapes(const Viewport &view, const std::vector<core::TPoint3D> &points, Overlays which);

} // namespace plot
