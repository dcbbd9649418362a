#include "appicon.h"

#include "firstpaint.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <utility>

namespace app {

QIcon appIcon()
{
    // The files are "splinepad-<size>.argb"; the window system is handed the sizes in the
    // order they are added, smallest first.
    const QDir pictures(QStringLiteral(":/splinepad/icons"));
    QList<std::pair<int, QString>> sides;
    for (const QString &name : pictures.entryList(QDir::Files))
        sides.append({name.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt(), name});
    std::sort(sides.begin(), sides.end());
    QIcon icon;
    for (const auto &[side, name] : std::as_const(sides)) {
        const QResource resource(pictures.filePath(name));
        const QByteArray pixels = resource.uncompressedData();
        if (side <= 0 || pixels.size() != qsizetype(side) * side * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), side, side, side * 4,
                           QImage::Format_ARGB32);
        // Stored uncompressed and 32-bit aligned, the pixels stay where they are, in the
        // program's read-only data; otherwise they are copied out.
        const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression
            && quintptr(pixels.constData()) % alignof(quint32) == 0;
        // Kept in straight ARGB, the form the window system takes: no window converts them
        // or holds a converted copy.
        icon.addPixmap(QPixmap::fromImage(inPlace ? image : image.copy(), Qt::NoFormatConversion));
    }
    return icon;
}

void setWindowIconAfterFirstPaint(std::initializer_list<QWidget *> windows)
{
    afterFirstPaint(windows, [] { QGuiApplication::setWindowIcon(appIcon()); });
}

} // namespace app
