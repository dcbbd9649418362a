// splinepad-render [SCRIPT] -o OUT.png [--overlays LIST] [--report FILE.json]; --help, --version
//
// Replays a script (see script.h) on the program's own model with no display, prints
// every message the GUI would show in a message box on stderr, one line each, and writes
// the 500 × 500 surface to OUT as an 8-bit RGB PNG: the surface alone, or with the
// comparison curves of --overlays painted over it (OverlayPainter). --report writes the
// numbers behind the last Draw as JSON (SplineReport). Both files are written as
// OutputFile says: "-" is stdout, a device or FIFO is written through, a regular file is
// replaced once it is complete.
//
// Lines on stderr that start with "splinepad-render: " are the program's own errors and
// diagnostics; every other line is one of the script's messages.
//
// Exit status: see cli/run.h. A closed or broken stderr loses the messages, not the image,
// and does not change the status.
//
// main only claims the standard streams and sets up Qt; render::run gives the rest to
// cli::run, with the program's streams, files and image.

#include "run.h"
#include "standardstreams.h"

#include "shell/runtimedirectory.h"
#include "shell/version.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Qt's own diagnostics (a font or image plugin that fails, say) carry the
// program's prefix, so that they cannot be taken for the messages of the script.
void printQtDiagnostic(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString prefixed = QLatin1StringView(render::ProgramName) + QStringLiteral(": Qt: ") + line;
    std::fputs(prefixed.toUtf8().append('\n').constData(), stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything opens a file: see StandardStreams.
    const render::StandardStreams streams = render::StandardStreams::claim();
    // The pixels must not depend on a display, nor on which platform one would pick.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printQtDiagnostic);
    shell::provideRuntimeDirectory();
    // Qt sees the program's name alone: its own options for a display (-platform,
    // -reverse, ...) do not apply to a program that never opens one, and would otherwise
    // be taken from the command line before the renderer reads it.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QGuiApplication::setApplicationName(QLatin1StringView(render::ProgramName));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(shell::Version));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return render::run(arguments, streams);
}
