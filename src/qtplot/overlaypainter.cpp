/*
 * Turns overlay shapes into clipped painter paths, strokes them and lays one legend box over the
 * result. The paint that takes points computes the shapes and passes them to the paint that takes
 * shapes, which calls stroke for each shape present and collects its legend entry on the way.
 * stroke cuts every polyline with clippedPath and clip before Qt sees it. Painter state is changed
 * between save and restore, so the caller's pen, clip and hints survive.
 */
#include "overlaypainter.h"

#include "labelfont.h"

#include "plot/overlays.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qtplot {
namespace {

// The margin puts the ends made by cutting outside the painter's clip rectangle, where they don't
// show.
constexpr int ClipMargin = 4; // pixels beyond the surface where segments are cut

QPen pen(const plot::OverlayPen &style)
{
    const Qt::PenStyle dashes = style.dash == plot::OverlayPen::Dash::Dashed       ? Qt::DashLine
                              : style.dash == plot::OverlayPen::Dash::DashDotted ? Qt::DashDotLine
                                                                                   : Qt::SolidLine;
    return QPen(QColor(style.color.r, style.color.g, style.color.b), style.width, dashes, Qt::FlatCap,
                Qt::RoundJoin);
}

// Cuts the segment p–q to the rectangle (Liang–Barsky); false when nothing is left. The
// curves can reach far beyond the surface (the polynomial does, by design), and this
// keeps the painter's coordinates small.
bool clip(QPointF &p, QPointF &q, const QRectF &r)
{
    // A NaN would slip through the tests below, since every comparison with it is false.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(q.x()) || !std::isfinite(q.y()))
        return false;
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    double t0 = 0;
    double t1 = 1;
    // Each k is one edge (left, right, top, bottom), and t runs from 0 at p to 1 at q. With r from
    // −4 to 504 both ways, the segment (−104, 10) to (96, 10) has dx = 200; the left edge gives t
    // = −100 / −200 = 0.5, so p moves to (−4, 10) and q stays.
    const double pk[4] = {-dx, dx, -dy, dy};
    const double qk[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this edge: it is wholly outside, or the edge doesn't limit
        // it. Skipping it also avoids dividing by zero.
        if (pk[k] == 0) {
            if (qk[k] < 0)
                return false;
            continue;
        }
        const double t = qk[k] / pk[k];
        // A negative pk means the segment enters across this edge, so the start moves up; a
        // positive one means it leaves, so the end moves down.
        if (pk[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = p;
    p = start + t0 * QPointF(dx, dy);
    q = start + t1 * QPointF(dx, dy);
    return true;
}

// The polyline through the points, cut to the rectangle, as one path: a new subpath
// wherever the line leaves the rectangle.
QPainterPath clippedPath(const std::vector<QPointF> &line, const QRectF &r)
{
    QPainterPath path;
    // True while the path ends at line[k − 1], so that the next segment can continue it and joins
    // and dashes run on.
    bool open = false;
    for (size_t k = 1; k < line.size(); ++k) {
        QPointF p = line[k - 1];
        QPointF q = line[k];
        if (!clip(p, q, r)) {
            open = false;
            continue;
        }
        if (!open || p != line[k - 1])
            path.moveTo(p);
        path.lineTo(q);
        // QPointF compares approximately, so an uncut q that rounding in clip shifted a little
        // still counts as the original point.
        open = q == line[k];
    }
    return path;
}

// The polyline in the painter's coordinates, cut to the rectangle.
QPainterPath clippedPath(const plot::Polyline &polyline, const QRectF &r)
{
    std::vector<QPointF> line;
    line.reserve(polyline.size());
    for (const plot::PixelPointF &p : polyline)
        line.emplace_back(p.x, p.y);
    return clippedPath(line, r);
}

struct LegendEntry
{
    // Not owned: paint points it at a pen in plot::OverlayTable.
    const plot::OverlayPen *style;
    QString text;
    // False for a curve without lines: its text is shown with no swatch.
    bool drawn;
};

QColor color(plot::Rgb c, int alpha = 255)
{
    return QColor(c.r, c.g, c.b, alpha);
}

// Expects at least one entry, which paint ensures by returning early when there are no shapes.
void paintLegend(QPainter &painter, const std::vector<LegendEntry> &entries)
{
    const plot::LegendStyle &style = plot::Legend;
    QFont font = labelFont();
    font.setPixelSize(style.pixelSize);
    // A legend in a script that DejaVu Sans lacks (Chinese) takes those glyphs from a
    // system font (fonts-wqy-zenhei), not as empty boxes; every glyph DejaVu has is still
    // its own, so a legend in a Latin script keeps its pixels.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    int textWidth = 0;
    for (const LegendEntry &e : entries)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(e.text));
    // The width holds three paddings: before the swatch, between swatch and text, and after the
    // text.
    const QRect box(style.inset, style.inset, 2 * style.padding + style.swatch + style.padding + textWidth,
                    2 * style.padding + style.lineHeight * int(entries.size()));
    painter.setPen(QPen(color(style.border), 1));
    painter.setBrush(color(style.fill, style.fillAlpha));
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the border on the
    // box's own outermost pixels.
    painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(font);
    for (size_t k = 0; k < entries.size(); ++k) {
        const int top = box.top() + style.padding + style.lineHeight * int(k);
        const qreal middle = top + style.lineHeight / 2.0;
        const int left = box.left() + style.padding;
        if (entries[k].drawn) {
            painter.setPen(pen(*entries[k].style));
            painter.drawLine(QPointF(left, middle), QPointF(left + style.swatch, middle));
        }
        painter.setPen(color(style.text));
        painter.drawText(QRect(left + style.swatch + style.padding, top, textWidth + 1, style.lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, entries[k].text);
    }
}

} // namespace

void OverlayPainter::paint(QPainter &painter, const plot::Viewport &view, QSize surface,
                           const std::vector<core::TPoint3D> &points, plot::Overlays which)
{
    if (which.any())
        paint(painter, surface, plot::overlayShapes(view, points, which));
}

void OverlayPainter::paint(QPainter &painter, QSize surface, const plot::OverlayShapes &shapes, Width width)
{
    if (std::ranges::none_of(shapes, [](const auto &shape) { return shape.has_value(); }))
        return;
    std::vector<LegendEntry> legend;
    // Counts down without the unsigned index passing zero: the test sees row before the decrement,
    // so three rows would run 2, 1, 0. Row 0 is stroked last, over the others, and is named last
    // in the legend.
    for (std::size_t row = plot::OverlayCount; row-- > 0;) {
        if (!shapes[row])
            continue;
        const plot::Overlay &overlay = plot::OverlayTable[row];
        stroke(painter, surface, shapes[row]->lines, overlay.pen, width);
        legend.push_back({&overlay.pen, QString::fromStdString(shapes[row]->legend), !shapes[row]->lines.empty()});
    }
    // Painted after the loop so that no curve crosses the legend.
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), surface));
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintLegend(painter, legend);
    painter.restore();
}

void OverlayPainter::stroke(QPainter &painter, QSize surface, const std::vector<plot::Polyline> &lines,
                            const plot::OverlayPen &style, Width width)
{
    if (lines.empty())
        return;
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), surface));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF cut = QRectF(QPointF(0, 0), QSizeF(surface)).adjusted(-ClipMargin, -ClipMargin, ClipMargin, ClipMargin);
    QPainterPath path;
    for (const plot::Polyline &line : lines)
        path.addPath(clippedPath(line, cut));
    QPen qpen = pen(style);
    // A cosmetic pen ignores the painter's scale and stays one device pixel wide; colour and
    // dashes still come from the style.
    if (width == Width::Hairline) {
        qpen.setCosmetic(true);
        qpen.setWidth(1);
    }
    painter.setPen(qpen);
    painter.drawPath(path);
    painter.restore();
}

} // namespace qtplot
