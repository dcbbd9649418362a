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
// Exit status: 0 when the script ran to its end (faults included); 1 when the script
// cannot be read or the image cannot be written; 2 for a usage error, that is a bad
// command line, a malformed script or an output that is the script itself, in which case
// no image is written. A closed or broken stderr loses the messages, not the image, and
// does not change the status.

#include "outputfile.h"
#include "standardstreams.h"

#include "script/script.h"
#include "script/scriptplayer.h"

#include "model/session.h"
#include "model/splinereport.h"
#include "plot/overlaypainter.h"
#include "shell/runtimedirectory.h"
#include "shell/version.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int ExitIoError = 1;
constexpr int ExitUsage = 2;
const char ProgramName[] = "splinepad-render";

void printLine(const QString &text)
{
    std::fputs(text.toUtf8().append('\n').constData(), stderr);
}

void printError(const QString &text)
{
    printLine(QLatin1StringView(ProgramName) + QStringLiteral(": ") + text);
}

// Qt's own diagnostics (a font or image plugin that fails, say) carry the
// program's prefix, so that they cannot be taken for the messages of the script.
void printQtDiagnostic(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QString line = text;
    printError(QStringLiteral("Qt: ") + line.replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

// The script's bytes from a file, or from stdin for "-"; nullopt (after a message) when
// it cannot be read.
std::optional<QByteArray> readScript(const QString &path)
{
    QFile file;
    bool opened = false;
    if (path == QLatin1String("-"))
        opened = file.open(stdin, QIODevice::ReadOnly);
    else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return text;
}

// Writes the bytes to the file, or says why it cannot.
bool writeFile(const render::OutputFile &file, const QByteArray &bytes)
{
    if (const std::optional<QString> error = file.write(bytes)) {
        printError(*error);
        return false;
    }
    return true;
}

// The surface with the overlays painted over it, as the drawing window shows them.
QImage withOverlays(const model::Session &session, plot::Overlays overlays)
{
    QImage image = session.Draw2D().surface().convertToFormat(QImage::Format_RGB32);
    const core::TCurve &P = session.Points();
    QPainter painter(&image);
    plot::OverlayPainter::paint(painter, session.Draw2D().viewport(), image.size(),
                                {P.begin(), P.begin() + session.PointCount()}, overlays);
    return image;
}

// The image as an 8-bit RGB PNG.
QByteArray encodePng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    return png;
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
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QLatin1StringView(ProgramName));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(shell::Version));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Replays a splinepad script with no display and writes the 500x500 surface as a PNG.\n"
        "Script commands, one a line ('#' starts a comment):\n"
        "  click X Y [left|right|middle]   mouse press at column X, row Y (0..499)\n"
        "  point X Y                       a point at world coordinates X, Y (decimals)\n"
        "  draw                            the Draw button\n"
        "  clear                           the Clear button\n"
        "  color R G B                     Curve Color, accepted with R G B (0..255)\n"
        "  color cancel                    Curve Color, cancelled\n"
        "--overlays draws comparison curves through the points over the image: any of\n"
        "exact (the exact natural spline), polynomial (the interpolating polynomial) and\n"
        "linear (the broken line), separated by commas. --report writes the numbers behind\n"
        "the script's last Draw as JSON.\n"
        "Messages go to stderr, one a line. Exit status: 0 when the script ran to its end,\n"
        "1 when the script cannot be read or the image not written, 2 for a usage error\n"
        "(bad arguments or a malformed script; no image is written)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("SCRIPT"),
                                 QStringLiteral("The script to replay; standard input when absent or \"-\"."),
                                 QStringLiteral("[SCRIPT]"));
    const QCommandLineOption outputOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("Write the image to <OUT.png> (required; \"-\" for standard output)."),
                                          QStringLiteral("OUT.png"));
    parser.addOption(outputOption);
    const QCommandLineOption overlaysOption(
        QStringLiteral("overlays"),
        QStringLiteral("Draw the comparison curves in <LIST> over the image: exact,polynomial,linear."),
        QStringLiteral("LIST"));
    parser.addOption(overlaysOption);
    const QCommandLineOption reportOption(
        QStringLiteral("report"), QStringLiteral("Write the numbers behind the last Draw to <FILE.json>."),
        QStringLiteral("FILE.json"));
    parser.addOption(reportOption);

    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText() + QStringLiteral(" (try --help)"));
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        printError(QStringLiteral("only one SCRIPT may be given (try --help)"));
        return ExitUsage;
    }
    if (!parser.isSet(outputOption) || parser.value(outputOption).isEmpty()) {
        printError(QStringLiteral("the output image is required: -o OUT.png (try --help)"));
        return ExitUsage;
    }
    const QString scriptPath = positional.isEmpty() ? QStringLiteral("-") : positional.first();
    const QString outPath = parser.value(outputOption);
    plot::Overlays overlays;
    if (parser.isSet(overlaysOption)) {
        const std::optional<plot::Overlays> parsed = plot::Overlays::parse(parser.value(overlaysOption));
        if (!parsed) {
            printError(QStringLiteral("--overlays takes a comma-separated list of %1, each at most once (try --help)")
                           .arg(plot::Overlays::names().join(QStringLiteral(", "))));
            return ExitUsage;
        }
        overlays = *parsed;
    }
    if (parser.isSet(reportOption) && parser.value(reportOption).isEmpty()) {
        printError(QStringLiteral("--report needs a file name (try --help)"));
        return ExitUsage;
    }
    const render::OutputFile image(outPath);
    const render::OutputFile report(parser.value(reportOption));
    for (const render::OutputFile *file : {&image, &report}) {
        if (!file->path().isEmpty() && file->isSameFileAs(scriptPath)) {
            printError(QStringLiteral("the output %1 is the script itself; choose another").arg(file->path()));
            return ExitUsage;
        }
    }
    if (const std::optional<QString> closed = streams.closedStreamError(scriptPath, outPath)) {
        printError(*closed);
        return ExitIoError;
    }

    const std::optional<QByteArray> text = readScript(scriptPath);
    if (!text)
        return ExitIoError;
    const script::Script script = script::parseScript(*text);
    if (!script.ok()) {
        const QString where = scriptPath == QLatin1String("-") ? QStringLiteral("<stdin>") : scriptPath;
        printError(where + QStringLiteral(", ") + script.error->toString());
        return ExitUsage;
    }

    model::Session session;
    script::ScriptPlayer player(session, [](const script::Command &, const model::Message &message) {
        printLine(message.text);
    });
    player.play(script.commands);

    if (parser.isSet(reportOption) && !writeFile(report, model::SplineReport::build(session).toJson()))
        return ExitIoError;
    const QImage shown = overlays.any() ? withOverlays(session, overlays) : session.Draw2D().surface();
    return writeFile(image, encodePng(shown)) ? 0 : ExitIoError;
}
