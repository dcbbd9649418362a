#pragma once

#include "rgb.h"

#include <QImage>
#include <QPoint>

namespace plot {

// Direct writes into a 24-bit surface (QImage::Format_BGR888: each pixel is three bytes,
// blue, green, red, in address order; row 0 is the top). Nothing here repaints a window.

// Sets pixel (x, y) of a row whose address is already looked up.
inline void setPixel(uchar *row, int x, Rgb c)
{
    uchar *p = row + 3 * x;
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
}

// The integer line from P1 to P2, both end pixels included. A segment with either end
// outside the surface is dropped whole: there is no clipping. Lines run left to right
// (the ends are exchanged when P2 lies left of P1); vertical lines keep their direction.
// Axis-parallel and 45° lines are set directly; the others by a midpoint loop whose minor
// coordinate advances only when the decision value is strictly positive. Every case ends
// exactly on P2 and sets one pixel per step of the major axis.
void PixelLine(QImage &surface, QPoint P1, QPoint P2, Rgb c);

} // namespace plot
