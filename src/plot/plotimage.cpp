/*
 * Replaces, floods and maps the pixel surface; SetupImage has to come before SetWindow, which
 * takes the scale from the surface's present width and height.
 */
#include "plotimage.h"

namespace plot {

void PlotImage::SetupImage(int W, int H)
{
    m_surface = Raster(W, H);
}

void PlotImage::FillImage(std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    m_canvas.penColor = m_canvas.brushColor = Rgb{R, G, B};
    m_canvas.Rectangle(0, 0, width(), height());
}

void PlotImage::SetWindow(double XMin, double XMax, double YMin, double YMax)
{
    m_viewport.SetWindow(width(), height(), XMin, XMax, YMin, YMax);
}

} // namespace plot
