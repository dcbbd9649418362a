#pragma once

#include "model/message.h"
#include "plot/rgb.h"

#include <functional>
#include <optional>

class QWidget;

namespace app {

// What the windows ask of the desktop beyond drawing: a modal message box, the colour
// dialog and the end of the process. The control panel holds the one instance and the
// drawing window borrows it; tests hand in their own members, so that no test opens a
// modal dialog or ends the test runner.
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

    // QMessageBox, QColorDialog (Qt's own widget dialog, so that it looks and answers to
    // keys alike everywhere) and QCoreApplication::exit.
    static Platform desktop();
};

} // namespace app
