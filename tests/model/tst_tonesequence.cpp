// The drawn curve as sound: the tones' times, pitches, pans, ticks and silences, from the
// session alone, and the samples the desktop plays of them.
#include "model/session.h"
#include "model/tonesequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

using model::Session;
using model::Tone;

void draw(Session &s, std::initializer_list<std::pair<double, double>> points)
{
    for (const auto &[x, y] : points)
        s.SetWorldPoint(x, y);
    s.Cubic_Spline();
}

// One tone a sample, back to back from 0 to 3 s, left to right; its pan the sample's x
// across the window (−5 … 5) and its pitch 200 · 5^((y + 6)/12) Hz.
TEST(ToneSequence, PlaysTheSamplesLeftToRightInThreeSeconds)
{
    Session s;
    draw(s, {{-4, -1}, {0, 3}, {4, 0}});
    const model::ToneSequence seq = model::toneSequence(s);
    ASSERT_FALSE(seq.problem);
    ASSERT_TRUE(seq.tones.size() == 200 || seq.tones.size() == 201) << seq.tones.size();
    EXPECT_EQ(seq.tones.front().time, 0);
    EXPECT_NEAR(seq.tones.back().time + seq.tones.back().duration, model::tones::Duration, 1e-12);
    for (std::size_t k = 1; k < seq.tones.size(); ++k) {
        const Tone &a = seq.tones[k - 1], &b = seq.tones[k];
        EXPECT_NEAR(b.time, a.time + a.duration, 1e-12);
        EXPECT_LT(a.x, b.x);
        EXPECT_NEAR(b.pan, b.x / 5, 1e-12);
        EXPECT_NEAR(b.frequency, 200 * std::pow(5.0, (b.y + 6) / 12), 1e-9);
    }
    EXPECT_EQ(seq.tones.front().x, -4);
    EXPECT_NEAR(seq.tones.back().x, 4, 8.0 / 200 + 1e-9);
    EXPECT_NEAR(seq.tones.front().frequency, 200 * std::pow(5.0, 5.0 / 12), 1e-9);
}

// The mapping's ends: the window's bottom and top edges are 200 and 1000 Hz, its left and
// right edges pan −1 and +1; beyond them (half a pixel on the surface) they hold.
TEST(ToneSequence, MapsTheWindowsEdgesToTheRangesEnds)
{
    const Session s;
    const plot::Viewport &view = s.Draw2D().viewport();
    EXPECT_DOUBLE_EQ(model::toneFrequency(-6, view), 200);
    EXPECT_DOUBLE_EQ(model::toneFrequency(6, view), 1000);
    EXPECT_DOUBLE_EQ(model::toneFrequency(0, view), std::sqrt(200.0 * 1000));
    EXPECT_DOUBLE_EQ(model::toneFrequency(6.01, view), 1000);
    EXPECT_DOUBLE_EQ(model::toneFrequency(-6.01, view), 200);
    EXPECT_DOUBLE_EQ(model::tonePan(-5, view), -1);
    EXPECT_DOUBLE_EQ(model::tonePan(5, view), 1);
    EXPECT_DOUBLE_EQ(model::tonePan(0, view), 0);
    EXPECT_DOUBLE_EQ(model::tonePan(5.01, view), 1);
}

// A tick at the tone nearest each node, and only there: the ends are the first and last
// tones (the last sample may fall a step short of the last node), the middle nodes' the
// ones at their x.
TEST(ToneSequence, TicksAtTheNodes)
{
    Session s;
    draw(s, {{-4, 0}, {-1, 2}, {0.5, -1}, {4, 0}});
    const std::vector<Tone> tones = model::toneSequence(s).tones;
    std::vector<std::pair<std::size_t, int>> ticks;
    for (std::size_t k = 0; k < tones.size(); ++k)
        if (tones[k].tick())
            ticks.emplace_back(k, tones[k].node);
    // Samples every 8/200 = 0.04: x = −1 is sample 75, x = 0.5 sample 112.5, the nearer
    // of 112 and 113 by the running sums' rounding.
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks[0], std::make_pair(std::size_t(0), 0));
    EXPECT_EQ(ticks[1], std::make_pair(std::size_t(75), 1));
    EXPECT_TRUE(ticks[2].first == 112 || ticks[2].first == 113) << ticks[2].first;
    EXPECT_EQ(ticks[2].second, 2);
    EXPECT_EQ(ticks[3], std::make_pair(tones.size() - 1, 3));
    EXPECT_NEAR(tones[ticks[2].first].x, 0.5, 0.02 + 1e-9);
}

// Where the curve leaves the surface (above y = 6 here, between about x = −1.3 and 1.3),
// its tones are silent, and only there.
TEST(ToneSequence, IsSilentOffTheSurface)
{
    Session s;
    draw(s, {{-4, 0}, {0, 8}, {4, 0}});
    const std::vector<Tone> tones = model::toneSequence(s).tones;
    const plot::Viewport &view = s.Draw2D().viewport();
    int silent = 0;
    for (const Tone &t : tones) {
        const bool off = view.ToPixelY(t.y) < 0;
        EXPECT_EQ(t.silent(), off) << t.x << ", " << t.y;
        silent += t.silent();
    }
    EXPECT_GT(silent, 20);
    EXPECT_LT(silent, 201 - 20);
    EXPECT_TRUE(tones[100].silent() && tones[100].tick()); // the node at (0, 8) ticks unheard
}

// No curve, for every reason there can be none: no Draw, a Draw refused, a Clear after a
// Draw, a Draw that stopped at a fault (two points at one x).
TEST(ToneSequence, SaysWhyThereIsNoCurve)
{
    const auto problem = [](const Session &s) {
        const model::ToneSequence seq = model::toneSequence(s);
        EXPECT_TRUE(seq.tones.empty());
        return seq.problem ? seq.problem->id : texts::Id{};
    };
    Session none;
    EXPECT_EQ(problem(none), texts::Id::HearNoCurve);
    Session refused;
    refused.SetWorldPoint(1, 1);
    refused.Cubic_Spline();
    EXPECT_EQ(problem(refused), texts::Id::HearNoCurve);
    Session cleared;
    draw(cleared, {{-4, 0}, {0, 3}, {4, 0}});
    cleared.ClearImage();
    EXPECT_EQ(problem(cleared), texts::Id::HearNoCurve);
    Session faulted;
    faulted.SetPoint(100, 200);
    faulted.SetPoint(100, 300);
    faulted.Cubic_Spline();
    EXPECT_EQ(problem(faulted), texts::Id::HearFaulted);
}

// The strength of frequency f in frames [from, to) of one channel (a Goertzel filter).
double power(const std::vector<float> &stereo, int channel, std::size_t from, std::size_t to, double f, int rate)
{
    const double w = 2 * std::cos(2 * std::numbers::pi * f / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double s0 = stereo[2 * i + std::size_t(channel)] + w * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - w * s1 * s2;
}

// The samples sound each tone at its pitch (the strongest frequency in its middle, to
// the filter's resolution over some 10 ms), louder on the side it is panned to, silent where the curve is off the surface,
// and a tick's burst where a node is.
TEST(ToneSequence, SynthesizesTheTones)
{
    constexpr int Rate = 48000;
    Session s;
    draw(s, {{-4, 0}, {0, 8}, {4, 0}});
    const std::vector<Tone> tones = model::toneSequence(s).tones;
    const std::vector<float> out = model::synthesizeTones(tones, Rate);
    ASSERT_EQ(out.size(), 2 * std::size_t(std::ceil(model::tones::Duration * Rate)));
    const auto frames = [&](const Tone &t) {
        // The tone's middle, clear of the ramps and ticks at its edges.
        return std::pair(std::size_t((t.time + t.duration * 0.3) * Rate), std::size_t((t.time + t.duration * 0.95) * Rate));
    };
    for (const std::size_t k : {std::size_t(10), std::size_t(40), std::size_t(170), std::size_t(190)}) {
        const Tone &t = tones[k];
        ASSERT_FALSE(t.silent());
        const auto [from, to] = frames(t);
        double peak = 0, strongest = 0;
        for (double f = 150; f <= 1100; f += 1) {
            const double p = power(out, 0, from, to, f, Rate) + power(out, 1, from, to, f, Rate);
            if (p > strongest)
                std::tie(peak, strongest) = std::pair(f, p);
        }
        EXPECT_NEAR(peak, t.frequency, 10) << k;
        const double left = power(out, 0, from, to, t.frequency, Rate), right = power(out, 1, from, to, t.frequency, Rate);
        EXPECT_EQ(left > right, t.pan < 0) << k;
    }
    const auto energy = [&](std::size_t from, std::size_t to) {
        double e = 0;
        for (std::size_t i = 2 * from; i < 2 * to; ++i)
            e += double(out[i]) * out[i];
        return e;
    };
    const auto [quietFrom, quietTo] = frames(tones[90]);
    ASSERT_TRUE(tones[90].silent() && !tones[90].tick());
    EXPECT_EQ(energy(quietFrom, quietTo), 0);
    const auto tickAt = std::size_t(tones[100].time * Rate);
    EXPECT_GT(energy(tickAt, tickAt + 100), 1);
}

} // namespace
