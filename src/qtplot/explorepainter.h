#pragma once

#include "plot/overlays.h"

#include <QImage>
#include <QRectF>

#include <cstddef>
#include <optional>
#include <vector>

class QPainter;

namespace qtplot {

// One frame of the Details window's Explore plot, everything in continuous surface
// pixels (pixel (column, row) covers [column, column + 1) × [row, row + 1)):
struct ExploreScene
{
    QSize surface; // the surface's size in pixels
    QImage backdrop; // painted under the curves, filling the target
    std::vector<plot::Polyline> spline; // the natural spline through the moved points
    plot::OverlayPen splinePen;
    plot::OverlayShapes overlays; // the comparison curves, as the drawing window paints them
    std::vector<plot::PixelPointF> handles; // one a point, the first drawn first
    std::optional<std::size_t> focused; // the handle the arrow keys move
    std::optional<std::size_t> held; // the handle being dragged
};

// Paints a scene into target, a rectangle of the surface's proportions: the backdrop,
// the spline and over it the overlays (with their legend) scaled with the surface, the
// handles at their places in a fixed size (so that a finger can take one at any scale), as
// ui/explore.h draws them.
// The overlays are hairlines in their rows' colours and dashes: stroked at their widths
// they would cost a frame some 20 ms at 51 points (the polynomial's steep swings most),
// as hairlines some 2 ms. It is the same code for the window and for the frame benchmark.
class ExplorePainter
{
public:
    static void paint(QPainter &painter, const QRectF &target, const ExploreScene &scene);
};

} // namespace qtplot
