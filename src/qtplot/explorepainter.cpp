/*
 * Draws a scene in two passes: backdrop, spline and overlays first, then the handles above them.
 * The curves go through a painter scaled to surface pixels, while the handles are placed in target
 * coordinates.
 */
#include "explorepainter.h"

#include "overlaypainter.h"

#include "ui/explore.h"

#include <QPainter>

namespace qtplot {
namespace {

QColor qColor(plot::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

} // namespace

void ExplorePainter::paint(QPainter &painter, const QRectF &target, const ExploreScene &scene)
{
    painter.save();
    painter.drawImage(target, scene.backdrop);
    // One factor serves both axes, taken from the widths: a 500-pixel surface in a 250-pixel
    // target gives 0.5.
    const double scale = target.width() / scene.surface.width();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    OverlayPainter::stroke(painter, scene.surface, scene.spline, scene.splinePen);
    OverlayPainter::paint(painter, scene.surface, scene.overlays, OverlayPainter::Width::Hairline);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < scene.handles.size(); ++i) {
        // The scale is applied by hand because the painter's own was restored away; only the
        // centre moves with it, not the radius.
        const QPointF at = target.topLeft() + scale * QPointF(scene.handles[i].x, scene.handles[i].y);
        painter.setPen(QPen(Qt::white, ui::explore::OutlineWidth));
        painter.setBrush(qColor(scene.held == i ? ui::explore::HeldFill : ui::explore::HandleFill));
        painter.drawEllipse(at, ui::explore::HandleRadius, ui::explore::HandleRadius);
        if (scene.focused == i) {
            painter.setPen(QPen(Qt::black, ui::explore::OutlineWidth, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, ui::explore::FocusRadius, ui::explore::FocusRadius);
        }
    }
    painter.restore();
}

} // namespace qtplot
