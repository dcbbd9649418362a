#pragma once

#include <cstdint>

namespace plot {

// The world window and the affine map between world coordinates (doubles, y up) and
// pixel coordinates (integers, column 0 at the left, row 0 at the top):
//
//   column = round(KX·x + QX)      x = (column − QX) / KX
//   row    = round(QY − KY·y)      y = (QY − row) / KY
//
// with KX = W/(XMax − XMin), KY = H/(YMax − YMin), QX = −XMin·KX, QY = YMax·KY. Each
// coefficient is formed in Extended and stored as a double; conversions to pixels round
// the Extended value half to even into an int32, and fault outside that range.
class Viewport
{
public:
    // The world window's edges. SetWindow does not store them: the caller writes them
    // and passes the same values.
    double XMin = 0.0;
    double XMax = 0.0;
    double YMin = 0.0;
    double YMax = 0.0;

    double KX = 0.0; // pixels per world unit
    double KY = 0.0;
    double QX = 0.0; // pixel offsets
    double QY = 0.0;

    void SetWindow(int W, int H, double xMin, double xMax, double yMin, double yMax);

    std::int32_t ToPixelX(double x) const;
    std::int32_t ToPixelY(double y) const;
    double ToWorldX(int col) const;
    double ToWorldY(int row) const;
};

// A world window's edges, in world units.
struct WorldWindow
{
    double XMin;
    double XMax;
    double YMin;
    double YMax;
};

// The window the program starts with and keeps: [−5, 5] × [−6, 6].
inline constexpr WorldWindow StartWindow{-5, 5, -6, 6};

} // namespace plot
