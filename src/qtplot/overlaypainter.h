#pragma once

#include "core/curve.h"
#include "plot/overlays.h"
#include "plot/viewport.h"

#include <QSize>

#include <vector>

class QPainter;

namespace qtplot {

// Paints comparison curves through the points (the rows of plot::OverlayTable that which
// shows) over a surface shown at the painter's origin, 1:1 (pixel (column, row) of the
// surface covers [column, column + 1) × [row, row + 1) of the painter): each curve with
// its row's pen, clipped to the surface, and a legend in the top-left corner naming those
// drawn. It paints on whatever the painter paints on (the drawing window, an image); it
// never touches the surface itself. Where a curve does not exist (points sharing x) the
// legend says so.
class OverlayPainter
{
public:
    // How wide the curves are stroked: as their rows' pens say, or as hairlines one
    // device pixel wide, which Qt strokes on a path of its own some ten times faster
    // (for a plot repainted on every move of the pointer).
    enum class Width { Styled, Hairline };

    static void paint(QPainter &painter, const plot::Viewport &view, QSize surface,
                      const std::vector<core::TPoint3D> &points, plot::Overlays which);
    // The same for shapes already computed (plot::overlayShapes).
    static void paint(QPainter &painter, QSize surface, const plot::OverlayShapes &shapes,
                      Width width = Width::Styled);
    // Strokes lines in continuous surface pixels with the pen, clipped to the surface as
    // the overlays are, with no legend.
    static void stroke(QPainter &painter, QSize surface, const std::vector<plot::Polyline> &lines,
                       const plot::OverlayPen &style, Width width = Width::Styled);
};

} // namespace qtplot
