// splinepad-bake-label-glyphs OUT.cpp
//
// Writes the plot layer's glyph table (src/plot/bakedlabelglyphs.cpp) from the label font
// as this machine's Qt draws it. The output is committed; run this after a change of Qt or
// of the label font, and tst_labelglyphs says whether the table still matches Qt.

#include "glyphbaker.h"

#include "shell/runtimedirectory.h"

#include <QSaveFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    shell::provideRuntimeDirectory();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: splinepad-bake-label-glyphs OUT.cpp\n", stderr);
        return 2;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(glyphbaker::bakedSource()) < 0 || !out.commit()) {
        std::fprintf(stderr, "splinepad-bake-label-glyphs: cannot write %s: %s\n", argv[1],
                     qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
