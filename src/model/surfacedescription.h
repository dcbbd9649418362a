#pragma once

#include "message.h"

#include <string>

namespace model {

class Exploration;
class Session;

// The drawing surface as text, for screen readers (the page's live region tied to its
// canvas, the desktop drawing window's accessible description), in the user's language
// (texts/entries/surface.h). Its sentences, each present when it has something to say:
//
//  - the points: how many, and each one's world coordinates at a pixel's resolution
//    (roundedNumber: "(1, 1.2)", "(-0.35, 2)"); beyond LongList points, the first and
//    last ListEnds and how many lie between (the exact values are in the Points table);
//  - the last Draw that computed: through which points, or that it stopped at a fault;
//  - its curve, from the samples the Draw joins (replayed as SplineReport replays
//    them): the highest and lowest sample and their x, and where the samples leave the
//    surface (a sample is on it when its pixel is; the runs of samples off it, above,
//    below or beside, each from its first sample's x to its last, the first MaxRuns of
//    them and how many more);
//  - the last message, as its message box shows it.
//
// lastMessage is the outcome of the last command the front end ran (none after Undo,
// Redo or an Open, which give no message).
std::string surfaceDescription(const Session &session, const Outcome &lastMessage);

// Explore's plot as text, likewise: its points (listed as the surface's are), whether
// any is moved, and the live spline's highest and lowest value and their x (from the
// vertices it is drawn through).
std::string exploreDescription(const Exploration &exploration);

namespace surfacedescription {
inline constexpr int LongList = 10; // longer lists are shortened
inline constexpr int ListEnds = 3; // points named at each end of a shortened list
inline constexpr int MaxRuns = 3; // stretches off the surface named one by one
} // namespace surfacedescription

} // namespace model
