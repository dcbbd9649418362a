/*
 * Converts the surface to plain RGB and writes it as a PNG, collecting the reason from whichever
 * step failed.
 */
#include "imageexport.h"

#include "uitext.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace app {

QImage exportedImage(const QImage &surface)
{
    return surface.convertToFormat(QImage::Format_RGB888);
}

std::optional<QString> exportPng(const QImage &surface, const QString &path)
{
    QSaveFile file(path);
    QString why;
    if (file.open(QIODevice::WriteOnly)) {
        QImageWriter writer(&file, "png");
        if (writer.write(exportedImage(surface))) {
            // The target is replaced only here, so a failure up to this point leaves an existing
            // file as it was.
            if (file.commit())
                return std::nullopt;
            why = file.errorString();
        } else {
            why = writer.errorString();
        }
    } else {
        why = file.errorString();
    }
    file.cancelWriting();
    return uiText(texts::Id::CannotExport, {{"path", path.toStdString()}, {"reason", why.toStdString()}});
}

} // namespace app
