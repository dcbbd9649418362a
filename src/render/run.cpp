#include "run.h"

#include "outputfile.h"

#include "model/commandplayer.h"
#include "model/numbertext.h"
#include "model/session.h"
#include "model/splineformula.h"
#include "model/splinereport.h"
#include "qtplot/overlaypainter.h"
#include "qtplot/surfaceimage.h"
#include "script/script.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace render {
namespace {

// Where the messages and errors of one run go: the error stream, one line each.
class Diagnostics
{
public:
    explicit Diagnostics(int fd) : m_fd(fd) {}

    // A closed or broken stream loses the line; that changes nothing else.
    void line(const QString &text) const { StandardStreams::writeAll(m_fd, text.toUtf8().append('\n')); }

    void error(const QString &text) const { line(QLatin1StringView(ProgramName) + QStringLiteral(": ") + text); }

private:
    int m_fd;
};

// The script's bytes from a file, or from the standard input for "-"; nullopt (after a
// message) when it cannot be read.
std::optional<QByteArray> readScript(const QString &path, const StandardStreams &streams, const Diagnostics &say)
{
    QFile file;
    bool opened = false;
    if (path == QLatin1String("-"))
        opened = file.open(streams.input, QIODevice::ReadOnly);
    else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        say.error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        say.error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return text;
}

// Writes the bytes to the file, or says why it cannot.
bool writeFile(const OutputFile &file, const QByteArray &bytes, const Diagnostics &say)
{
    if (const std::optional<QString> error = file.write(bytes)) {
        say.error(*error);
        return false;
    }
    return true;
}

// The surface with the overlays painted over it, as the drawing window shows them.
QImage withOverlays(const model::Session &session, plot::Overlays overlays)
{
    QImage image = qtplot::surfaceImage(session.Draw2D().surface()).convertToFormat(QImage::Format_RGB32);
    const core::TCurve &P = session.Points();
    QPainter painter(&image);
    qtplot::OverlayPainter::paint(painter, session.Draw2D().viewport(), image.size(),
                                  {P.begin(), P.begin() + session.PointCount()}, overlays);
    return image;
}

// The text broken into lines at spaces, each as long as fits in width columns.
QString wrapped(const QString &text, qsizetype width)
{
    QString out;
    qsizetype lineLength = 0;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            out += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            out += QLatin1Char(' ');
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
    }
    return out;
}

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// What --help says of --overlays and --report, the overlays from their table: "any of
// exact (the exact natural spline), …, polynomial (…) and linear (…)".
QString overlaysHelp()
{
    QString list;
    for (std::size_t row = 0; row < plot::OverlayCount; ++row) {
        if (row > 0)
            list += row + 1 == plot::OverlayCount ? QStringLiteral(" and ") : QStringLiteral(", ");
        list += latin1(plot::OverlayTable[row].name) + QStringLiteral(" (")
            + latin1(plot::OverlayTable[row].description) + QLatin1Char(')');
    }
    constexpr qsizetype HelpWidth = 81; // the help's widest line, as it has always been
    return wrapped(QStringLiteral("--overlays draws comparison curves through the points over the image: any of ")
                       + list
                       + QStringLiteral(", separated by commas. --report writes the numbers behind the script's "
                                        "last Draw as JSON."),
                   HelpWidth)
        + QLatin1Char('\n');
}

// The clamped spline's end slopes from "A,B": two finite numbers, as a script's are read;
// nullopt for anything else.
std::optional<core::EndSlopes> parseSlopes(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(','));
    if (words.size() != 2)
        return std::nullopt;
    double values[2];
    for (int k = 0; k < 2; ++k) {
        const model::NumberRead read = model::readNumber(words[k].toStdString());
        if (read.status != model::NumberRead::Status::Ok || !std::isfinite(read.value))
            return std::nullopt;
        values[k] = read.value;
    }
    return core::EndSlopes{values[0], values[1]};
}

// The format of --formula's file, by the name's ending ("-" is standard output, as text);
// nullopt for another ending.
std::optional<model::SplineFormula::Format> formulaFormat(const QString &path)
{
    using Format = model::SplineFormula::Format;
    if (path == QLatin1String("-") || path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return Format::Text;
    if (path.endsWith(QLatin1String(".tex"), Qt::CaseInsensitive))
        return Format::Latex;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return Format::Csv;
    return std::nullopt;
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

int run(const QStringList &arguments, const StandardStreams &streams)
{
    const Diagnostics say(streams.error);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Replays a splinepad script with no display and writes the 500x500 surface as a PNG.\n"
                       "Script commands, one a line ('#' starts a comment):\n")
        + QString::fromStdString(script::grammarHelp())
        + overlaysHelp()
        + QStringLiteral("Messages go to stderr, one a line. Exit status: 0 when the script ran to its end,\n"
                         "1 when the script cannot be read, a file not written or --formula finds no\n"
                         "spline (nothing is written then), 2 for a usage error\n"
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
    QStringList overlayNames;
    for (const std::string_view name : plot::Overlays::names())
        overlayNames << latin1(name);
    const QCommandLineOption overlaysOption(
        QStringLiteral("overlays"),
        QStringLiteral("Draw the comparison curves in <LIST> over the image: %1.").arg(overlayNames.join(QLatin1Char(','))),
        QStringLiteral("LIST"));
    parser.addOption(overlaysOption);
    const QCommandLineOption slopesOption(
        QStringLiteral("slopes"),
        QStringLiteral("The end slopes s'(x0) = A and s'(xn) = B of the clamped spline (default 0,0)."),
        QStringLiteral("A,B"));
    parser.addOption(slopesOption);
    const QCommandLineOption reportOption(
        QStringLiteral("report"), QStringLiteral("Write the numbers behind the last Draw to <FILE.json>."),
        QStringLiteral("FILE.json"));
    parser.addOption(reportOption);
    const QCommandLineOption formulaOption(
        QStringLiteral("formula"),
        QStringLiteral("Write the last Draw's spline as a formula to <FILE>: text (.txt, or \"-\" for standard "
                       "output), LaTeX (.tex) or CSV (.csv)."),
        QStringLiteral("FILE"));
    parser.addOption(formulaOption);

    if (!parser.parse(arguments)) {
        say.error(parser.errorText() + QStringLiteral(" (try --help)"));
        return ExitUsage;
    }
    // What QCommandLineParser's showHelp() and showVersion() print, without their exit().
    // --help-all, which the help lists, gives the same text: Qt's own options for a
    // display do not apply to a program that never opens one.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        StandardStreams::writeAll(streams.output, parser.helpText().toLocal8Bit());
        return ExitSuccess;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        StandardStreams::writeAll(streams.output, (QCoreApplication::applicationName() + QLatin1Char(' ')
                                                   + QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                                                      .toLocal8Bit());
        return ExitSuccess;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        say.error(QStringLiteral("only one SCRIPT may be given (try --help)"));
        return ExitUsage;
    }
    if (!parser.isSet(outputOption) || parser.value(outputOption).isEmpty()) {
        say.error(QStringLiteral("the output image is required: -o OUT.png (try --help)"));
        return ExitUsage;
    }
    const QString scriptPath = positional.isEmpty() ? QStringLiteral("-") : positional.first();
    const QString outPath = parser.value(outputOption);
    plot::Overlays overlays;
    if (parser.isSet(overlaysOption)) {
        const std::optional<plot::Overlays> parsed = plot::Overlays::parse(parser.value(overlaysOption).toStdString());
        if (!parsed) {
            say.error(QStringLiteral("--overlays takes a comma-separated list of %1, each at most once (try --help)")
                          .arg(overlayNames.join(QStringLiteral(", "))));
            return ExitUsage;
        }
        overlays = *parsed;
    }
    if (parser.isSet(slopesOption)) {
        const std::optional<core::EndSlopes> slopes = parseSlopes(parser.value(slopesOption));
        if (!slopes) {
            say.error(QStringLiteral("--slopes takes two finite numbers separated by a comma, such as 0,-1.5 (try --help)"));
            return ExitUsage;
        }
        overlays.settings.slopes = *slopes;
    }
    if (parser.isSet(reportOption) && parser.value(reportOption).isEmpty()) {
        say.error(QStringLiteral("--report needs a file name (try --help)"));
        return ExitUsage;
    }
    std::optional<model::SplineFormula::Format> formulaAs;
    if (parser.isSet(formulaOption)) {
        formulaAs = formulaFormat(parser.value(formulaOption));
        if (!formulaAs) {
            say.error(QStringLiteral("--formula takes a file name ending in .txt, .tex or .csv, or \"-\" (try --help)"));
            return ExitUsage;
        }
    }
    const OutputFile image(outPath, streams.output);
    const OutputFile report(parser.value(reportOption), streams.output);
    const OutputFile formula(parser.value(formulaOption), streams.output);
    for (const OutputFile *file : {&image, &report, &formula}) {
        if (!file->path().isEmpty() && file->isSameFileAs(scriptPath, streams.input)) {
            say.error(QStringLiteral("the output %1 is the script itself; choose another").arg(file->path()));
            return ExitUsage;
        }
    }
    if (const std::optional<QString> closed = streams.closedStreamError(scriptPath, outPath)) {
        say.error(*closed);
        return ExitIoError;
    }

    const std::optional<QByteArray> text = readScript(scriptPath, streams, say);
    if (!text)
        return ExitIoError;
    const script::Script script = script::parseScript(std::string_view(text->constData(), std::size_t(text->size())));
    if (!script.ok()) {
        const QString where = scriptPath == QLatin1String("-") ? QStringLiteral("<stdin>") : scriptPath;
        say.error(where + QStringLiteral(", ") + QString::fromStdString(script.error->toString()));
        return ExitUsage;
    }

    model::Session session;
    model::CommandPlayer player(session, [&say](const script::Command &, const model::Message &message) {
        say.line(QString::fromStdString(message.text));
    });
    player.play(script.commands);

    std::optional<model::SplineReport> numbers;
    if (parser.isSet(reportOption) || formulaAs)
        numbers = model::SplineReport::build(session, overlays.settings.slopes);
    // The formula is made before anything is written, so that a run without one writes nothing.
    std::optional<QByteArray> formulaText;
    if (formulaAs) {
        const model::SplineFormula f = model::SplineFormula::of(*numbers);
        if (!f.exists()) {
            say.error(QStringLiteral("--formula: ") + QString::fromStdString(f.problem()));
            return ExitIoError;
        }
        formulaText = QByteArray::fromStdString(f.format(*formulaAs));
    }
    if (parser.isSet(reportOption) && !writeFile(report, QByteArray::fromStdString(numbers->toJson()), say))
        return ExitIoError;
    if (formulaText && !writeFile(formula, *formulaText, say))
        return ExitIoError;
    const QImage shown = overlays.any() ? withOverlays(session, overlays) : qtplot::surfaceImage(session.Draw2D().surface());
    return writeFile(image, encodePng(shown), say) ? ExitSuccess : ExitIoError;
}

} // namespace render
