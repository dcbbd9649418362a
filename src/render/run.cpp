#include "run.h"

#include "outputfile.h"

#include "cli/optionvalues.h"
#include "cli/replay.h"
#include "cli/usage.h"
#include "model/session.h"
#include "model/splineformula.h"
#include "model/splinereport.h"
#include "qtplot/overlaypainter.h"
#include "qtplot/surfaceimage.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace render {
namespace {

// Where the messages and errors of one run go: the error stream, one line each.
class Diagnostics
{
public:
    explicit Diagnostics(int fd) : m_fd(fd) {}

    // A closed or broken stream loses the line; that changes nothing else.
    void line(const QString &text) const { StandardStreams::writeAll(m_fd, text.toUtf8().append('\n')); }

    void error(const QString &text) const { line(QString::fromStdString(cli::error(text.toStdString()))); }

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
        say.error(QString::fromStdString(cli::say::cannotRead(path.toStdString(), file.errorString().toStdString())));
        return std::nullopt;
    }
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        say.error(QString::fromStdString(cli::say::cannotRead(path.toStdString(), file.errorString().toStdString())));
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

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An option of the shared table as Qt's parser takes it.
QCommandLineOption option(const cli::Option &option, const QString &description)
{
    QStringList names;
    if (!option.shortName.empty())
        names << fromStd(option.shortName);
    names << fromStd(option.longName);
    return QCommandLineOption(names, description, fromStd(option.valueName));
}

// An option of the shared table with the table's help line.
QCommandLineOption option(const cli::Option &entry)
{
    return option(entry, fromStd(entry.description));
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
    namespace says = cli::say;

    QCommandLineParser parser;
    parser.setApplicationDescription(fromStd(cli::description()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(fromStd(cli::ScriptArgument), fromStd(cli::ScriptArgumentHelp),
                                 fromStd(cli::ScriptArgumentSyntax));
    const QCommandLineOption outputOption = option(cli::OutputOption);
    parser.addOption(outputOption);
    const QCommandLineOption overlaysOption = option(cli::OverlaysOption, fromStd(cli::overlaysOptionHelp()));
    parser.addOption(overlaysOption);
    const QCommandLineOption slopesOption = option(cli::SlopesOption);
    parser.addOption(slopesOption);
    const QCommandLineOption reportOption = option(cli::ReportOption);
    parser.addOption(reportOption);
    const QCommandLineOption formulaOption = option(cli::FormulaOption);
    parser.addOption(formulaOption);

    if (!parser.parse(arguments)) {
        say.error(fromStd(says::withHelpHint(parser.errorText().toStdString())));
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
        say.error(fromStd(says::onlyOneScript()));
        return ExitUsage;
    }
    if (!parser.isSet(outputOption) || parser.value(outputOption).isEmpty()) {
        say.error(fromStd(says::outputRequired()));
        return ExitUsage;
    }
    const QString scriptPath = positional.isEmpty() ? QStringLiteral("-") : positional.first();
    const QString outPath = parser.value(outputOption);
    plot::Overlays overlays;
    if (parser.isSet(overlaysOption)) {
        const std::optional<plot::Overlays> parsed = plot::Overlays::parse(parser.value(overlaysOption).toStdString());
        if (!parsed) {
            say.error(fromStd(says::badOverlays()));
            return ExitUsage;
        }
        overlays = *parsed;
    }
    if (parser.isSet(slopesOption)) {
        const std::optional<core::EndSlopes> slopes = cli::slopesValue(parser.value(slopesOption).toStdString());
        if (!slopes) {
            say.error(fromStd(says::badSlopes()));
            return ExitUsage;
        }
        overlays.settings.slopes = *slopes;
    }
    if (parser.isSet(reportOption) && parser.value(reportOption).isEmpty()) {
        say.error(fromStd(says::reportNeedsName()));
        return ExitUsage;
    }
    std::optional<model::SplineFormula::Format> formulaAs;
    if (parser.isSet(formulaOption)) {
        formulaAs = cli::formulaFormat(parser.value(formulaOption).toStdString());
        if (!formulaAs) {
            say.error(fromStd(says::badFormulaFile()));
            return ExitUsage;
        }
    }
    const OutputFile image(outPath, streams.output);
    const OutputFile report(parser.value(reportOption), streams.output);
    const OutputFile formula(parser.value(formulaOption), streams.output);
    for (const OutputFile *file : {&image, &report, &formula}) {
        if (!file->path().isEmpty() && file->isSameFileAs(scriptPath, streams.input)) {
            say.error(fromStd(says::outputIsScript(file->path().toStdString())));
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
    const QString where = scriptPath == QLatin1String("-") ? QStringLiteral("<stdin>") : scriptPath;
    cli::Replay replay;
    const auto line = [&say](const std::string &text) { say.line(QString::fromStdString(text)); };
    if (!replay.run(std::string_view(text->constData(), std::size_t(text->size())), where.toStdString(), line, line))
        return ExitUsage;
    const model::Session &session = replay.session();

    std::optional<model::SplineReport> numbers;
    if (parser.isSet(reportOption) || formulaAs)
        numbers = model::SplineReport::build(session, overlays.settings.slopes);
    // The formula is made before anything is written, so that a run without one writes nothing.
    std::optional<QByteArray> formulaText;
    if (formulaAs) {
        const model::SplineFormula f = model::SplineFormula::of(*numbers);
        if (!f.exists()) {
            say.error(fromStd(says::noFormula(f.problem())));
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
