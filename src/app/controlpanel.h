#pragma once

#include "platform.h"

#include "model/session.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace app {

class SplineDetails;
class TDraw2D;

// The control panel "Control Panel" and the owner of everything else: the session (the
// program's state and commands), the drawing window that shows it, and the platform the
// windows report through. Its buttons run the session's commands: "Draw" Cubic_Spline,
// "Clear" ClearImage, "Curve Color" ChangeColor, "Exit" Finish. The controls sit at fixed
// pixel positions in the client area, as the form lays them out.
//
// Construction is the start-up: the controls, then SetDraw2D, which shows the drawing
// window; the caller shows the panel afterwards, so it comes up last. Closing the panel
// only hides it.
//
// The "Spline Details" window is made on first use (F2 in either window, or "Spline
// Details" in the panel's context menu) and kept: it follows the session through
// sessionChanged(), emitted after every command.
class TControl_Panel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Left = 84;
    static constexpr int Top = 93;

    explicit TControl_Panel(Platform platform = Platform::desktop(), QWidget *parent = nullptr);
    ~TControl_Panel() override;

    TDraw2D *draw2D() const { return m_draw2D.get(); }
    const model::Session &session() const { return m_session; }
    // The Details window, or nullptr before it was first asked for.
    SplineDetails *details() const { return m_details; }

public slots:
    void Cubic_Spline();
    void ClearImage();
    void ChangeColor();
    void Finish();
    // Opens the Details window, or raises it if it is open.
    void showDetails();

signals:
    // After every command that may have changed the session: a click, Draw, Clear, Curve Color.
    void sessionChanged();

private:
    void createControls();
    void SetDraw2D();
    void paintIndicator();
    void report(const model::Outcome &outcome);

    // Declared before the session and the drawing window, which borrow it.
    const Platform m_platform;
    model::Session m_session;
    std::unique_ptr<TDraw2D> m_draw2D;

    QLabel *StaticText1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QLabel *StaticText9 = nullptr;
    QLabel *StaticText10 = nullptr;
    QLabel *ColorIndicator = nullptr;
    QPushButton *Button4 = nullptr;

    SplineDetails *m_details = nullptr; // a window of its own, owned as the panel's child
};

} // namespace app
