#pragma once

#include "plot/overlaypainter.h"

#include <QWidget>

namespace model {
class Session;
}

namespace app {

struct Platform;

// The drawing window "Interpolation": shows the session's 500 × 500 surface 1:1, so that
// widget pixel (column, row) is surface pixel (column, row), row 0 at the top. A press of
// any mouse button over it is SetPoint. It owns neither the session nor the platform:
// both belong to the control panel, which also decides when the surface is repainted
// after its own commands.
//
// Comparison curves (setOverlays) are painted over the surface, never into it. The
// pointer is tracked for the Details window's read-out; that does not change what a
// press does.
//
// Closing the window emits closed(); the program ends on it (main connects it).
class TDraw2D : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Left = 263;
    static constexpr int Top = 107;

    TDraw2D(model::Session &session, const Platform &platform, QWidget *parent = nullptr);

public slots:
    void setOverlays(plot::Overlays overlays);

signals:
    void closed();
    void pointSet(); // after every press, whatever it did
    void pointerMoved(int col, int row); // the surface pixel under the pointer
    void pointerLeft(); // the pointer is no longer over the surface

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void SetPoint(const QMouseEvent *event);
    static QPoint pixelAt(const QMouseEvent *event);

    model::Session &m_session;
    const Platform &m_platform;
    plot::Overlays m_overlays;
};

} // namespace app
