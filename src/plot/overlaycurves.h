#pragma once

#include "viewport.h"

#include "core/curve.h"
#include "core/endconditions.h"
#include "core/monotone.h"
#include "core/parametric.h"

#include <optional>
#include <string_view>
#include <vector>

namespace plot {

// A point in continuous pixel coordinates: pixel (column, row) covers [column, column + 1)
// × [row, row + 1), so its centre is (column + ½, row + ½).
struct PixelPointF
{
    double x = 0.0;
    double y = 0.0;
};

using Polyline = std::vector<PixelPointF>;

// The world point (x, y) in continuous pixel coordinates: the centre of the pixel the Draw
// command would round it to.
PixelPointF toPixelF(const Viewport &view, double x, double y);

// The comparison curves through the points (see Overlays), in double precision and in
// continuous pixel coordinates, ready for a painter to clip and stroke: a world point
// goes to the centre of the pixel the Draw command would round it to. The points are
// taken in the order they were set, as Draw takes them. A curve in x is sampled four times
// a pixel along x, a parametric one about once a pixel along its length; the polynomial
// may run far outside the surface, by design.
struct OverlayCurves
{
    // The exact natural spline, one polyline a piece, each over its own interval; nullopt
    // for fewer than two points or a singular system (points sharing x).
    static std::optional<std::vector<Polyline>> exactSpline(const Viewport &view,
                                                            const std::vector<core::TPoint3D> &points);
    // The spline with the end condition (clamped: with the slopes), one polyline a piece;
    // none, and failure set to why, unless x strictly increases along the points.
    static std::vector<Polyline> endCondition(const Viewport &view, const std::vector<core::TPoint3D> &points,
                                              core::EndCondition condition, const core::EndSlopes &slopes,
                                              core::EndFailure &failure);
    // The monotone interpolant of the kind, one polyline a piece; none, and failure set
    // to why, unless x strictly increases along the points.
    static std::vector<Polyline> hermite(const Viewport &view, const std::vector<core::TPoint3D> &points,
                                         core::Interpolant kind, core::EndFailure &failure);
    // The parametric spline (open or closed) through the points in their order, one
    // polyline a piece; none, and failure set to why, for too few distinct points.
    static std::vector<Polyline> parametric(const Viewport &view, const std::vector<core::TPoint3D> &points,
                                            core::Path path, core::EndFailure &failure);
    // The interpolating polynomial from the least x to the greatest, and its degree;
    // nullopt for fewer than two points or points sharing x.
    static std::optional<Polyline> polynomial(const Viewport &view, const std::vector<core::TPoint3D> &points,
                                              int &degree);
    // f(x) as typed, on [a, b], sampled twice a pixel along x (its evaluation in Extended
    // costs more than a cubic's), cut where f is undefined; none for a text that does not
    // read.
    static std::vector<Polyline> function(const Viewport &view, std::string_view expression, double a, double b);
    // The broken line through the points.
    static Polyline brokenLine(const Viewport &view, const std::vector<core::TPoint3D> &points);
};

} // namespace plot
