#pragma once

#include "model/command.h"
#include "model/session.h"
#include "model/message.h"
#include "plot/rgb.h"

#include <QPointF>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QUrl;
class QWidget;

namespace app {

// What a file dialog is asked for: open an existing file or name one to save to.
struct FileRequest
{
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString nameFilter; // "Scripts (*.script);;All files (*)"
    QString defaultSuffix; // added to a saved name that has none
    QString suggested; // the file or folder it opens on
};

// A question and its answers, in order: the first is the default (Return); Escape and
// closing the box give the answer at index escape, the one that decides nothing.
struct Question
{
    QString text;
    QStringList answers;
    int escape = 0;
};

// A line of text asked for: the dialog's title, what it asks and the text it starts with.
struct TextRequest
{
    QString title;
    QString label;
    QString initial;
};

// What the windows ask of the desktop beyond drawing: a modal message box, a question, the colour
// dialog, the file dialogs, the point dialog, the help, a line of text and the end of
// the process. The
// control panel holds the one instance and is the only window that calls it (the
// drawing window reports its presses and drops to the panel); tests hand in their own
// members, so that no test opens a modal dialog or ends the test runner.
struct Platform
{
    // Shows the message modally over parent: an error icon for Error, an information
    // icon for Information, an OK button, the text as it stands.
    std::function<void(QWidget *parent, const model::Message &message)> showMessage;
    // Runs the colour dialog opened at initial: the colour accepted, or nullopt if the
    // user cancelled.
    std::function<std::optional<plot::Rgb>(QWidget *parent, plot::Rgb initial)> chooseColor;
    // Ends the program with exitCode; the event loop is not resumed.
    std::function<void(int exitCode)> terminate;
    // Runs a file dialog: the file chosen, or an empty string if the user cancelled.
    std::function<QString(QWidget *parent, const FileRequest &request)> chooseFile;
    // Asks for a point in world coordinates (x, y): the point, or nullopt if cancelled.
    std::function<std::optional<QPointF>(QWidget *parent)> enterPoint;
    // Shows the help (rich text) modally over parent.
    std::function<void(QWidget *parent, const QString &html)> showHelp;
    // Asks the question modally over parent: the index of the answer given.
    std::function<int(QWidget *parent, const Question &question)> ask;
    // Asks for a line of text modally over parent, starting from its initial text: the text, or
    // nullopt if cancelled.
    std::function<std::optional<QString>(QWidget *parent, const TextRequest &request)> askText;
    // The installed web page's path (share/splinepad/splinepad.html of the prefix the
    // program runs from), or an empty string where it is not installed.
    std::function<QString()> installedPage;
    // Opens url in the user's web browser: false if none could be started.
    std::function<bool(const QUrl &url)> openUrl;
    // Asks for a known function (Function…): the function command, or nullopt if cancelled.
    std::function<std::optional<model::Command>(QWidget *parent, const model::Session &session)> askFunction;

    // QMessageBox, QColorDialog and QFileDialog (Qt's own widget dialogs, not the
    // desktop's native ones, so that they look and answer to keys alike everywhere),
    // PointDialog, FunctionDialog, QInputDialog, the page beside the program, QDesktopServices::openUrl
    // and QCoreApplication::exit.
    static Platform desktop();
};

} // namespace app
