#pragma once

#include "message.h"

#include "plot/viewport.h"

#include <vector>

namespace model {

class Session;

// The last Draw's curve as sound, the audio trace of both front ends: one tone for each
// sample the Draw joined (drawnSamples: x_0 and its 200 steps of (x_n − x_0)/200, of which
// rounding may leave out the last: 200 or 201 tones),
// in order from left to right, each Duration / count seconds long, so that the whole
// curve plays in Duration seconds whatever its width.
//
//  - pitch follows y on a logarithmic scale: the world window's bottom edge (YMin) is
//    LowFrequency, its top edge (YMax) HighFrequency, so that equal steps of y are equal
//    musical intervals (with the window −6 … 6, 200 Hz to 1000 Hz, y = 0 at √(200·1000)
//    ≈ 447 Hz);
//  - the stereo pan follows x: −1 (all left) at the window's left edge XMin, +1 at its
//    right edge XMax;
//  - a tone whose sample's pixel is off the surface is silent (frequency 0);
//  - a tick marks each node: the tone whose sample lies nearest a node's abscissa starts
//    with one (the first such node's index when nodes share a tone).
//
// Times, frequencies and pans are doubles: they feed a sound card, not the exact
// arithmetic, and nothing of them is written into a file.
struct Tone
{
    double time = 0; // its start, in seconds from the trace's start
    double duration = 0; // in seconds
    double frequency = 0; // in Hz; 0 for silence
    double pan = 0; // −1 left … +1 right
    int node = -1; // the node whose tick starts it, or −1
    double x = 0; // its sample, in world units
    double y = 0;

    bool silent() const { return frequency == 0; }
    bool tick() const { return node >= 0; }
    friend bool operator==(const Tone &, const Tone &) = default;
};

namespace tones {
inline constexpr double Duration = 3.0; // seconds for the whole curve
inline constexpr double LowFrequency = 200; // Hz at the window's bottom edge
inline constexpr double HighFrequency = 1000; // Hz at its top edge
inline constexpr double TickDuration = 0.012; // seconds of each node's tick
inline constexpr double Ramp = 0.004; // seconds a tone takes to fade in or out (no clicks)
inline constexpr double ToneLevel = 0.25; // the tones' peak amplitude (full scale 1)
inline constexpr double TickLevel = 0.5; // the ticks' peak amplitude
inline constexpr double StepDuration = 0.25; // seconds a step along the curve sounds its tone
} // namespace tones

// The tones of the last Draw's curve, or the reason there are none: no curve has been
// drawn (or Clear has wiped it), or the last Draw stopped at a fault.
struct ToneSequence
{
    std::vector<Tone> tones;
    Outcome problem; // set exactly when tones is empty
};
ToneSequence toneSequence(const Session &session);

// The mappings, for the tones and the legend of the help: y in the window's range to a
// frequency, x to a pan (both clamped to their ranges: a sample on the surface may lie
// half a pixel beyond the window).
double toneFrequency(double y, const plot::Viewport &view);
double tonePan(double x, const plot::Viewport &view);

// The tones as sound: interleaved stereo samples (left, right) at sampleRate, full scale
// ±1, for a front end whose audio takes samples (the desktop's). A phase-continuous sine
// that fades over tones::Ramp where it falls silent or starts again; an equal-power pan
// (left cos θ, right sin θ with θ = (pan + 1)·π/4), as the web's StereoPannerNode pans a
// mono source; each tick a burst of noise, TickDuration long, decaying, at the tone's pan.
// The noise is the same on every call (a fixed seed).
std::vector<float> synthesizeTones(const std::vector<Tone> &tones, int sampleRate);

} // namespace model
