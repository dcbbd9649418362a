/*
 * Lets the user move the session's points in a separate exploration, drawn over a faded picture of
 * the surface. Mouse and touch pick a handle with grip() and move it with drag(), while the arrow
 * keys move the focused handle directly. Pointer positions arrive in widget pixels and pass
 * through toSurface(), because the handles are placed in surface pixels. The grips and the focus
 * hold indexes into the current points, so they must be dropped or checked whenever the
 * exploration starts again.
 */
#include "exploreplot.h"

#include "uitext.h"

#include "qtplot/explorepainter.h"
#include "qtplot/surfaceimage.h"
#include "model/commandlog.h"
#include "ui/explore.h"
#include "ui/plotcolor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr int Surface = model::Session::SurfaceSize;
constexpr int MinimumSide = 250;
using ui::explore::ArrowStep;
using ui::explore::BackdropFade;
using ui::explore::MouseRadius;
using ui::explore::ShiftArrowStep;
using ui::explore::SplineWidth;
using ui::explore::TouchRadius;

} // namespace

ExplorePlot::ExplorePlot(const model::CommandLog &log, QWidget *parent) : QWidget(parent), m_log(log)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(uiText(texts::Id::PageExploreCanvas));
    // Without this attribute Qt sends the widget no touch events, and event() would see no
    // fingers.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setObjectName(QStringLiteral("explorePlot"));
    refresh();
}

QSize ExplorePlot::sizeHint() const
{
    return {Surface, Surface};
}

QSize ExplorePlot::minimumSizeHint() const
{
    return {MinimumSide, MinimumSide};
}

// The square is centred across the widget but sits at its top. A widget of 700 by 400 gets a side
// of 400 starting at x = 150; one of 700 by 600 stops at a side of 500, starting at x = 100.
QRectF ExplorePlot::target() const
{
    const double side = std::min({width(), height(), Surface});
    return {(width() - side) / 2, 0, side, side};
}

// With a square 250 wide, one widget pixel spans two surface pixels, so a point 10 to the right of
// the square's left edge becomes 20. Positions outside the square are not clamped and can come out
// negative or beyond the surface.
QPointF ExplorePlot::toSurface(QPointF at) const
{
    const QRectF t = target();
    return (at - t.topLeft()) * (Surface / t.width());
}

// A mouse drag takes precedence over the focus. A handle held by a finger is found through
// m_focused, which touch() sets when the finger takes it.
std::optional<std::size_t> ExplorePlot::current() const
{
    if (m_mouse)
        return m_mouse->handle;
    return m_focused;
}

void ExplorePlot::refresh()
{
    const model::Session &session = m_log.session();
    // If the session still has the points the exploration started from, moves made so far survive
    // and only the backdrop is renewed. Otherwise the focus and all grips go too, as their indexes
    // belonged to the old points.
    if (!m_exploration.startedFrom(session) || session.PointCount() != int(m_exploration.points().size())) {
        m_exploration.reset(session);
        m_focused.reset();
        m_mouse.reset();
        m_fingers.clear();
        emit changed();
    }
    // QPainter cannot draw on an indexed image, so the copy is put in a format it can draw on
    // before the white wash is laid over it.
    m_backdrop = qtplot::surfaceImage(session.Draw2D().surface()).convertToFormat(QImage::Format_RGB32);
    QPainter fade(&m_backdrop);
    fade.setOpacity(BackdropFade);
    fade.fillRect(m_backdrop.rect(), Qt::white);
    update();
}

void ExplorePlot::reset()
{
    m_exploration.reset(m_log.session());
    m_mouse.reset();
    m_fingers.clear();
    // Unlike refresh(), this keeps the focused handle if its index still exists: with three
    // points, index 2 stays and index 3 is dropped.
    if (m_focused && *m_focused >= m_exploration.points().size())
        m_focused.reset();
    update();
    emit changed();
}

void ExplorePlot::setOverlays(plot::Overlays which)
{
    m_which = which;
    update();
}

void ExplorePlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The widget is marked as painting itself opaquely, so Qt clears nothing first; the area
    // around the square has to be filled here.
    painter.fillRect(rect(), palette().window());
    const model::Exploration::Frame frame = m_exploration.frame(m_which);
    qtplot::ExploreScene scene;
    scene.surface = QSize(Surface, Surface);
    scene.backdrop = m_backdrop;
    scene.spline = frame.spline.lines;
    scene.splinePen = {ui::plotColor(m_log.session().curveColor()), SplineWidth, plot::OverlayPen::Dash::Solid};
    scene.overlays = frame.overlays;
    for (std::size_t i = 0; i < m_exploration.points().size(); ++i)
        scene.handles.push_back(m_exploration.centre(i));
    // m_focused outlives the loss of the focus, so it is handed to the painter only while the plot
    // has it.
    if (hasFocus())
        scene.focused = m_focused;
    if (m_mouse)
        scene.held = m_mouse->handle;
    qtplot::ExplorePainter::paint(painter, target(), scene);
}

std::optional<ExplorePlot::Grip> ExplorePlot::grip(QPointF at, double radius) const
{
    const QPointF s = toSurface(at);
    // The radius is in the widget's pixels, the handles' places in the surface's.
    const double scale = Surface / target().width();
    const std::optional<std::size_t> handle = m_exploration.handleAt(s.x(), s.y(), radius * scale);
    if (!handle)
        return std::nullopt;
    const plot::PixelPointF c = m_exploration.centre(*handle);
    // The offset keeps the handle from jumping to the pointer. Pressing at 103 on a handle centred
    // at 100.5 stores -2.5, which drag() adds back to each later position.
    return Grip{*handle, QPointF(c.x, c.y) - s};
}

void ExplorePlot::drag(const Grip &grip, QPointF at)
{
    const QPointF s = toSurface(at) + grip.offset;
    // floor() rather than a plain cast, which rounds towards zero: -0.3 must give pixel -1, not 0.
    const model::Exploration::Pixel to{int(std::floor(s.x())), int(std::floor(s.y()))};
    if (to == m_exploration.pixel(grip.handle))
        return; // still on its pixel: a press alone moves nothing
    m_exploration.moveTo(grip.handle, to);
    update();
    emit changed();
}

void ExplorePlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press that misses the handles leaves m_mouse empty and the focused handle as it was.
    m_mouse = grip(event->position(), MouseRadius);
    if (m_mouse)
        m_focused = m_mouse->handle;
    update();
    emit changed();
}

void ExplorePlot::mouseMoveEvent(QMouseEvent *event)
{
    if (m_mouse)
        drag(*m_mouse, event->position());
}

void ExplorePlot::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_mouse)
        return;
    m_mouse.reset();
    update();
    emit changed();
}

bool ExplorePlot::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        touch(static_cast<QTouchEvent *>(event));
        // Taking the touch here keeps Qt sending the rest of the sequence to this widget and stops
        // it from making mouse events of it, which would start a mouse drag as well.
        return true;
    case QEvent::TouchCancel:
        // A cancelled sequence brings no release for its fingers, so their grips end here. The
        // points stay where the last drag left them.
        m_fingers.clear();
        update();
        return true;
    default:
        return QWidget::event(event);
    }
}

// Each finger takes the handle nearest to where it comes down and keeps it until it
// lifts; a handle another finger holds stays with that finger.
void ExplorePlot::touch(QTouchEvent *event)
{
    event->accept();
    for (const QEventPoint &p : event->points()) {
        switch (p.state()) {
        case QEventPoint::Pressed:
            if (const std::optional<Grip> g = grip(p.position(), TouchRadius)) {
                const bool taken = std::ranges::any_of(m_fingers, [&](const Grip &f) { return f.handle == g->handle; });
                if (!taken) {
                    m_fingers.insert(p.id(), *g);
                    m_focused = g->handle;
                }
            }
            break;
        case QEventPoint::Updated:
            if (m_fingers.contains(p.id()))
                drag(m_fingers.value(p.id()), p.position());
            break;
        case QEventPoint::Released:
            // take() ends the grip and hands it to one last drag(), so the point ends under the
            // position where the finger lifted.
            if (m_fingers.contains(p.id()))
                drag(m_fingers.take(p.id()), p.position());
            break;
        default:
            break;
        }
    }
    update();
}

void ExplorePlot::keyPressEvent(QKeyEvent *event)
{
    // Rows count downwards from the surface's top, so Up is negative.
    int columns = 0, rows = 0;
    switch (event->key()) {
    case Qt::Key_Left: columns = -1; break;
    case Qt::Key_Right: columns = 1; break;
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_Down: rows = 1; break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_focused) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? ShiftArrowStep : ArrowStep;
    m_exploration.moveBy(*m_focused, columns * step, rows * step);
    update();
    emit changed();
}

// Tab into the plot takes the first handle, Shift+Tab the last; between them Tab and
// Shift+Tab go from handle to handle before they leave the plot.
void ExplorePlot::focusInEvent(QFocusEvent *event)
{
    const std::size_t count = m_exploration.points().size();
    // Any other reason, such as a mouse press or the window becoming active, keeps the handle
    // chosen earlier and falls back to the first if there is none.
    if (count == 0)
        m_focused.reset();
    else if (event->reason() == Qt::TabFocusReason)
        m_focused = 0;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_focused = count - 1;
    else if (!m_focused)
        m_focused = 0;
    QWidget::focusInEvent(event);
    update();
    emit changed();
}

void ExplorePlot::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
    emit changed();
}

// Returning true tells Qt that Tab was dealt with, though the focus stays on this widget. With
// three handles, Tab goes from 0 to 1 to 2; there 2 + 1 < 3 fails and the base class moves on to
// the next control. Going back, the test for > 0 also keeps the unsigned index from wrapping
// round.
bool ExplorePlot::focusNextPrevChild(bool next)
{
    const std::size_t count = m_exploration.points().size();
    if (hasFocus() && m_focused) {
        if (next && *m_focused + 1 < count) {
            ++*m_focused;
            update();
            emit changed();
            return true;
        }
        if (!next && *m_focused > 0) {
            --*m_focused;
            update();
            emit changed();
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace app
