#pragma once

#include "plot/rgb.h"

// The Explore plot's look and feel, for the desktop's ExplorePlot and ExplorePainter and
// the page's explore view alike. Sizes in pixels of the painter (CSS pixels on the page)
// stay the same at any scale of the plot, so that a finger can take a handle; steps are
// in surface pixels.
namespace ui::explore {

inline constexpr double HandleRadius = 5;
inline constexpr double FocusRadius = HandleRadius + 4; // the focused handle's dotted ring
inline constexpr double MouseRadius = HandleRadius + 3; // a mouse takes a handle this far away
inline constexpr double TouchRadius = 16; // and a finger this far
inline constexpr double OutlineWidth = 1.5; // the handles' white outline and the focus ring
inline constexpr plot::Rgb HandleFill = plot::colors::Marker; // the crosses' green
inline constexpr plot::Rgb HeldFill{0, 90, 0}; // the handle being dragged

inline constexpr int ArrowStep = 1;
inline constexpr int ShiftArrowStep = 10;

inline constexpr double BackdropFade = 0.6; // white laid over the surface, so the live curves stand out
inline constexpr double SplineWidth = 2; // surface pixels

} // namespace ui::explore
