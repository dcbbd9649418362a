/*
 * Paints one plot of the model and offers the same data as a table in a second window. setPlot
 * takes a copy, brings the accessible texts and a visible table up to date and schedules a
 * repaint. paintEvent then works out every position from that copy and the widget's present size,
 * so no pixel positions are kept between paints. The table window is made at the first request and
 * reused afterwards.
 */
#include "lineplot.h"

#include "uitext.h"

#include "texts/catalog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextBrowser>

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
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // rectangle itself before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(uiText(texts::Id::DetailsPlotTableHint));
}

void LinePlot::setPlot(const model::SplineDetails::Plot &plot)
{
    // Compared before the copy on the next line overwrites the old title.
    const bool retitled = plot.title != m_plot.title;
    m_plot = plot;
    if (retitled) // the least width follows the title
        updateGeometry();
    setAccessibleName(QString::fromStdString(plot.title));
    const QString description =
        QString::fromStdString(model::plotSummary(plot) + ' ' + texts::tr(texts::Id::DetailsPlotTableHint));
    if (description != accessibleDescription())
        setAccessibleDescription(description);
    // A closed table is left with its old contents, since showTable fills it again before showing
    // it.
    if (m_table && m_table->isVisible())
        fillTable();
    update();
}

void LinePlot::showTable()
{
    // The table is a child of the plot, so it is destroyed with it, while the Window flag gives it
    // a frame of its own. Closing only hides it, so the pointer stays good for the next call.
    if (!m_table) {
        m_table = new QTextBrowser(this);
        m_table->setWindowFlag(Qt::Window);
        m_table->setObjectName(QStringLiteral("plotTable"));
        m_table->resize(360, 420);
        m_table->installEventFilter(this);
    }
    fillTable();
    m_table->show();
    m_table->raise();
    m_table->activateWindow();
}

void LinePlot::fillTable()
{
    m_table->setWindowTitle(uiText(texts::Id::DetailsPlotTableTitle, {{"title", m_plot.title}}));
    m_table->setHtml(QString::fromStdString(model::plotTableHtml(m_plot)));
}

void LinePlot::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        showTable();
        return;
    default:
        // The base class leaves the key unaccepted, so it goes on to the parent widget.
        QWidget::keyPressEvent(event);
    }
}

// Escape in the table's window closes it, and the focus goes back to the plot.
bool LinePlot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_table->close();
        activateWindow();
        setFocus(Qt::OtherFocusReason);
        // Returning true keeps the key from reaching the text browser as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LinePlot::mouseDoubleClickEvent(QMouseEvent *)
{
    showTable();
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

// At its least width the title fits above the frame, in any language.
QSize LinePlot::minimumSizeHint() const
{
    // The title is drawn between the left and right margins, so both are added to its width; 200
    // is the floor for short titles.
    const int title = fontMetrics().horizontalAdvance(QString::fromStdString(m_plot.title));
    return {std::max(200, MarginLeft + title + MarginRight), 120};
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
    // Half a pixel outwards on each side, so that the outline goes around the plotting area and
    // not over it.
    painter.drawRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5));

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    // An empty plot shows its note and returns here, before the mappings below divide by the axis
    // ranges.
    const model::SplineDetails::Plot::Axes axes = m_plot.axes();
    if (axes.empty) {
        painter.setPen(palette().text().color());
        painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(m_plot.note));
        return;
    }
    // toX takes a raw x and converts it with drawnX itself, while toY expects a y already passed
    // through drawnY. Mixing these up would apply a logarithm twice or not at all.
    auto toX = [&](double x) {
        return frame.left() + (m_plot.drawnX(x) - axes.xMin) / (axes.xMax - axes.xMin) * frame.width();
    };
    // Pixels count downwards, so y is measured up from the bottom: with a range of 0 to 4 and a
    // frame 100 high, y = 1 lies 25 above the bottom edge.
    auto toY = [&](double y) { return frame.bottom() - (y - axes.yMin) / (axes.yMax - axes.yMin) * frame.height(); };

    painter.setPen(palette().text().color());
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QRectF(frame.left(), frame.bottom() + 1, frame.width(), MarginBottom - 1), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(axes.xMinLabel));
    painter.drawText(QRectF(frame.left(), frame.bottom() + 1, frame.width(), MarginBottom - 1), Qt::AlignRight | Qt::AlignTop,
                     QString::fromStdString(axes.xMaxLabel));
    // Tick positions are already on the drawn scale, so they go to toY without drawnY. Each label
    // is centred on its line: at a text height of 14 its box starts 7 above.
    for (const auto &[y, text] : axes.yTicks) {
        const qreal at = toY(y);
        painter.setPen(palette().midlight().color());
        painter.drawLine(QPointF(frame.left(), at), QPointF(frame.right(), at));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, at - metrics.height() / 2.0, MarginLeft - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(text));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // The clip reaches past the frame by a mark's radius and one pixel more, so that marks centred
    // on the edge are not cut in half.
    painter.setClipRect(frame.adjusted(-MarkRadius - 1, -MarkRadius - 1, MarkRadius + 1, MarkRadius + 1));
    for (std::size_t k = 0; k < m_plot.lines.size(); ++k) {
        const auto &line = m_plot.lines[k];
        // A plot of several curves draws each line in its curve's colour.
        QColor color = m_color;
        if (!m_plot.curves.empty()) {
            // curveOf runs parallel to lines: entry k is the index in curves of the curve that
            // line k belongs to.
            const plot::Rgb c = m_plot.curves[m_plot.curveOf[k]].color;
            color = QColor(c.r, c.g, c.b);
        }
        painter.setPen(QPen(color, 1.5));
        QPainterPath path;
        // Whether the path has a point to go on from. A point that can't be drawn clears it, so A,
        // B, bad, C, D gives the two pieces A–B and C–D with a gap and no line across it.
        bool open = false;
        for (const auto &p : line) {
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
        // The marks of the previous line leave a brush set, which would fill the area under this
        // path.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // A second pass, so that the marks lie over the line.
        for (const auto &p : line) {
            // These points have no horizontal place or no value at all, so they get no mark. What
            // is left and still not drawable below fails only on its y.
            if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || (m_plot.logX && p[0] <= 0))
                continue;
            if (!m_plot.drawable(p)) { // no logarithm: a hollow mark on the bottom edge
                painter.setBrush(palette().base());
                painter.drawEllipse(QPointF(toX(p[0]), frame.bottom()), MarkRadius + 0.5, MarkRadius + 0.5);
            } else if (m_plot.markers) {
                painter.setBrush(color);
                painter.drawEllipse(QPointF(toX(p[0]), toY(m_plot.drawnY(p[1]))), MarkRadius, MarkRadius);
            }
        }
    }
    if (axes.zeros) {
        // Drawn after all lines, just above the bottom edge where the hollow marks it explains
        // sit.
        painter.setClipping(false);
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(frame.left(), frame.bottom() - metrics.height() - 2, frame.width() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(texts::tr(texts::Id::DetailsPlotZeros)));
    }
}

} // namespace app
