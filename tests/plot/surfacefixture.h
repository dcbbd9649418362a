#pragma once

#include "plot/plotimage.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace plot {
// Readable failures.
inline void PrintTo(Point p, std::ostream *os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}
inline void PrintTo(Rgb c, std::ostream *os)
{
    *os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
}
} // namespace plot

// A white 500 × 500 surface with the program's default world window, and ways to read it.
struct SurfaceFixture
{
    plot::PlotImage image;

    SurfaceFixture()
    {
        image.SetupImage(500, 500);
        image.FillImage(255, 255, 255);
        const plot::WorldWindow &w = plot::StartWindow;
        image.SetWindow(w.XMin, w.XMax, w.YMin, w.YMax);
    }

    plot::Rgb pixel(int col, int row) const { return image.surface().pixel(col, row); }

    // Every pixel that is no longer white, in row-major order.
    std::vector<plot::Point> painted() const
    {
        std::vector<plot::Point> out;
        for (int row = 0; row < image.height(); ++row)
            for (int col = 0; col < image.width(); ++col)
                if (pixel(col, row) != plot::colors::Surface)
                    out.push_back({col, row});
        return out;
    }

    static std::vector<plot::Point> sorted(std::vector<plot::Point> points)
    {
        std::sort(points.begin(), points.end(), [](plot::Point a, plot::Point b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        return points;
    }
};
