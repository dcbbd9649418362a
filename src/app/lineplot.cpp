/*
 * Paints one plot from its own copy of the data, and asks for a repaint when the data or the
 * colour is replaced. A paint works from back to front: background, title and frame, then axis
 * labels and tick lines, then the polylines with their marks, and last the remark about zeros. Two
 * small functions scale data values to the frame, using the ranges the plot itself supplies. A
 * plot with empty axes stops early and shows its note instead.
 */
#include "lineplot.h"

#include "texts/catalog.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using Plot = model::SplineDetails::Plot;
constexpr int MarginLeft = Plot::MarginLeft;
constexpr int MarginRight = Plot::MarginRight;
constexpr int MarginTop = Plot::MarginTop;
constexpr int MarginBottom = Plot::MarginBottom;
constexpr int MarkRadius = Plot::MarkRadius;

} // namespace

LinePlot::LinePlot(QWidget *parent) : QWidget(parent)
{
    // Tells Qt not to clear the widget first, so paintEvent has to fill the whole rectangle before
    // anything else or stale pixels would show through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LinePlot::setPlot(const model::SplineDetails::Plot &plot)
{
    m_plot = plot;
    update();
}

void LinePlot::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize LinePlot::sizeHint() const
{
    return {300, 170};
}

QSize LinePlot::minimumSizeHint() const
{
    return {200, 120};
}

void LinePlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    painter.drawText(QRect(MarginLeft, 2, width() - MarginLeft - MarginRight, MarginTop - 4), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(m_plot.title));
    const QRectF frame(MarginLeft, MarginTop, width() - MarginLeft - MarginRight, height() - MarginTop - MarginBottom);
    painter.setPen(palette().mid().color());
    // The outline lies half a pixel outside the plotting area, which keeps it off the extreme
    // values.
    painter.drawRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5));

    const model::SplineDetails::Plot::Axes axes = m_plot.axes();
    // Returns before the scaling below, which divides by the axes' ranges.
    if (axes.empty) {
        painter.setPen(palette().text().color());
        painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(m_plot.note));
        return;
    }
    auto toX = [&](double x) { return frame.left() + (x - axes.xMin) / (axes.xMax - axes.xMin) * frame.width(); };
    // Widget rows grow downwards, so y is subtracted from the bottom: yMin lands on
    // frame.bottom(), yMax on frame.top(), and a value halfway between them on the middle.
    auto toY = [&](double y) { return frame.bottom() - (y - axes.yMin) / (axes.yMax - axes.yMin) * frame.height(); };

    painter.setPen(palette().text().color());
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QRectF(frame.left(), frame.bottom() + 1, frame.width(), MarginBottom - 1), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(axes.xMinLabel));
    painter.drawText(QRectF(frame.left(), frame.bottom() + 1, frame.width(), MarginBottom - 1), Qt::AlignRight | Qt::AlignTop,
                     QString::fromStdString(axes.xMaxLabel));
    for (const auto &[y, text] : axes.yTicks) {
        const qreal at = toY(y);
        painter.setPen(palette().midlight().color());
        painter.drawLine(QPointF(frame.left(), at), QPointF(frame.right(), at));
        painter.setPen(palette().text().color());
        // The label is centred on its tick line and ends 4 pixels left of the frame: with a font
        // 16 pixels high and a tick at 50, its box runs from 42 to 58.
        painter.drawText(QRectF(0, at - metrics.height() / 2.0, MarginLeft - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(text));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // The clip reaches past the frame by a little more than a mark's radius, so that marks centred
    // on an edge are not cut in half.
    painter.setClipRect(frame.adjusted(-MarkRadius - 1, -MarkRadius - 1, MarkRadius + 1, MarkRadius + 1));
    painter.setPen(QPen(m_color, 1.5));
    for (const auto &line : m_plot.lines) {
        QPainterPath path;
        bool open = false;
        for (const auto &p : line) {
            // A point that cannot be drawn breaks the line instead of being bridged: A, B, bad, C,
            // D gives the strokes A-B and C-D.
            if (!m_plot.drawable(p)) {
                open = false;
                continue;
            }
            const QPointF q(toX(p[0]), toY(m_plot.drawnY(p[1])));
            if (open)
                path.lineTo(q);
            else
                path.moveTo(q);
            open = true;
        }
        // The marks of the previous polyline leave a brush set, which would fill the area under
        // this path.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        for (const auto &p : line) {
            // NaN and infinity have no place on either axis; with them gone, the undrawable points
            // left have a usable x for the hollow mark.
            if (!std::isfinite(p[0]) || !std::isfinite(p[1]))
                continue;
            if (!m_plot.drawable(p)) { // no logarithm: a hollow mark on the bottom edge
                painter.setBrush(palette().base());
                painter.drawEllipse(QPointF(toX(p[0]), frame.bottom()), MarkRadius + 0.5, MarkRadius + 0.5);
            } else if (m_plot.markers) {
                painter.setBrush(m_color);
                painter.drawEllipse(QPointF(toX(p[0]), toY(m_plot.drawnY(p[1]))), MarkRadius, MarkRadius);
            }
        }
    }
    if (axes.zeros) {
        painter.setClipping(false);
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(frame.left(), frame.bottom() - metrics.height() - 2, frame.width() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(texts::tr(texts::Id::DetailsPlotZeros)));
    }
}

} // namespace app
