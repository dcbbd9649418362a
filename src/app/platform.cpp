#include "platform.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QMessageBox>

namespace app {
namespace {

const QString MessageTitle = QStringLiteral("splinepad");

void showMessageBox(QWidget *parent, const model::Message &message)
{
    const QMessageBox::Icon icon =
        message.kind == model::Message::Kind::Error ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(icon, MessageTitle, message.text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<plot::Rgb> runColorDialog(QWidget *parent, plot::Rgb initial)
{
    QColorDialog dialog(QColor(initial.r, initial.g, initial.b), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return plot::Rgb{std::uint8_t(chosen.red()), std::uint8_t(chosen.green()), std::uint8_t(chosen.blue())};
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
    return Platform{showMessageBox, runColorDialog, exitEventLoop};
}

} // namespace app
