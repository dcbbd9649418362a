/*
 * Renders the shared help sections as HTML, one heading and one two-column table per section, with
 * key names spelled the platform's way.
 */
#include "helptext.h"

#include "keys.h"

#include "ui/help.h"

#include <QStringList>

namespace app {

QString keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

QString helpText()
{
    QString html;
    for (const ui::HelpSection &section : ui::desktopHelp()) {
        html += QStringLiteral("<p><b>%1</b>").arg(QString::fromStdString(section.title).toHtmlEscaped());
        if (!section.note.empty())
            html += QLatin1Char(' ') + QString::fromStdString(section.note).toHtmlEscaped();
        html += QStringLiteral("</p><table cellspacing=\"4\">");
        for (const ui::HelpRow &row : section.rows) {
            // The row's own wording stands only when it lists no keys; otherwise the key names,
            // joined by commas, replace it.
            QString how = QString::fromStdString(row.how);
            if (!row.keys.empty()) {
                QStringList keyList;
                for (const std::string_view key : row.keys)
                    keyList += keyText(keys::sequence(key));
                how = keyList.join(QStringLiteral(", "));
            }
            // Escaping comes after the joining, so a key such as < shows as a character and does
            // not open a tag.
            html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                        .arg(how.toHtmlEscaped(), QString::fromStdString(row.what).toHtmlEscaped());
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

} // namespace app
