#pragma once

#include "model/tonesequence.h"

#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

class QAudioSink;

namespace app {

// Plays tones (model::toneSequence) on the default sound output with Qt Multimedia: the
// samples model::synthesizeTones makes, at the output's preferred rate, in its 32-bit
// float or 16-bit format, fed from memory to a QAudioSink. One sound at a time: play()
// stops what was playing. Without a sound output (none at all, as on a build machine, or
// one that refuses the format or fails to start) play() returns false at once and plays
// nothing, so that the caller can say so.
class CurvePlayer : public QObject
{
    Q_OBJECT

public:
    explicit CurvePlayer(QObject *parent = nullptr);
    ~CurvePlayer() override;

    bool play(const std::vector<model::Tone> &tones);
    void stop();
    bool playing() const { return m_sink != nullptr; }

private:
    std::unique_ptr<QAudioSink> m_sink;
    QByteArray m_bytes;
    QBuffer m_buffer;
};

} // namespace app
