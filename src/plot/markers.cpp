#include "plotimage.h"

#include "raster.h"

#include <algorithm>

namespace plot {

void PlotImage::PixelLine(Point P1, Point P2, Rgb c)
{
    plot::PixelLine(m_surface, P1, P2, c);
}

void PlotImage::DrawCross(const core::TPoint3D &P, std::uint8_t S, Rgb c)
{
    const int e = m_viewport.ToPixelX(P.x);
    const int f = m_viewport.ToPixelY(P.y);
    if (S <= e && e < width() - S && S <= f && f < height() - S) {
        PixelLine(Point{e - S, f}, Point{e + S, f}, c);
        PixelLine(Point{e, f - S}, Point{e, f + S}, c);
    }
}

void PlotImage::DrawCurve(const core::TCurve &Curve, std::uint16_t Count, Rgb c)
{
    // The first sample is mapped before Count is looked at, so Count = 0 behaves as 1;
    // a Count beyond the buffer is held to its end.
    const int count = std::min<int>(Count, core::CurveCapacity);
    Point P{m_viewport.ToPixelX(Curve[0].x), m_viewport.ToPixelY(Curve[0].y)};
    for (int j = 1; j < count; ++j) {
        const Point Q{m_viewport.ToPixelX(Curve[j].x), m_viewport.ToPixelY(Curve[j].y)};
        if (contains(P) && contains(Q))
            PixelLine(P, Q, c);
        P = Q;
    }
}

} // namespace plot
