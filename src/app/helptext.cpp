#include "helptext.h"

#include "exploreplot.h"
#include "formlayout.h"

#include <QAction>
#include <QStringList>

namespace app {
namespace {

// "&Open..." as the help lists it: "Open".
QString plainText(QString text)
{
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

} // namespace

QString keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

QString helpText(const QList<std::pair<QString, QKeySequence>> &buttonKeys, const QList<QAction *> &menu,
                 const QAction &showPanel)
{
    QString rows;
    const auto row = [&rows](const QString &what, const QString &how) {
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(how.toHtmlEscaped(), what.toHtmlEscaped());
    };
    QString html = QStringLiteral("<p><b>Mouse</b></p><table cellspacing=\"4\">");
    const QString drawing = QString::fromUtf8(form::Draw2DTitle);
    const QString panel = QString::fromUtf8(form::Control_PanelTitle);
    row(QStringLiteral("Set a point (a green cross)"), QStringLiteral("Any button on the %1 window").arg(drawing));
    row(QStringLiteral("Run a command"), QStringLiteral("%1, %2, %3, %4 on the %5")
                                             .arg(QString::fromUtf8(form::Button2Caption), QString::fromUtf8(form::Button1Caption),
                                                  QString::fromUtf8(form::Button4Caption), QString::fromUtf8(form::Button3Caption),
                                                  panel));
    row(QStringLiteral("Open the menu"), QStringLiteral("Right-click on the %1").arg(panel));
    row(QStringLiteral("Open a session file"), QStringLiteral("Drop it on either window"));
    html += rows + QStringLiteral("</table><p><b>Keys</b> (in either window)</p><table cellspacing=\"4\">");
    rows.clear();
    for (const auto &[button, key] : buttonKeys)
        row(button, keyText(key));
    row(QStringLiteral("Press the focused button"), QStringLiteral("Return, Enter or Space"));
    row(QStringLiteral("Move between the buttons"), QStringLiteral("Tab, Shift+Tab"));
    for (const QAction *a : menu) {
        QStringList keyList;
        for (const QKeySequence &k : a->shortcuts())
            keyList += keyText(k);
        if (!keyList.isEmpty())
            row(plainText(a->text()), keyList.join(QStringLiteral(", ")));
    }
    html += rows + QStringLiteral("</table><p><b>On the %1 window</b></p><table cellspacing=\"4\">").arg(drawing);
    rows.clear();
    row(showPanel.text() + QStringLiteral(" after it was closed"), keyText(showPanel.shortcut()));
    html += rows + QStringLiteral("</table><p><b>In the %1 window's Explore tab</b></p><table cellspacing=\"4\">")
                       .arg(QString::fromUtf8(form::DetailsTitle));
    rows.clear();
    row(QStringLiteral("Move a point"), QStringLiteral("Drag it with the mouse, a pen or a finger"));
    row(QStringLiteral("Go from point to point"), QStringLiteral("Tab, Shift+Tab"));
    row(QStringLiteral("Move the point %1 pixel, %2 pixels").arg(ExplorePlot::ArrowStep).arg(ExplorePlot::ShiftArrowStep),
        QStringLiteral("Arrow keys, Shift+arrow keys"));
    html += rows + QStringLiteral("</table>");
    return html;
}

} // namespace app
