// splinepad-bake-icon SVG OUTDIR SIZE...
//
// Draws the program's icon from its SVG at each size given, with Qt SVG, and writes
// OUTDIR/splinepad-SIZE.png for each. The build runs it and embeds the pictures in the
// program, so that the program shows its window icon without loading Qt SVG at start-up.
// An icon drawn here has the pixels that QSvgRenderer gives on a transparent
// premultiplied-ARGB pixmap, which is what the window system is handed in the end.

#include <QImage>
#include <QPainter>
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
        const QString path = QStringLiteral("%1/splinepad-%2.png").arg(outDir).arg(size);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "splinepad-bake-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
