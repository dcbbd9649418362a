#pragma once

#include "fileactions.h"
#include "platform.h"

#include "model/session.h"
#include "model/commandlog.h"

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace app {

class CurvePlayer;
class LessonNote;
class SplineDetails;
class TDraw2D;

// The control panel "Control Panel" and the owner of everything else: the command log
// (the session and the commands that made it), the drawing window that shows it, and
// the platform the windows report through. Its buttons run the session's commands:
// "Draw" Cubic_Spline, "Clear" ClearImage, "Curve Color" ChangeColor, "Exit" Finish; a
// press on the drawing window is SetPoint. Every command goes through the log, so that
// it can be undone, redone and saved. The panel and its controls sit where the form
// puts them (ui/form.h), and its keys, menu and tips are the command table's
// (ui/commands.h).
//
// The context menu (a right-click on the panel) and the keys (see keys.h, in both
// windows) give the rest: Open, Save, Save As, Export, Copy, Undo, Redo, Enter Point,
// Hear the Curve, Help, and the Examples submenu. The file commands are FileActions' (fileactions.h), the help page helpText's
// (helptext.h); the panel wires them up and brings the views up to date. Opening a file
// (from the menu, the command line or a drop on either window) replays it quietly from a
// fresh start-up; a file that cannot be opened is reported and leaves the session as it
// was.
//
// Construction is the start-up: the controls, then SetDraw2D, which shows the drawing
// window; the caller shows the panel afterwards, so it comes up last. The panel is a
// tool window kept above the drawing window. Closing it only hides it; F3 on the
// drawing window brings it back.
//
// The "Spline Details" window is made on first use (F2 in either window, or "Spline
// Details" in the panel's context menu) and kept: it follows the session through
// sessionChanged(), emitted after every change of the session.
class TControl_Panel : public QWidget
{
    Q_OBJECT

public:
    explicit TControl_Panel(Platform platform = Platform::desktop(), QWidget *parent = nullptr);
    ~TControl_Panel() override;

    TDraw2D *draw2D() const { return m_draw2D.get(); }
    const model::Session &session() const { return m_log.session(); }
    const model::CommandLog &log() const { return m_log; }
    // The session file the session was last opened from or saved to, if any.
    QString sessionPath() const;
    // The Details window, or nullptr before it was first asked for.
    SplineDetails *details() const { return m_details; }
    // The open example's note, or nullptr before the first example was opened.
    LessonNote *lessonNote() const { return m_lesson; }

public slots:
    void Cubic_Spline();
    void ClearImage();
    void ChangeColor();
    void Finish();
    void SetPoint(QPoint pixel, Qt::MouseButton button);

    void undo();
    void redo();
    void openSession();
    // Opens the session file at path; false (after a message) if it cannot be opened.
    bool openFile(const QString &path);
    // Opens these commands as Open opens a file, but with no file: Save asks for one.
    void openCommands(const std::vector<model::Command> &commands);
    // Opens example `index` of script::examples() as Open opens a file (no file: Save
    // asks), shows its overlays and slopes in the Details window and its note beside the
    // surface, and says what its last Draw says.
    void openExample(int index);
    void saveSession();
    void saveSessionAs();
    void exportImage();
    void copyImage();
    void copyLink();
    // Opens a session link as Open opens a file, but with no file; false (after a
    // message) if it cannot be opened.
    bool openLink(const QString &link);
    void pasteLink();
    void chooseLinkPage();
    void openInBrowser();
    void enterPoint();
    // Function…: the dialog's function command, one undoable step.
    void enterFunction();
    // Hear the Curve: plays the last Draw's curve (model::toneSequence) and steps along it
    // on the drawing window; says when there is no curve, or no sound output (stepping
    // then still reads it out).
    void hearCurve();
    void showHelp();
    void showPanel();
    // Opens the Details window, or raises it if it is open.
    void showDetails();

signals:
    // After every change of the session: a command, an undo or redo, a file opened.
    void sessionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createControls();
    void createKeys();
    void SetDraw2D();
    void paintIndicator();
    // Runs a command through the log; the views are brought up to date by the caller.
    model::Outcome run(const model::Command &command);
    // The surface's description for the drawing window, with the last command's message.
    void describeSurface();
    void refresh(bool repaintSurface = true);
    void report(const model::Outcome &outcome, QWidget *parent);
    // The example's session is over: its note goes.
    void endLesson();

    const Platform m_platform;
    // The drawing window reads the session from the log on every paint: the log is
    // declared first, so that it outlives the window.
    model::CommandLog m_log;
    FileActions m_files; // Open, Save, Save As, Export Image, Copy Image on the log
    std::unique_ptr<TDraw2D> m_draw2D;

    // The form's controls, by the names the design gives them (ui/form.h places them).
    QLabel *StaticText1 = nullptr; // the instruction "Set Points with Mouse"
    QPushButton *Button1 = nullptr; // Clear
    QPushButton *Button2 = nullptr; // Draw
    QPushButton *Button3 = nullptr; // Exit
    QLabel *StaticText9 = nullptr; // the credit line: "©"
    QLabel *StaticText10 = nullptr; // the credit line: "splinepad"
    QLabel *ColorIndicator = nullptr; // a swatch of the curve colour
    QPushButton *Button4 = nullptr; // Curve Color

    // The message of the last command run, for the surface's description; none after an
    // undo, a redo or an Open, which replay quietly.
    model::Outcome m_lastMessage;
    SplineDetails *m_details = nullptr; // a window of its own, owned as the panel's child
    LessonNote *m_lesson = nullptr; // likewise, made by the first example opened
    CurvePlayer *m_player = nullptr; // the panel's child
    std::size_t m_lessonCommands = 0; // the open example's, while its note shows
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};

} // namespace app
