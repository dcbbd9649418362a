#pragma once

#include "plot/overlays.h"
#include "ui/keyboardcursor.h"
#include "ui/tracestepper.h"

#include <QPointF>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPainter;

namespace model {
class CommandLog;
}

namespace app {

// The drawing window "Interpolation": shows the session's 500 × 500 surface 1:1, so that
// widget pixel (column, row) is surface pixel (column, row), row 0 at the top; on a
// scaled screen, device pixels map to surface pixels as SurfaceScaling says. A press of
// any mouse button over it is reported as pressed(); the control panel runs it as
// SetPoint, records it and decides when the surface is repainted. The window owns
// nothing: the session lives in the panel's command log, which replaces it on undo, so
// the window asks the log for it on every paint.
//
// Comparison curves (setOverlays) are painted over the surface, never into it. The
// pointer is tracked for the Details window's read-out; that does not change what a
// press does.
//
// The window takes the focus (Tab, or a press). Its keyboard cursor (ui::KeyboardCursor)
// is a crosshair painted over the surface at the pixel the keys move to; Space or Enter
// there is reported as a left press of that pixel. While it shows, a status line over the
// surface (at its foot, or at its top while the cursor is in the lower half) reads out
// where it is, and tells assistive technology of each change. A mouse press or the loss
// of the focus hides it.
//
// While the focus came from the keyboard (Tab, Backtab or a shortcut, or a key of the
// cursor's or the trace's while the window has it), a focus frame is painted over the
// surface's edge: a dark line on a light one, as the page's surface shows its
// :focus-visible ring inside its edge. A focus given by a mouse press, by the window
// becoming active or by the program shows none, so that a mouse session's pixels are the
// surface's. A mouse press or the loss of the focus hides it.
//
// A file dropped on the window is reported as fileDropped(). Closing the window emits
// closed(); the program ends on it (main connects it).
//
// Hearing the curve (startTrace) steps along it (ui::TraceStepper): the window takes the
// focus, and while it steps, the cursor's keys and Escape are the trace's. Each step is
// read out on the status line and asked to sound (traceSounds); Escape, a mouse press, the
// loss of the focus or endTrace() end it (traceEnded).
//
// For screen readers the window is named as the page's surface is, and describe() gives
// it the surface's text (model::surfaceDescription) as its accessible description.
class TDraw2D : public QWidget
{
    Q_OBJECT

public:
    explicit TDraw2D(const model::CommandLog &log, QWidget *parent = nullptr);

public slots:
    void setOverlays(plot::Overlays overlays);
    // The accessible description; a change is told to assistive technology
    // (QAccessible::DescriptionChanged).
    void describe(const QString &description);
    // Starts stepping along tones, with text on the status line (none: the line is
    // hidden until the first step); endTrace() stops it.
    void startTrace(const std::vector<model::Tone> &tones, const QString &text);
    void endTrace();

signals:
    void pressed(QPoint pixel, Qt::MouseButton button);
    void fileDropped(const QString &path);
    void linkDropped(const QString &link);
    void closed();
    void pointerMoved(int col, int row); // the surface pixel under the pointer
    void pointerLeft(); // the pointer is no longer over the surface
    void traceSounds(const std::vector<model::Tone> &tones); // a step's tone, or the whole curve again
    void traceEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetPoint(const QMouseEvent *event);
    QPoint pixelAt(const QMouseEvent *event);
    void hideCursor();
    void paintCursor(QPainter &painter) const;
    void paintFocusFrame(QPainter &painter) const;
    void showFocusFrame(bool shown);
    void showCursorReadout();
    void showStatus(const QString &text, bool atTop);
    void placeStatus();
    bool traceKey(std::optional<ui::KeyboardCursor::Key> key, bool escape, bool shift);

    const model::CommandLog &m_log;
    plot::Overlays m_overlays;
    // The position of the mouse event the window is delivering, as the window got it:
    // Qt rounds it to whole logical pixels for the widget, which on a scaled screen
    // loses the device pixel (see eventFilter).
    std::optional<QPointF> m_windowPosition;
    ui::KeyboardCursor m_cursor;
    ui::TraceStepper m_trace;
    QLabel *m_cursorReadout; // the status line: the cursor's readout, or the trace's
    bool m_statusAtTop = false;
    bool m_focusFrame = false;
};

} // namespace app
