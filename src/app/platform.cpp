/*
 * Supplies the desktop's versions of what the program asks of its surroundings: modal dialogs, the
 * browser, the installed page and leaving the event loop. Each dialog function builds its dialog
 * on the stack, waits in exec() and turns the outcome into a plain value, with a cancelled dialog
 * giving nullopt, an empty string or the question's escape answer. AfterDialog puts the focus back
 * and releases memory after each of them. Platform::desktop hands these functions out, and callers
 * reach them only through it.
 */
#include "platform.h"

#include "functiondialog.h"
#include "pointdialog.h"
#include "uitext.h"
#include "unusedmemory.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace app {
namespace {

// Declared before a dialog, so that it runs once the dialog is gone: the focus goes back
// to the widget that had it (the button or the surface that asked; Qt would give it to
// the dialog's parent window), and the memory the dialog used is released.
class AfterDialog
{
public:
    // Noted at construction, while the asking widget still has the focus and before the dialog
    // takes it.
    AfterDialog() : m_focus(QApplication::focusWidget()) {}
    AfterDialog(const AfterDialog &) = delete;
    AfterDialog &operator=(const AfterDialog &) = delete;
    ~AfterDialog()
    {
        // The widget may have been destroyed, hidden or disabled while the dialog ran; the
        // QPointer is null in the first case, and in each of them the focus is left alone.
        if (m_focus && m_focus->isVisible() && m_focus->isEnabled()) {
            // The window is activated first, because a widget has keyboard focus only while its
            // window is the active one.
            m_focus->activateWindow();
            m_focus->setFocus(Qt::OtherFocusReason);
        }
        releaseUnusedMemory();
    }

private:
    QPointer<QWidget> m_focus;
};

void showMessageBox(QWidget *parent, const model::Message &message)
{
    const QMessageBox::Icon icon =
        message.kind == model::Message::Kind::Error ? QMessageBox::Critical : QMessageBox::Information;
    const AfterDialog after;
    QMessageBox box(icon, uiText(texts::Id::MessageTitle), QString::fromStdString(message.text()), QMessageBox::Ok,
                    parent);
    box.exec();
}

std::optional<plot::Rgb> runColorDialog(QWidget *parent, plot::Rgb initial)
{
    const AfterDialog after;
    QColorDialog dialog(QColor(initial.r, initial.g, initial.b), parent);
    // Qt's own dialog takes its words from the translations that installQtTranslations loads.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    // QColor gives each channel as 0 to 255, so the casts lose nothing; the alpha channel is
    // dropped.
    return plot::Rgb{std::uint8_t(chosen.red()), std::uint8_t(chosen.green()), std::uint8_t(chosen.blue())};
}

QString runFileDialog(QWidget *parent, const FileRequest &request)
{
    const AfterDialog after;
    QFileDialog dialog(parent, request.title, request.suggested, request.nameFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (request.mode == FileRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Saving must accept a name that doesn't exist yet, while opening insists on an existing
        // file.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Added to a name typed without a suffix: with the suffix "txt", "curve" comes back as
    // "curve.txt".
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

std::optional<QPointF> runPointDialog(QWidget *parent)
{
    const AfterDialog after;
    PointDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.point();
}

std::optional<model::Command> runFunctionDialog(QWidget *parent, const model::Session &session)
{
    const AfterDialog after;
    FunctionDialog dialog(session, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.command();
}

void showHelpBox(QWidget *parent, const QString &html)
{
    const AfterDialog after;
    QMessageBox box(QMessageBox::NoIcon, uiText(texts::Id::HelpTitle), html, QMessageBox::Ok, parent);
    // Stated outright, since Qt would otherwise guess from the text whether it is HTML.
    box.setTextFormat(Qt::RichText);
    box.exec();
}

int askQuestion(QWidget *parent, const Question &question)
{
    const AfterDialog after;
    QMessageBox box(QMessageBox::Question, uiText(texts::Id::MessageTitle), question.text, QMessageBox::NoButton,
                    parent);
    QList<QPushButton *> buttons;
    for (int i = 0; i < question.answers.size(); ++i) {
        // Roles steer where the desktop's style places the buttons. Three answers with escape 2
        // become accept, destructive and reject; answer 0 is the accept button even if escape
        // names it too.
        const QMessageBox::ButtonRole role = i == 0                   ? QMessageBox::AcceptRole
                                             : i == question.escape ? QMessageBox::RejectRole
                                                                    : QMessageBox::DestructiveRole;
        buttons.append(box.addButton(question.answers[i], role));
    }
    box.setDefaultButton(buttons.value(0));
    // value() gives a null pointer for an index outside the list, where operator[] would be
    // invalid.
    box.setEscapeButton(buttons.value(question.escape));
    box.exec();
    // The answer is looked up by button and not by screen position, as the style may reorder them.
    // A box closed without one of these buttons gives -1, which becomes the escape answer.
    const int given = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return given < 0 ? question.escape : given;
}

std::optional<QString> askForText(QWidget *parent, const TextRequest &request)
{
    const AfterDialog after;
    QInputDialog dialog(parent);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.label);
    dialog.setTextValue(request.initial);
    // At least 480 wide, to leave room for long text: a hint of 300 is widened, one of 600 is
    // kept.
    dialog.resize(std::max(dialog.sizeHint().width(), 480), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// The page as installed beside the program: SPLINEPAD_PAGE_FROM_BINDIR is its path
// relative to the installed bin/ folder, so that the tree may be moved as a whole.
QString installedWebPage()
{
    const QFileInfo page(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(SPLINEPAD_PAGE_FROM_BINDIR)));
    // The canonical path has links and ".." steps resolved; an empty string tells the caller that
    // no page is installed there.
    return page.isFile() ? page.canonicalFilePath() : QString();
}

bool openInDesktopBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

// Leaves the event loop as soon as the running handler returns: no prompt, no further
// events, and main returns 0 through its ordinary path.
void exitEventLoop(int exitCode)
{
    QCoreApplication::exit(exitCode);
}

} // namespace

Platform Platform::desktop()
{
    // The functions are matched to Platform's members by position, so this order has to follow the
    // order of its declaration and not that of the definitions above.
    return Platform{showMessageBox, runColorDialog, exitEventLoop, runFileDialog, runPointDialog, showHelpBox,
                    askQuestion, askForText, installedWebPage, openInDesktopBrowser, runFunctionDialog};
}

} // namespace app
