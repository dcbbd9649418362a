/*
 * Moves sessions between the command log and files, links, images and the browser, with dialogs
 * and messages going through the platform object. A session comes in from a script file or a link,
 * and both are read into a command list before m_log.restart replaces anything. Going out, files
 * and links are built from the log's commands, images from the session's drawn surface. The log's
 * path is shared state: while it is empty Save asks for a name, and the dialogs take their
 * starting place from it. A new link passes linkFits before it reaches the clipboard or the
 * browser.
 */
#include "fileactions.h"

#include "settings.h"

#include "imageexport.h"
#include "uitext.h"

#include "model/commandlog.h"
#include "qtplot/surfaceimage.h"
#include "script/linkdeflate.h"
#include "script/sessionfile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QUrl>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

const QString SessionSuffix = QStringLiteral("script");
const QString DefaultSessionName = QStringLiteral("session.script");
const QString DefaultImageName = QStringLiteral("splinepad.png");
// The page's address in the settings, and what the question about it starts from.
const QString LinkPageKey = QStringLiteral("links/page");
const QString DefaultLinkPage = QStringLiteral("https://example.org/splinepad.html");

// The model names files by the bytes the file system knows them by.
std::filesystem::path filePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

FileActions::FileActions(model::CommandLog &log, const Platform &platform, QWidget *window)
    : m_log(log), m_platform(platform), m_window(window)
{
}

QString FileActions::sessionPath() const
{
    // The inverse of filePath(). An empty path in the log comes out as an empty string, which the
    // other methods test to learn that the session has no file yet.
    return QFile::decodeName(QByteArray::fromStdString(m_log.path().string()));
}

QString FileActions::chooseSessionToOpen() const
{
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.title = uiText(texts::Id::OpenSessionTitle);
    request.nameFilter = uiText(texts::Id::SessionFilter);
    // Only the folder is offered here, whereas saveAs() offers the full path of the current file.
    request.suggested = sessionPath().isEmpty() ? QDir::currentPath() : QFileInfo(sessionPath()).absolutePath();
    return m_platform.chooseFile(m_window, request);
}

bool FileActions::openFile(const QString &path)
{
    std::string error;
    const std::optional<std::vector<script::Command>> commands = script::readSessionFile(filePath(path), error);
    if (!commands) {
        m_platform.showMessage(m_window, model::writtenError(error));
        return false;
    }
    m_log.restart(*commands, filePath(path));
    return true;
}

void FileActions::save()
{
    if (sessionPath().isEmpty())
        saveAs();
    else
        saveTo(sessionPath());
}

void FileActions::saveAs()
{
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.title = uiText(texts::Id::SaveSessionTitle);
    request.nameFilter = uiText(texts::Id::SessionFilter);
    request.defaultSuffix = SessionSuffix;
    request.suggested = sessionPath().isEmpty() ? QDir::current().filePath(DefaultSessionName) : sessionPath();
    const QString path = m_platform.chooseFile(m_window, request);
    if (!path.isEmpty())
        saveTo(path);
}

bool FileActions::saveTo(const QString &path)
{
    // A value here is the error text, so this branch runs on failure.
    if (const std::optional<std::string> error =
            script::writeSessionFile(filePath(path), script::sessionText(m_log.commands()))) {
        const model::Message saveElsewhere{
            model::Message::Kind::Error, texts::Id::SessionSaveElsewhere, {{"problem", *error}}};
        m_platform.showMessage(m_window, saveElsewhere);
        return false;
    }
    // Set only after the write succeeded, so a failed Save As leaves Save pointing at the earlier
    // file.
    m_log.setPath(filePath(path));
    return true;
}

// The image is named after the session file, beside it, when there is one.
void FileActions::exportImage() const
{
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.title = uiText(texts::Id::ExportImageTitle);
    request.nameFilter = uiText(texts::Id::ImageFilter);
    request.defaultSuffix = QStringLiteral("png");
    if (sessionPath().isEmpty()) {
        request.suggested = QDir::current().filePath(DefaultImageName);
    } else {
        const QFileInfo session(sessionPath());
        // completeBaseName() drops only the last suffix, so /tmp/a.b.script suggests /tmp/a.b.png.
        request.suggested = session.dir().filePath(session.completeBaseName() + QStringLiteral(".png"));
    }
    const QString path = m_platform.chooseFile(m_window, request);
    if (path.isEmpty())
        return;
    if (const std::optional<QString> error = exportPng(qtplot::surfaceImage(m_log.session().Draw2D().surface()), path))
        m_platform.showMessage(m_window, model::writtenError(error->toStdString()));
}

void FileActions::copyImage() const
{
    QGuiApplication::clipboard()->setImage(exportedImage(qtplot::surfaceImage(m_log.session().Draw2D().surface())));
}

bool FileActions::chooseLinkPage()
{
    // Until an address is set, the page installed on this computer is offered, if any.
    const QString installed = m_platform.installedPage();
    const QString offered = installed.isEmpty() ? DefaultLinkPage : QUrl::fromLocalFile(installed).toString(QUrl::FullyEncoded);
    const std::optional<QString> page = m_platform.askText(
        m_window, {uiText(texts::Id::LinkPageTitle), uiText(texts::Id::LinkPagePrompt),
                   settings().value(LinkPageKey, offered).toString()});
    // A cancelled or blank answer stores nothing. While the key is still missing, copyLink()
    // therefore asks again the next time.
    if (!page || page->trimmed().isEmpty())
        return false;
    settings().setValue(LinkPageKey, page->trimmed());
    return true;
}

bool FileActions::linkFits(const std::string &link, bool warnLong)
{
    // Counts the bytes after the first '#': for "a#bcd" that is 5 - 1 - 1 = 3. Without a '#',
    // find() gives npos and the unsigned arithmetic wraps round to the whole length, so such a
    // link is measured in full.
    const std::size_t fragment = link.size() - link.find('#') - 1;
    const bool tooLong = fragment > script::MaxLinkFragmentBytes;
    if (tooLong || (warnLong && link.size() > script::LinkWarnLength)) {
        const QString length = QString::number(link.size());
        const QString text = tooLong
            ? uiText(texts::Id::LinkTooLongToOpen, {{"length", length.toStdString()},
                                                   {"kilobytes", std::to_string(script::MaxLinkFragmentBytes / 1024)}})
            : uiText(texts::Id::LinkLong, {{"length", length.toStdString()}, {"limit", std::to_string(script::LinkWarnLength)}});
        const QString save = uiText(texts::Id::SaveLabel), copy = uiText(texts::Id::CopyLinkLabel);
        const QString cancel = uiText(texts::Id::PageCancel);
        // Save is answer 0 in both questions, but answer 1 is Cancel in the short one and Copy in
        // the long one. The last number is the position of Cancel in the list, so it has to move
        // when a button is added.
        const Question question = tooLong ? Question{text, {save, cancel}, 1} : Question{text, {save, copy, cancel}, 2};
        const int answer = m_platform.ask(m_window, question);
        // The local string named save hides the method, hence this->.
        if (answer == 0)
            this->save();
        // tooLong is tested first because answer 1 means Cancel there. Otherwise only Copy lets
        // the link through; after Save the caller stops too, since the file takes the link's
        // place.
        if (tooLong || answer != 1)
            return false;
    }
    return true;
}

void FileActions::copyLink()
{
    // Giving up on the address question ends the command with the clipboard unchanged.
    if (!settings().contains(LinkPageKey) && !chooseLinkPage())
        return;
    const std::string link = script::sessionLink(settings().value(LinkPageKey).toString().toStdString(), m_log.commands());
    if (linkFits(link, true))
        QGuiApplication::clipboard()->setText(QString::fromStdString(link));
}

void FileActions::openInBrowser()
{
    const QString page = m_platform.installedPage();
    if (page.isEmpty()) {
        m_platform.showMessage(m_window, model::Message{model::Message::Kind::Information, texts::Id::PageNotInstalled, {}});
        return;
    }
    // Built on the installed page, not on the address kept in the settings, which only copyLink()
    // uses.
    const std::string link =
        script::sessionLink(QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded).toStdString(), m_log.commands());
    // Without warnLong, only the limit on the fragment counts, as this link goes straight to the
    // browser and not into a mail.
    if (!linkFits(link, false))
        return;
    // The forwarding page replaces itself with the link. Fully encoded, the address holds
    // no quote, backslash or angle bracket, so it stands as it is in the script's string;
    // the attributes take it HTML-escaped all the same.
    const QString target = QString::fromStdString(link);
    const QString escaped = target.toHtmlEscaped();
    // Both values go into one arg() call, which fills the places in a single pass. Chained calls
    // would search the inserted link as well and could take a percent escape such as %20 in it for
    // a place marker.
    const QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>splinepad</title>\n"
        "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n"
        "<script>location.replace(\"%2\");</script></head>\n"
        "<body><a href=\"%1\">splinepad</a></body></html>\n").arg(escaped, target);
    if (!m_forwards)
        m_forwards = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("splinepad-XXXXXX")));
    // The counter gives each forwarding page its own name, open-1.html, then open-2.html, so a
    // second call does not overwrite a page the browser may still be loading.
    const QString forward = m_forwards->filePath(QStringLiteral("open-%1.html").arg(++m_forwardCount));
    QFile file(forward);
    // The tests run left to right, so nothing is opened in a folder that could not be made.
    // write() may only fill a buffer, and flush() brings out a full disk before the browser is
    // started.
    if (!m_forwards->isValid() || !file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.flush()) {
        m_platform.showMessage(m_window, model::writtenError(file.errorString().toStdString()));
        return;
    }
    file.close();
    if (!m_platform.openUrl(QUrl::fromLocalFile(forward)))
        m_platform.showMessage(m_window, model::Message{model::Message::Kind::Error, texts::Id::BrowserNotStarted,
                                                        {{"page", page.toStdString()}}});
}

bool FileActions::openLink(const QString &link)
{
    std::string error;
    const std::optional<std::vector<script::Command>> commands = script::readLink(link.toStdString(), error);
    if (!commands) {
        m_platform.showMessage(m_window, model::writtenError(error));
        return false;
    }
    // No path is passed, unlike in openFile(), so the session is not tied to a file.
    m_log.restart(*commands);
    return true;
}

bool FileActions::pasteLink()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Checked here so that ordinary clipboard text gets its own message; a link that fails to read
    // is reported by openLink().
    if (!script::isLink(text.toStdString())) {
        m_platform.showMessage(m_window, model::Message{model::Message::Kind::Information, texts::Id::LinkNotOnClipboard, {}});
        return false;
    }
    return openLink(text);
}

} // namespace app
