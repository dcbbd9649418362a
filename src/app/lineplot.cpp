#include "lineplot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {
namespace {

constexpr int MarginLeft = 62;
constexpr int MarginRight = 10;
constexpr int MarginTop = 20;
constexpr int MarginBottom = 18;
constexpr int MarkRadius = 2;
constexpr int MaxLogTicks = 8;
constexpr int TooLightForPlots = 230; // grey level, 0 … 255

QString label(double v)
{
    return QString::number(v, 'g', 4);
}

} // namespace

QColor curvePlotColor(plot::Rgb curve)
{
    const plot::Rgb c = qGray(curve.r, curve.g, curve.b) > TooLightForPlots ? plot::colors::DefaultCurve : curve;
    return QColor(c.r, c.g, c.b);
}

LinePlot::LinePlot(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LinePlot::setLogScale(bool on)
{
    m_log = on;
    update();
}

void LinePlot::setMarkers(bool on)
{
    m_markers = on;
    update();
}

void LinePlot::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void LinePlot::setLines(const QList<QPolygonF> &lines)
{
    m_lines = lines;
    update();
}

void LinePlot::setNote(const QString &note)
{
    m_note = note;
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
                     m_title);
    const QRectF frame(MarginLeft, MarginTop, width() - MarginLeft - MarginRight, height() - MarginTop - MarginBottom);
    painter.setPen(palette().mid().color());
    painter.drawRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5));

    // What is drawn: y, or log10 y with the zeros apart.
    double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin;
    double yMin = xMin, yMax = -xMin;
    bool zeros = false;
    for (const QPolygonF &line : m_lines) {
        for (const QPointF &p : line) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            xMin = std::min(xMin, p.x());
            xMax = std::max(xMax, p.x());
            if (m_log && p.y() <= 0) {
                zeros = true;
                continue;
            }
            const double y = m_log ? std::log10(p.y()) : p.y();
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    }
    if (!std::isfinite(xMin) || (!std::isfinite(yMin) && !zeros)) {
        painter.setPen(palette().text().color());
        painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, m_note);
        return;
    }
    if (!std::isfinite(yMin)) // only zeros
        yMin = yMax = 0;
    if (m_log) {
        yMin = std::floor(yMin);
        yMax = std::max(std::ceil(yMax), yMin + 1);
    } else if (yMax - yMin < 1e-300 * std::max(1.0, std::fabs(yMax))) {
        yMin -= 1;
        yMax += 1;
    }
    if (xMax == xMin) {
        xMin -= 1;
        xMax += 1;
    }
    auto toX = [&](double x) { return frame.left() + (x - xMin) / (xMax - xMin) * frame.width(); };
    auto toY = [&](double y) { return frame.bottom() - (y - yMin) / (yMax - yMin) * frame.height(); };

    // Axes: the extremes of x; the extremes of y, zero where it lies inside, or the decades.
    painter.setPen(palette().text().color());
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QRectF(frame.left(), frame.bottom() + 1, frame.width(), MarginBottom - 1), Qt::AlignLeft | Qt::AlignTop,
                     label(xMin));
    painter.drawText(QRectF(frame.left(), frame.bottom() + 1, frame.width(), MarginBottom - 1), Qt::AlignRight | Qt::AlignTop,
                     label(xMax));
    auto yTick = [&](double y, const QString &text) {
        const qreal at = toY(y);
        painter.setPen(palette().midlight().color());
        painter.drawLine(QPointF(frame.left(), at), QPointF(frame.right(), at));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, at - metrics.height() / 2.0, MarginLeft - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    };
    if (m_log) {
        const int decades = int(yMax - yMin);
        const int stride = std::max(1, (decades + MaxLogTicks - 1) / MaxLogTicks);
        for (int e = int(yMin); e <= int(yMax); e += stride)
            yTick(e, QStringLiteral("1e%1").arg(e));
    } else {
        yTick(yMin, label(yMin));
        yTick(yMax, label(yMax));
        if (yMin < 0 && yMax > 0)
            yTick(0, QStringLiteral("0"));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(frame.adjusted(-MarkRadius - 1, -MarkRadius - 1, MarkRadius + 1, MarkRadius + 1));
    painter.setPen(QPen(m_color, 1.5));
    for (const QPolygonF &line : m_lines) {
        QPainterPath path;
        bool open = false;
        for (const QPointF &p : line) {
            const bool drawable = std::isfinite(p.x()) && std::isfinite(p.y()) && !(m_log && p.y() <= 0);
            if (!drawable) {
                open = false;
                continue;
            }
            const QPointF q(toX(p.x()), toY(m_log ? std::log10(p.y()) : p.y()));
            if (open)
                path.lineTo(q);
            else
                path.moveTo(q);
            open = true;
        }
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        for (const QPointF &p : line) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            if (m_log && p.y() <= 0) { // no logarithm: a hollow mark on the bottom edge
                painter.setBrush(palette().base());
                painter.drawEllipse(QPointF(toX(p.x()), frame.bottom()), MarkRadius + 0.5, MarkRadius + 0.5);
            } else if (m_markers) {
                painter.setBrush(m_color);
                painter.drawEllipse(QPointF(toX(p.x()), toY(m_log ? std::log10(p.y()) : p.y())), MarkRadius, MarkRadius);
            }
        }
    }
    if (zeros) {
        painter.setClipping(false);
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(frame.left(), frame.bottom() - metrics.height() - 2, frame.width() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("○ = 0"));
    }
}

} // namespace app
