#include "drawingwindow.h"

#include "filedrop.h"
#include "formlayout.h"

#include "script/commandlog.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace app {

TDraw2D::TDraw2D(const script::CommandLog &log, QWidget *parent) : QWidget(parent), m_log(log)
{
    static_assert(form::Draw2D.width == model::Session::SurfaceSize
                  && form::Draw2D.height == model::Session::SurfaceSize);
    setWindowTitle(QString::fromUtf8(form::Draw2DTitle));
    setFixedSize(form::Draw2D.width, form::Draw2D.height);
    setCursor(Qt::CrossCursor);
    // Every pixel comes from the surface: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true);
    move(form::Draw2D.left, form::Draw2D.top);
}

void TDraw2D::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const model::Session &session = m_log.session();
    painter.drawImage(event->rect(), session.Draw2D().surface(), event->rect());
    if (m_overlays.any()) {
        const core::TCurve &P = session.Points();
        plot::OverlayPainter::paint(painter, session.Draw2D().viewport(), session.Draw2D().surface().size(),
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

// The pixel under the pointer; floor, so that a fractional position stays in its pixel.
QPoint TDraw2D::pixelAt(const QMouseEvent *event)
{
    const QPointF at = event->position();
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

void TDraw2D::SetPoint(const QMouseEvent *event)
{
    const QPoint at = pixelAt(event);
    emit pressed(at, event->button());
}

void TDraw2D::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TDraw2D::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    emit fileDropped(path);
}

void TDraw2D::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

} // namespace app
