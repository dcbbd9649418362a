/*
 * Connects cli::run to the native program: run converts the arguments to UTF-8 strings and
 * supplies a NativeHost, whose methods serve requests through StandardStreams, OutputFile, QFile
 * and Qt's image classes. An image is encoded to PNG bytes in memory and handed back; storing
 * bytes is a separate call to write. Failures to read or write a file travel back as text.
 */
#include "run.h"

#include "outputfile.h"

#include "cli/host.h"
#include "cli/run.h"
#include "model/session.h"
#include "qtplot/overlaypainter.h"
#include "qtplot/surfaceimage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace render {
namespace {

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The explicit size keeps zero bytes, which a PNG contains, from ending the data early.
QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The surface with the overlays painted over it, as the drawing window shows them.
QImage withOverlays(const model::Session &session, const plot::Overlays &overlays)
{
    // The conversion gives the image pixels of its own, so painting leaves the session's surface
    // unchanged.
    QImage image = qtplot::surfaceImage(session.Draw2D().surface()).convertToFormat(QImage::Format_RGB32);
    const core::TCurve &P = session.Points();
    QPainter painter(&image);
    qtplot::OverlayPainter::paint(painter, session.Draw2D().viewport(), image.size(),
                                  {P.begin(), P.begin() + session.PointCount()},
                                  model::withFunction(overlays, session));
    return image;
}

// The image as an 8-bit RGB PNG.
QByteArray encodePng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Converting to three channels here gives the same PNG layout for the bare surface and for the
    // 32-bit image with overlays.
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    return png;
}

// The native program's streams, files (OutputFile) and image (Qt's painter and PNG).
class NativeHost : public cli::Host
{
public:
    explicit NativeHost(const StandardStreams &streams) : m_streams(streams) {}

    void print(std::string_view text) override { StandardStreams::writeAll(m_streams.output, bytesOf(text)); }
    void say(std::string_view line) override
    {
        // The newline joins the text before writing, so both go out in one writeAll; its result is
        // dropped, as a broken stderr must not change the outcome.
        StandardStreams::writeAll(m_streams.error, bytesOf(line).append('\n'));
    }
    bool inputClosed() const override { return m_streams.inputClosed; }
    bool outputClosed() const override { return m_streams.outputClosed; }

    bool sameFile(const std::string &output, const std::string &script) override
    {
        return OutputFile(fromStd(output), m_streams.output).isSameFileAs(fromStd(script), m_streams.input);
    }

    cli::Bytes read(const std::string &path) override
    {
        QFile file;
        // A QFile opened on a descriptor does not close it by default, so standard input stays
        // open afterwards.
        const bool opened = path == "-" ? file.open(m_streams.input, QIODevice::ReadOnly)
                                        : (file.setFileName(fromStd(path)), file.open(QIODevice::ReadOnly));
        const QByteArray text = opened ? file.readAll() : QByteArray();
        // readAll can return part of the data before failing, so the error state is checked too;
        // an empty file is a success.
        if (!opened || file.error() != QFileDevice::NoError)
            return {{}, file.errorString().toStdString()};
        return {text.toStdString(), {}};
    }

    std::optional<std::string> write(const std::string &path, std::string_view bytes) override
    {
        if (const std::optional<QString> reason = OutputFile(fromStd(path), m_streams.output).write(bytesOf(bytes)))
            return reason->toStdString();
        return std::nullopt;
    }

    cli::Bytes image(const model::Session &session, const plot::Overlays &overlays) override
    {
        // Without overlays the image is a view of the session's own bytes, which must stay in
        // place until encodePng returns.
        const QImage shown =
            overlays.any() ? withOverlays(session, overlays) : qtplot::surfaceImage(session.Draw2D().surface());
        return {encodePng(shown).toStdString(), {}};
    }

private:
    // Held by reference: the streams must outlive the host, as they do within run.
    const StandardStreams &m_streams;
};

} // namespace

int run(const QStringList &arguments, const StandardStreams &streams)
{
    std::vector<std::string> words;
    words.reserve(std::size_t(arguments.size()));
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    NativeHost host(streams);
    // The version is the one set on the application, so that must happen before run is called.
    return cli::run(words, QCoreApplication::applicationVersion().toStdString(), host);
}

} // namespace render
