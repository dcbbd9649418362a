#pragma once

#include "plot/rgb.h"

namespace ui {

// The curve colour as the plots draw it (the Details window's plots and Explore's live
// spline): a colour too light to see on white, one whose grey level (Qt's qGray:
// (11 r + 16 g + 5 b) / 32, rounded down) passes TooLightForPlots, becomes the start-up
// blue.
inline constexpr int TooLightForPlots = 230;

constexpr plot::Rgb plotColor(plot::Rgb curve)
{
    const int grey = (curve.r * 11 + curve.g * 16 + curve.b * 5) / 32;
    return grey > TooLightForPlots ? plot::colors::DefaultCurve : curve;
}

} // namespace ui
