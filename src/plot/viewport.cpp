/*
 * Derives the scale and offset of each axis and applies them in both directions; SetWindow must
 * run before any conversion.
 */
#include "viewport.h"

#include "core/checked.h"

namespace plot {

using core::Extended;

void Viewport::SetWindow(int W, int H, double xMin, double xMax, double yMin, double yMax)
{
    KX = core::toDouble(core::divide(W, Extended(xMax) - xMin));
    KY = core::toDouble(core::divide(H, Extended(yMax) - yMin));
    // The offset uses the stored, already rounded KX, so xMin lands on column 0: W = 500 over [−5,
    // 5] gives KX = 50, QX = 250.
    QX = core::toDouble(-Extended(xMin) * KX);
    QY = core::toDouble(Extended(yMax) * KY);
}

std::int32_t Viewport::ToPixelX(double x) const
{
    return core::roundToInt32(Extended(KX) * x + QX);
}

std::int32_t Viewport::ToPixelY(double y) const
{
    return core::roundToInt32(Extended(QY) - Extended(KY) * y);
}

double Viewport::ToWorldX(int col) const
{
    return core::toDouble(core::divide(Extended(col) - QX, KX));
}

double Viewport::ToWorldY(int row) const
{
    return core::toDouble(core::divide(Extended(QY) - row, KY));
}

} // namespace plot
