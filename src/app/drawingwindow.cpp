#include "drawingwindow.h"

#include "filedrop.h"
#include "surfacescaling.h"
#include "uitext.h"

#include "qtplot/overlaypainter.h"
#include "qtplot/surfaceimage.h"
#include "model/commandlog.h"
#include "ui/form.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

namespace app {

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
                                      {P.begin(), P.begin() + session.PointCount()}, m_overlays);
    }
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
