#include "drawingwindow.h"

#include "platform.h"

#include "model/session.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace app {

TDraw2D::TDraw2D(model::Session &session, const Platform &platform, QWidget *parent)
    : QWidget(parent), m_session(session), m_platform(platform)
{
    setWindowTitle(QStringLiteral("Interpolation"));
    setFixedSize(m_session.Draw2D().width(), m_session.Draw2D().height());
    setCursor(Qt::CrossCursor);
    // Every pixel comes from the surface: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    move(Left, Top);
}

void TDraw2D::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_session.Draw2D().surface(), event->rect());
    if (m_overlays.any()) {
        const core::TCurve &P = m_session.Points();
        plot::OverlayPainter::paint(painter, m_session.Draw2D().viewport(), m_session.Draw2D().surface().size(),
                                    {P.begin(), P.begin() + m_session.PointCount()}, m_overlays);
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
    const model::Outcome outcome = m_session.SetPoint(at.x(), at.y());
    update();
    emit pointSet();
    if (outcome)
        m_platform.showMessage(this, *outcome);
}

void TDraw2D::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

} // namespace app
