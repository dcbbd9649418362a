/*
 * Sorts what a drag carries into a local file or a session link, giving an empty string for a drop
 * that does not fit.
 */
#include "filedrop.h"

#include "script/link.h"

#include <QMimeData>
#include <QUrl>

namespace app {

QString droppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    return urls.first().toLocalFile();
}

QString droppedLink(const QMimeData *mime)
{
    if (!mime)
        return QString();
    QString text;
    if (mime->hasUrls()) {
        const QList<QUrl> urls = mime->urls();
        // Addresses take precedence over text: several of them, or a local file, end the search
        // even if the drag also has text.
        if (urls.size() != 1 || urls.first().isLocalFile())
            return QString();
        text = urls.first().toString(QUrl::FullyEncoded);
    } else if (mime->hasText()) {
        text = mime->text().trimmed();
    }
    return script::isLink(text.toStdString()) ? text : QString();
}

} // namespace app
