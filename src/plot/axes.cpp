#include "plotimage.h"

#include "axisscale.h"

#include "core/checked.h"

#include <string>

namespace plot {
namespace {

using core::Extended;

constexpr int TickHalfLength = 3;

} // namespace

void PlotImage::WorldLine(const core::TPoint3D &P1, const core::TPoint3D &P2, Rgb c)
{
    m_canvas.penColor = c;
    m_canvas.MoveTo(m_viewport.ToPixelX(P1.x), m_viewport.ToPixelY(P1.y));
    m_canvas.LineTo(m_viewport.ToPixelX(P2.x), m_viewport.ToPixelY(P2.y));
}

void PlotImage::HLine(double X1, double X2, double Y, Rgb c)
{
    WorldLine({X1, Y, 0}, {X2, Y, 0}, c);
}

void PlotImage::VLine(double Y1, double Y2, double X, Rgb c)
{
    WorldLine({X, Y1, 0}, {X, Y2, 0}, c);
}

// The ticks stand at i·step for consecutive i from firstTick; the loop draws at least one
// and stops before the i whose successor would pass Hi, so the tick nearest the upper end
// is left out. Each label is the integer i; a scale label "*10" with the exponent as a
// superscript says what one unit of i is worth.
void PlotImage::XAxis(double Lo, double Hi, double Y, Rgb c)
{
    HLine(Lo, Hi, Y, c);
    m_canvas.fontColor = m_canvas.penColor = c;
    const AxisScale d = AxisScale::forRange(Lo, Hi);
    int i = d.firstTick(Lo);
    const int py = m_viewport.ToPixelY(Y);
    do {
        const double v = core::toDouble(Extended(i) * d.step);
        const int px = m_viewport.ToPixelX(v);
        m_canvas.MoveTo(px, py - TickHalfLength);
        m_canvas.LineTo(px, py + TickHalfLength);
        m_canvas.TextOut(px + 3, py + 5, std::to_string(i));
        ++i;
    } while (Extended(i + 1) * d.step <= Hi);

    const int right = m_viewport.ToPixelX(Hi);
    m_canvas.TextOut(right - 40, py + 5, "*10");
    m_canvas.TextOut(right - 20, py + 1, std::to_string(d.exponent));
}

void PlotImage::YAxis(double Lo, double Hi, double X, Rgb c)
{
    VLine(Lo, Hi, X, c);
    m_canvas.fontColor = m_canvas.penColor = c;
    const AxisScale d = AxisScale::forRange(Lo, Hi);
    int i = d.firstTick(Lo);
    const int px = m_viewport.ToPixelX(X);
    do {
        const int py = m_viewport.ToPixelY(core::toDouble(Extended(i) * d.step));
        m_canvas.MoveTo(px - TickHalfLength, py);
        m_canvas.LineTo(px + TickHalfLength, py);
        m_canvas.TextOut(px - 25, py - 15, std::to_string(i));
        ++i;
    } while (Extended(i + 1) * d.step <= Hi);

    const int top = m_viewport.ToPixelY(Hi);
    m_canvas.TextOut(px + 5, top + 10, "    "); // blanks the spot
    m_canvas.TextOut(px + 5, top + 10, "*10");
    m_canvas.TextOut(px + 25, top + 3, std::to_string(d.exponent));
}

} // namespace plot
