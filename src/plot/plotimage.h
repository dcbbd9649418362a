#pragma once

#include "canvas.h"
#include "point.h"
#include "raster.h"
#include "rgb.h"
#include "viewport.h"

#include "core/curve.h"

#include <cstdint>

namespace plot {

// The drawing window's surface without the window: a 24-bit bitmap (Raster, row 0 at the
// top), the world window with its mapping, and the drawing operations. Standard C++: the
// desktop and the renderer only show or write surface().
//
// Markers and curves are written straight into the bitmap's rows (PixelLine, DrawCross,
// DrawCurve, see raster.h); fills and axes go through the canvas (Canvas). Neither
// repaints anything: whoever shows the surface decides when.
//
// The implementation is split by subject: plotimage.cpp (surface and mapping),
// markers.cpp (crosses and curves), axes.cpp (lines and axes in world coordinates).
class PlotImage
{
public:
    PlotImage() = default;
    PlotImage(const PlotImage &) = delete;
    PlotImage &operator=(const PlotImage &) = delete;

    // A new W × H surface, black until filled.
    void SetupImage(int W, int H);
    void FillImage(std::uint8_t R, std::uint8_t G, std::uint8_t B);
    // Sets the mapping for the current surface size (see Viewport).
    void SetWindow(double XMin, double XMax, double YMin, double YMax);

    Viewport &viewport() { return m_viewport; }
    const Viewport &viewport() const { return m_viewport; }
    const Raster &surface() const { return m_surface; }
    // For writing a saved surface back (the size stays; the mapping is not touched).
    Raster &surface() { return m_surface; }
    int width() const { return m_surface.width(); }
    int height() const { return m_surface.height(); }

    void PixelLine(Point P1, Point P2, Rgb c);
    // A plus sign with arms of S pixels at P, drawn only if it fits whole.
    void DrawCross(const core::TPoint3D &P, std::uint8_t S, Rgb c);
    // Joins samples 0 … Count−1 of Curve; a segment with an end off the surface is dropped.
    void DrawCurve(const core::TCurve &Curve, std::uint16_t Count, Rgb c);

    void WorldLine(const core::TPoint3D &P1, const core::TPoint3D &P2, Rgb c);
    void HLine(double X1, double X2, double Y, Rgb c);
    void VLine(double Y1, double Y2, double X, Rgb c);
    void XAxis(double Lo, double Hi, double Y, Rgb c);
    void YAxis(double Lo, double Hi, double X, Rgb c);

private:
    bool contains(Point p) const { return m_surface.contains(p); }

    Raster m_surface;
    Viewport m_viewport;
    Canvas m_canvas{m_surface};
};

} // namespace plot
