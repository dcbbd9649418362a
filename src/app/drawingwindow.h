#pragma once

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
// Closing the window emits closed(); the program ends on it (main connects it).
class TDraw2D : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Left = 263;
    static constexpr int Top = 107;

    TDraw2D(model::Session &session, const Platform &platform, QWidget *parent = nullptr);

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void SetPoint(const QMouseEvent *event);

    model::Session &m_session;
    const Platform &m_platform;
};

} // namespace app
