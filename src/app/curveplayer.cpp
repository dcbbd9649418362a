/*
 * Turns tones into samples and plays them on the default audio output, one sound at a time. play()
 * ends the sound before it, settles on a format the device takes and fills the buffer that the
 * sink reads from as it plays. stop() also runs after a failed start, at the end of the samples
 * and on destruction, so it has to work with no sink.
 */
#include "curveplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace app {
namespace {

QByteArray encoded(const std::vector<float> &samples, QAudioFormat::SampleFormat format)
{
    if (format == QAudioFormat::Float)
        return QByteArray(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * sizeof(float)));
    QByteArray bytes(qsizetype(samples.size() * sizeof(std::int16_t)), Qt::Uninitialized);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamped first, since a louder sample would not fit 16 bits: 0.5 gives 16384, and -1.5
        // gives -32767.
        const auto v = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
        std::memcpy(bytes.data() + i * sizeof v, &v, sizeof v);
    }
    return bytes;
}

} // namespace

CurvePlayer::CurvePlayer(QObject *parent) : QObject(parent) {}

CurvePlayer::~CurvePlayer()
{
    stop();
}

bool CurvePlayer::play(const std::vector<model::Tone> &tones)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || tones.empty())
        return false;
    QAudioFormat format = device.preferredFormat();
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    // Float is tried first, then 16 bits; the sample rate stays the device's preferred one, and
    // the tones are synthesized at it.
    if (!device.isFormatSupported(format)) {
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return false;
    }
    m_bytes = encoded(model::synthesizeTones(tones, format.sampleRate()), format.sampleFormat());
    m_buffer.setData(m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    // At the end of the samples the sink goes idle: it is let go after the signal, unless
    // another sound has taken its place by then.
    connect(m_sink.get(), &QAudioSink::stateChanged, this, [this, sink = m_sink.get()](QAudio::State state) {
        if (state == QAudio::IdleState)
            QMetaObject::invokeMethod(this, [this, sink] { if (m_sink.get() == sink) stop(); }, Qt::QueuedConnection);
    });
    m_sink->start(&m_buffer);
    if (m_sink->error() != QAudio::NoError) {
        stop();
        return false;
    }
    return true;
}

void CurvePlayer::stop()
{
    if (m_sink) {
        // Disconnected first, so that stopping does not call the state handler.
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink.reset();
    }
    // Closed after the sink that reads it is gone; the buffer must be closed before play() sets
    // new data.
    m_buffer.close();
}

} // namespace app
