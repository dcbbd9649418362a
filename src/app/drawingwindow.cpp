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
    move(Left, Top);
}

void TDraw2D::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_session.Draw2D().surface(), event->rect());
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

void TDraw2D::SetPoint(const QMouseEvent *event)
{
    // The pixel under the pointer; floor, so that a fractional position stays in its pixel.
    const QPointF at = event->position();
    const model::Outcome outcome = m_session.SetPoint(int(std::floor(at.x())), int(std::floor(at.y())));
    update();
    if (outcome)
        m_platform.showMessage(this, *outcome);
}

void TDraw2D::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

} // namespace app
