#pragma once

#include "core/curve.h"
#include "core/sampling.h"
#include "core/spline.h"
#include "plot/raster.h"
#include "plot/rgb.h"
#include "plot/viewport.h"

#include <array>
#include <cmath>
#include <cstdint>

// The Draw command in plain arithmetic, the yardstick for the exact one: the same node
// arrays, 100 Gauss–Seidel sweeps with the update written out in full each time (nothing
// hoisted out of the sweeps), the 200 sampling steps with the interval search and the
// four-term evaluation, and the curve joined into a 24-bit surface by the same pixel
// line. The differences are only in the arithmetic: every value stays a Float (double
// or long double) with no Real48 rounding, and nothing is checked for faults.
namespace bench {

template<typename Float>
class PlainDraw
{
public:
    static constexpr int MaxNodes = core::NaturalSpline::MaxNodes;
    static constexpr int Samples = core::Samples;

    std::array<Float, MaxNodes> SplineX{};
    std::array<Float, MaxNodes> SplineY{};
    std::array<Float, MaxNodes - 1> SplineH{};
    std::array<Float, MaxNodes> SplineM{};

    void Cubic_Spline(const core::TCurve &Points, int PointCount, const plot::Viewport &v,
                      plot::Raster &surface, plot::Rgb c)
    {
        const int n = PointCount - 1;
        core::TCurve Curve{};
        Curve[0].x = Points[0].x;
        const Float Step = (Float(Points[n].x) - Float(Points[0].x)) / Float(Samples);
        for (int i = 1; i <= Samples; ++i)
            Curve[i].x = double(Step + Float(Curve[i - 1].x));

        for (int i = 0; i <= n; ++i) {
            SplineX[i] = Float(Points[i].x);
            SplineY[i] = Float(Points[i].y);
        }
        for (int i = 1; i <= n; ++i)
            SplineH[i - 1] = SplineX[i] - SplineX[i - 1];
        SolveMoments(n);

        Float T = Float(Points[0].x);
        int k = -1;
        do {
            ++k;
            int i = 0;
            do
                ++i;
            while (!(T <= Float(Points[i].x) || i == n));
            Curve[k].y = double(SplineValue(i, T));
            T = T + Step;
        } while (!(T > Float(Points[n].x)) && k < Samples);

        DrawCurve(Curve, k + 1, v, surface, c);
    }

    void SolveMoments(int n)
    {
        for (int j = 0; j <= n; ++j)
            SplineM[j] = 0;
        for (int sweep = 0; sweep < core::NaturalSpline::Sweeps; ++sweep) {
            for (int j = 1; j < n; ++j) {
                SplineM[j] = (((Float(6) / SplineH[j - 1]) * SplineY[j - 1]
                               - (Float(6) / SplineH[j - 1] + Float(6) / SplineH[j]) * SplineY[j]
                               + (Float(6) / SplineH[j]) * SplineY[j + 1]
                               - SplineH[j - 1] * SplineM[j - 1] - SplineH[j] * SplineM[j + 1])
                              * Float(0.5))
                    / (SplineH[j - 1] + SplineH[j]);
            }
        }
    }

    Float SplineValue(int i, Float t) const
    {
        const Float OneSixth = Float(1) / Float(6);
        const Float h = SplineH[i - 1];
        Float v = SplineM[i - 1] * (SplineX[i] - t) * (SplineX[i] - t) * (SplineX[i] - t) * OneSixth / h;
        v = v + SplineM[i] * (t - SplineX[i - 1]) * (t - SplineX[i - 1]) * (t - SplineX[i - 1]) * OneSixth / h;
        v = v + (SplineY[i - 1] - SplineM[i - 1] * h * h * OneSixth) * (SplineX[i] - t) / h;
        v = v + (SplineY[i] - SplineM[i] * h * h * OneSixth) * (t - SplineX[i - 1]) / h;
        return v;
    }

    static void DrawCurve(const core::TCurve &Curve, int Count, const plot::Viewport &v,
                          plot::Raster &surface, plot::Rgb c)
    {
        const auto toPixel = [&v](const core::TPoint3D &p) {
            return plot::Point{int(std::lrint(Float(v.KX) * Float(p.x) + Float(v.QX))),
                               int(std::lrint(Float(v.QY) - Float(v.KY) * Float(p.y)))};
        };
        const plot::Rect bounds = surface.rect();
        plot::Point P = toPixel(Curve[0]);
        for (int j = 1; j < Count; ++j) {
            const plot::Point Q = toPixel(Curve[j]);
            if (bounds.contains(P) && bounds.contains(Q))
                plot::PixelLine(surface, P, Q, c);
            P = Q;
        }
    }
};

} // namespace bench
