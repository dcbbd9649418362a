#include "drawingwindow.h"

#include "filedrop.h"
#include "surfacescaling.h"
#include "uitext.h"

#include "qtplot/overlaypainter.h"
#include "qtplot/surfaceimage.h"
#include "model/commandlog.h"
#include "ui/form.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

namespace app {
namespace {

// The focus frame: a line of the page's focus-ring colour (6.3:1 against white) at the
// window's edge, on a white one inside it, so that it shows whatever the surface has
// there; FrameWidth pixels in all.
constexpr int FrameDark = 2;
constexpr int FrameLight = 1;
constexpr int FrameWidth = FrameDark + FrameLight;
const QColor FrameDarkColor(0x1a, 0x5f, 0xb4);
const QColor FrameLightColor(Qt::white);

} // namespace

TDraw2D::TDraw2D(const model::CommandLog &log, QWidget *parent) : QWidget(parent), m_log(log)
{
    static_assert(ui::form::Draw2D.width == model::Session::SurfaceSize
                  && ui::form::Draw2D.height == model::Session::SurfaceSize);
    setWindowTitle(uiText(texts::Id::Draw2DTitle));
    setFixedSize(ui::form::Draw2D.width, ui::form::Draw2D.height);
    setCursor(Qt::CrossCursor);
    // Every pixel comes from the surface: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true);
    move(ui::form::Draw2D.left, ui::form::Draw2D.top);
    setAccessibleName(uiText(texts::Id::PageSurface));
    setFocusPolicy(Qt::StrongFocus);
    m_cursorReadout = new QLabel(this);
    m_cursorReadout->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cursorReadout->setAutoFillBackground(true);
    m_cursorReadout->setMargin(2);
    m_cursorReadout->setWordWrap(true);
    m_cursorReadout->hide();
}

void TDraw2D::describe(const QString &description)
{
    // Qt tells assistive technology of every description set (DescriptionChanged), the
    // same or not: a screen reader would read the same text again after a colour change.
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void TDraw2D::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const model::Session &session = m_log.session();
    const QImage surface = qtplot::surfaceImage(session.Draw2D().surface());
    if (devicePixelRatioF() == 1)
        painter.drawImage(event->rect(), surface, event->rect());
    else
        painter.drawImage(QPointF(0, 0), SurfaceScaling(devicePixelRatioF()).scaled(surface));
    if (m_overlays.any()) {
        const core::TCurve &P = session.Points();
        qtplot::OverlayPainter::paint(painter, session.Draw2D().viewport(), surface.size(),
                                      {P.begin(), P.begin() + session.PointCount()},
                                      model::withFunction(m_overlays, session));
    }
    if (m_cursor.shown())
        paintCursor(painter);
    if (m_focusFrame)
        paintFocusFrame(painter);
}

void TDraw2D::paintFocusFrame(QPainter &painter) const
{
    const auto band = [&painter](const QRect &outer, int w, const QColor &color) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), color);
        painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), color);
        painter.fillRect(QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), color);
        painter.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w), color);
    };
    band(rect(), FrameDark, FrameDarkColor);
    band(rect().adjusted(FrameDark, FrameDark, -FrameDark, -FrameDark), FrameLight, FrameLightColor);
}

void TDraw2D::showFocusFrame(bool shown)
{
    if (shown == m_focusFrame)
        return;
    m_focusFrame = shown;
    if (m_cursorReadout->isVisible())
        placeStatus();
    update();
}

// The crosshair: four arms around the cursor's pixel, through the pixel's centre, each
// a dark line on a light one a pixel wider on every side.
void TDraw2D::paintCursor(QPainter &painter) const
{
    using Cursor = ui::KeyboardCursor;
    const QPointF c(m_cursor.at().col + 0.5, m_cursor.at().row + 0.5);
    const double near = Cursor::Gap + 0.5, far = Cursor::Gap + Cursor::Arm + 0.5;
    const QLineF arms[] = {{c.x() - far, c.y(), c.x() - near, c.y()}, {c.x() + near, c.y(), c.x() + far, c.y()},
                           {c.x(), c.y() - far, c.x(), c.y() - near}, {c.x(), c.y() + near, c.x(), c.y() + far}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(arms, 4);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(arms, 4);
    painter.restore();
}

// The cursor's keys while the window has the focus; the others (the commands' keys, Tab)
// go on as before.
void TDraw2D::keyPressEvent(QKeyEvent *event)
{
    using Key = ui::KeyboardCursor::Key;
    std::optional<Key> key;
    switch (event->key()) {
    case Qt::Key_Left: key = Key::Left; break;
    case Qt::Key_Right: key = Key::Right; break;
    case Qt::Key_Up: key = Key::Up; break;
    case Qt::Key_Down: key = Key::Down; break;
    case Qt::Key_Home: key = Key::Home; break;
    case Qt::Key_End: key = Key::End; break;
    case Qt::Key_PageUp: key = Key::PageUp; break;
    case Qt::Key_PageDown: key = Key::PageDown; break;
    case Qt::Key_Space: key = Key::Space; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = Key::Enter; break;
    default: break;
    }
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (others == Qt::NoModifier && traceKey(key, event->key() == Qt::Key_Escape, shift)) {
        showFocusFrame(true);
        return;
    }
    if (!key || others != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    showFocusFrame(true);
    const ui::KeyboardCursor::Action action = m_cursor.press(*key, shift);
    showCursorReadout();
    update();
    if (action.setPoint)
        emit pressed(QPoint(action.setPoint->col, action.setPoint->row), Qt::LeftButton);
}

// While the trace steps, its keys go to it (see ui::TraceStepper); true if it took this one.
bool TDraw2D::traceKey(std::optional<ui::KeyboardCursor::Key> key, bool escape, bool shift)
{
    if (!m_trace.stepping() || (!key && !escape))
        return false;
    if (escape) {
        endTrace();
        return true;
    }
    const ui::TraceStepper::Action action = m_trace.press(*key, shift);
    if (action.replay)
        emit traceSounds(m_trace.tones());
    if (action.tone) {
        model::Tone tone = m_trace.tones()[*action.tone];
        showStatus(QString::fromStdString(ui::traceReadout(tone)), false);
        tone.time = 0;
        tone.duration = model::tones::StepDuration;
        emit traceSounds({tone});
    }
    return true;
}

void TDraw2D::startTrace(const std::vector<model::Tone> &tones, const QString &text)
{
    hideCursor();
    m_trace.start(tones);
    if (text.isEmpty())
        m_cursorReadout->hide();
    else
        showStatus(text, false);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TDraw2D::endTrace()
{
    if (!m_trace.stepping())
        return;
    m_trace.stop();
    m_cursorReadout->hide();
    emit traceEnded();
}

void TDraw2D::focusInEvent(QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        showFocusFrame(true);
        break;
    default:
        break;
    }
    QWidget::focusInEvent(event);
}

void TDraw2D::focusOutEvent(QFocusEvent *event)
{
    endTrace();
    hideCursor();
    showFocusFrame(false);
    QWidget::focusOutEvent(event);
}

// The window is the only stop in its own tab chain, so Tab leaves the focus where it is,
// and Qt sends no focus event for that: the frame shows all the same, as Tab reached it.
bool TDraw2D::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    if (hasFocus())
        showFocusFrame(true);
    return moved;
}

void TDraw2D::hideCursor()
{
    if (!m_cursor.shown())
        return;
    m_cursor.hide();
    m_cursorReadout->hide();
    update();
}

void TDraw2D::showCursorReadout()
{
    showStatus(QString::fromStdString(ui::keyboardCursorReadout(m_log.session().Draw2D().viewport(), m_cursor.at())),
               m_cursor.readoutAtTop());
}

void TDraw2D::showStatus(const QString &text, bool atTop)
{
    m_cursorReadout->setText(text);
    m_statusAtTop = atTop;
    placeStatus();
    m_cursorReadout->show();
    QAccessibleEvent changed(m_cursorReadout, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The status line spans the surface at its top or foot, inside the focus frame while that
// shows.
void TDraw2D::placeStatus()
{
    const int inset = m_focusFrame ? FrameWidth : 0;
    const int w = width() - 2 * inset;
    m_cursorReadout->setFixedSize(w, m_cursorReadout->heightForWidth(w));
    m_cursorReadout->move(inset, m_statusAtTop ? inset : height() - inset - m_cursorReadout->height());
}

void TDraw2D::setOverlays(plot::Overlays overlays)
{
    if (overlays == m_overlays)
        return;
    m_overlays = overlays;
    update();
}

void TDraw2D::mousePressEvent(QMouseEvent *event)
{
    SetPoint(event);
}

// Qt delivers the second press of a double click only as a double-click event; it adds
// a point like any other press.
void TDraw2D::mouseDoubleClickEvent(QMouseEvent *event)
{
    SetPoint(event);
}

void TDraw2D::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = pixelAt(event);
    if (rect().contains(at))
        emit pointerMoved(at.x(), at.y());
    else
        emit pointerLeft();
}

void TDraw2D::leaveEvent(QEvent *)
{
    emit pointerLeft();
}

// The surface pixel under the pointer. A top-level widget's mouse events carry the
// window's position rounded to whole logical pixels; the window's own event, seen just
// before, has it exactly (at scale 2, device pixel 601 is 300.5, which the widget gets as
// 301). Events sent to the widget directly have no window event before them.
QPoint TDraw2D::pixelAt(const QMouseEvent *event)
{
    QPointF at = event->position();
    if (m_windowPosition && m_windowPosition->toPoint() == at.toPoint())
        at = *m_windowPosition;
    m_windowPosition.reset();
    return SurfaceScaling(devicePixelRatioF()).pixelAt(at);
}

void TDraw2D::showEvent(QShowEvent *)
{
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
}

bool TDraw2D::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (watched == windowHandle())
            m_windowPosition = static_cast<const QMouseEvent *>(event)->position();
        break;
    default:
        break;
    }
    return false;
}

void TDraw2D::SetPoint(const QMouseEvent *event)
{
    endTrace();
    hideCursor();
    showFocusFrame(false);
    const QPoint at = pixelAt(event);
    emit pressed(at, event->button());
}

void TDraw2D::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty() || !droppedLink(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TDraw2D::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    const QString link = path.isEmpty() ? droppedLink(event->mimeData()) : QString();
    if (path.isEmpty() && link.isEmpty())
        return;
    event->acceptProposedAction();
    if (path.isEmpty())
        emit linkDropped(link);
    else
        emit fileDropped(path);
}

void TDraw2D::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

} // namespace app
