// splinepad-bake-icon SVG OUTDIR SIZE...
//
// Draws the program's icon from its SVG at each size given, with Qt SVG, and writes
// OUTDIR/splinepad-SIZE.argb for each: the SIZE × SIZE pixels, row after row, as
// QImage::Format_ARGB32 holds them (straight, not premultiplied, alpha; one 32-bit word a
// pixel in the byte order of the machine the program is built for, which runs this tool
// or emulates it). The build embeds the files in the program, which hands them to the
// window system as they are: no Qt SVG, no decoding at start-up. The pixels are those
// QSvgRenderer draws on a transparent premultiplied-ARGB pixmap, made straight.

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fputs("usage: splinepad-bake-icon SVG OUTDIR SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "splinepad-bake-icon: %s is not a valid SVG\n", argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "splinepad-bake-icon: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        const QString path = QStringLiteral("%1/splinepad-%2.argb").arg(outDir).arg(size);
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly)
            || out.write(reinterpret_cast<const char *>(straight.constBits()), straight.sizeInBytes()) < 0
            || !out.commit()) {
            std::fprintf(stderr, "splinepad-bake-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
