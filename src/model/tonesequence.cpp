#include "tonesequence.h"

#include "drawncurve.h"
#include "session.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace model {
namespace {

bool onSurface(const core::TPoint3D &sample, const plot::Viewport &view)
{
    const std::int32_t col = view.ToPixelX(sample.x);
    const std::int32_t row = view.ToPixelY(sample.y);
    return col >= 0 && col < Session::SurfaceSize && row >= 0 && row < Session::SurfaceSize;
}

// The sample nearest x (the first of two as near), if x lies within a step and a half of
// the samples' span: the sampling may stop a step short of the last node (sampleCurve),
// and the half covers the rounding of the running sums.
std::optional<std::size_t> nearestSample(const std::vector<core::TPoint3D> &samples, double x)
{
    const double step = samples.size() > 1 ? (samples.back().x - samples.front().x) / double(samples.size() - 1) : 0;
    if (x < samples.front().x - 1.5 * step || x > samples.back().x + 1.5 * step)
        return std::nullopt;
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < samples.size(); ++k)
        if (std::abs(samples[k].x - x) < std::abs(samples[nearest].x - x))
            nearest = k;
    return nearest;
}

} // namespace

double toneFrequency(double y, const plot::Viewport &view)
{
    const double u = std::clamp((y - view.YMin) / (view.YMax - view.YMin), 0.0, 1.0);
    return tones::LowFrequency * std::pow(tones::HighFrequency / tones::LowFrequency, u);
}

double tonePan(double x, const plot::Viewport &view)
{
    return std::clamp(-1 + 2 * (x - view.XMin) / (view.XMax - view.XMin), -1.0, 1.0);
}

ToneSequence toneSequence(const Session &session)
{
    if (session.lastDrawPointCount() == 0)
        return {{}, Message{Message::Kind::Information, texts::Id::HearNoCurve, {}}};
    std::optional<std::vector<core::TPoint3D>> samples = drawnSamples(session);
    if (!samples || samples->empty())
        return {{}, Message{Message::Kind::Information, texts::Id::HearFaulted, {}}};
    if (samples->back().x < samples->front().x)
        std::reverse(samples->begin(), samples->end());

    const plot::Viewport &view = session.Draw2D().viewport();
    const double duration = tones::Duration / double(samples->size());
    ToneSequence sequence;
    for (std::size_t k = 0; k < samples->size(); ++k) {
        const core::TPoint3D &s = (*samples)[k];
        Tone tone;
        tone.time = double(k) * duration;
        tone.duration = duration;
        tone.frequency = onSurface(s, view) ? toneFrequency(s.y, view) : 0;
        tone.pan = tonePan(s.x, view);
        tone.x = s.x;
        tone.y = s.y;
        sequence.tones.push_back(tone);
    }
    for (int i = 0; i < session.lastDrawPointCount(); ++i)
        if (const std::optional<std::size_t> k = nearestSample(*samples, session.Points()[i].x))
            if (!sequence.tones[*k].tick())
                sequence.tones[*k].node = i;
    return sequence;
}

std::vector<float> synthesizeTones(const std::vector<Tone> &tones, int sampleRate)
{
    if (tones.empty())
        return {};
    const Tone &last = tones.back();
    const auto frames = std::size_t(std::ceil((last.time + last.duration) * sampleRate));
    std::vector<float> out(2 * frames, 0.0f);
    const auto panned = [&](std::size_t frame, double value, double pan) {
        const double theta = (pan + 1) * std::numbers::pi / 4;
        out[2 * frame] += float(value * std::cos(theta));
        out[2 * frame + 1] += float(value * std::sin(theta));
    };

    // The tone: its level glides towards 1 while a tone sounds and towards 0 in silence,
    // tones::Ramp from one to the other; the phase runs on through every tone.
    double phase = 0;
    double level = 0;
    const double levelStep = 1.0 / (tones::Ramp * sampleRate);
    std::size_t t = 0;
    double frequency = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double now = double(frame) / sampleRate;
        while (t + 1 < tones.size() && now >= tones[t + 1].time)
            ++t;
        if (!tones[t].silent())
            frequency = tones[t].frequency; // silence keeps the pitch it fades out on
        level = tones[t].silent() ? std::max(0.0, level - levelStep) : std::min(1.0, level + levelStep);
        phase += 2 * std::numbers::pi * frequency / sampleRate;
        if (phase > 2 * std::numbers::pi)
            phase -= 2 * std::numbers::pi;
        panned(frame, tones::ToneLevel * level * std::sin(phase), tones[t].pan);
    }

    // The ticks: white noise from a fixed xorshift seed, falling off linearly.
    std::uint32_t noise = 0x9e3779b9u;
    const auto tickFrames = std::size_t(tones::TickDuration * sampleRate);
    for (const Tone &tone : tones) {
        if (!tone.tick())
            continue;
        const auto first = std::size_t(std::llround(tone.time * sampleRate));
        for (std::size_t i = 0; i < tickFrames && first + i < frames; ++i) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const double white = double(noise) / 2147483648.0 - 1;
            panned(first + i, tones::TickLevel * (1 - double(i) / double(tickFrames)) * white, tone.pan);
        }
    }
    return out;
}

} // namespace model
