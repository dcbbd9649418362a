#include "explorepainter.h"

#include "overlaypainter.h"

#include <QPainter>

namespace qtplot {
namespace {

constexpr double FocusRadius = ExplorePainter::HandleRadius + 4;
const QColor HandleFill(0, 150, 0); // the crosses' green
const QColor HeldFill(0, 90, 0);

} // namespace

void ExplorePainter::paint(QPainter &painter, const QRectF &target, const ExploreScene &scene)
{
    painter.save();
    painter.drawImage(target, scene.backdrop);
    const double scale = target.width() / scene.surface.width();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    OverlayPainter::stroke(painter, scene.surface, scene.spline, scene.splinePen);
    OverlayPainter::paint(painter, scene.surface, scene.overlays, OverlayPainter::Width::Hairline);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < scene.handles.size(); ++i) {
        const QPointF at = target.topLeft() + scale * QPointF(scene.handles[i].x, scene.handles[i].y);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(scene.held == i ? HeldFill : HandleFill);
        painter.drawEllipse(at, HandleRadius, HandleRadius);
        if (scene.focused == i) {
            painter.setPen(QPen(Qt::black, 1.5, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, FocusRadius, FocusRadius);
        }
    }
    painter.restore();
}

} // namespace qtplot
