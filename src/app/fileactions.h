#pragma once

#include "platform.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

class QWidget;

namespace model {
class CommandLog;
}

namespace app {

// The control panel's file commands on the command log: a session opened from or saved
// to a script file (script/sessionfile.h), the surface exported as a PNG or copied to
// the clipboard, the session as a link (script/link.h) copied or opened. Dialogs and
// messages open over the given window, through the platform.
// Opening replays the file quietly from a fresh start-up; a file that cannot be opened
// or written is reported and leaves the session and its path as they were. The log
// remembers the path last opened or saved, which Save reuses and the dialogs start from.
class FileActions
{
public:
    FileActions(model::CommandLog &log, const Platform &platform, QWidget *window);

    // The session file the session was last opened from or saved to, if any.
    QString sessionPath() const;

    // Asks for a session file to open: its path, or an empty string if cancelled.
    QString chooseSessionToOpen() const;
    // Opens the session file at path; false (after a message) if it cannot be opened.
    bool openFile(const QString &path);
    // Saves to the session's file, or asks for one if it has none yet.
    void save();
    void saveAs();
    void exportImage() const;
    void copyImage() const;

    // The session as a link to the page's address (asked for first while none is set)
    // on the clipboard; past the length mail programs keep, or too long to open, Save is
    // offered instead.
    void copyLink();
    // Opens a session link as Open opens a file, but with no file (Save asks for one);
    // false (after a message) if it cannot be opened.
    bool openLink(const QString &link);
    // Opens the link on the clipboard; false (after a message) if there is none or it
    // cannot be opened.
    bool pasteLink();
    // Asks for the address of the page the links open in, kept in the settings, starting
    // from the installed page until one is set; false if cancelled.
    bool chooseLinkPage();
    // Opens the installed web page in the browser with the session as its link, through
    // a page in a private temporary folder that forwards to it (a file: address given to
    // xdg-open loses its fragment); says so where the page is not installed.
    void openInBrowser();

private:
    bool saveTo(const QString &path);
    // Whether a link may be handed on: one too long to open offers Save instead, and
    // with warnLong one longer than mail programs keep asks first.
    bool linkFits(const std::string &link, bool warnLong);

    model::CommandLog &m_log;
    const Platform &m_platform;
    QWidget *m_window;
    // The forwarding pages of Open in Browser, removed when the program ends.
    std::unique_ptr<QTemporaryDir> m_forwards;
    int m_forwardCount = 0;
};

} // namespace app
