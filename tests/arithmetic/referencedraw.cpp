#include "referencedraw.h"

#include "core/checked.h"
#include "core/fault.h"
#include "core/real48.h"

#include <bit>

namespace probe {

using core::Extended;
using core::Real48;

Drawn referenceDraw(const Points &P)
{
    Drawn out;
    const int n = int(P.size()) - 1;
    Real48 SplineX[51], SplineY[51], SplineH[50], SplineM[51];
    double CurveX[201];
    try {
        // The sample abscissae: Step = (x_n − x_0)/200 stored as Real48, then running
        // double sums.
        CurveX[0] = P[0].first;
        const Real48 Step((Extended(P[n].first) - Extended(P[0].first)) / Extended(200));
        for (int i = 1; i <= 200; ++i)
            CurveX[i] = core::toDouble(Extended(Step) + Extended(CurveX[i - 1]));

        // The nodes and widths.
        for (int i = 0; i <= n; ++i) {
            SplineX[i] = Real48(Extended(P[i].first));
            SplineY[i] = Real48(Extended(P[i].second));
        }
        for (int i = 1; i <= n; ++i)
            SplineH[i - 1] = Real48(Extended(SplineX[i]) - Extended(SplineX[i - 1]));

        // SolveMoments: M = 0, then 100 Gauss–Seidel sweeps of
        //   M_j := (((6/h_(j−1))·y_(j−1) − (6/h_(j−1) + 6/h_j)·y_j + (6/h_j)·y_(j+1)
        //            − h_(j−1)·M_(j−1) − h_j·M_(j+1)) · 0.5) / (h_(j−1) + h_j)
        // left to right, each stored as Real48.
        for (int j = 0; j <= n; ++j)
            SplineM[j] = Real48(Extended(0));
        for (int sweep = 1; sweep <= 100; ++sweep) {
            for (int j = 1; j <= n - 1; ++j) {
                Extended v = core::divide(Extended(6), Extended(SplineH[j - 1])) * Extended(SplineY[j - 1]);
                v = v - (core::divide(Extended(6), Extended(SplineH[j - 1])) + core::divide(Extended(6), Extended(SplineH[j]))) * Extended(SplineY[j]);
                v = v + core::divide(Extended(6), Extended(SplineH[j])) * Extended(SplineY[j + 1]);
                v = v - Extended(SplineH[j - 1]) * Extended(SplineM[j - 1]);
                v = v - Extended(SplineH[j]) * Extended(SplineM[j + 1]);
                v = v * Extended(0.5);
                SplineM[j] = Real48(core::divide(v, Extended(SplineH[j - 1]) + Extended(SplineH[j])));
            }
        }

        // SampleCurve: T runs from x_0 in Real48 steps; each sample is the spline on the
        // interval (x_(i−1), x_i] that holds T, the four terms summed in order with
        // h = h_(i−1), a = x_i − T, b = T − x_(i−1) formed anew at each use and 1/6 the
        // extended value nearest one sixth, which is what dividing 1 by 6 rounds to.
        const Extended OneSixth = Extended(1) / Extended(6);
        Real48 T(Extended(P[0].first));
        int k = -1;
        do {
            k = k + 1;
            int i = 0;
            do
                i = i + 1;
            while (!(Extended(T) <= Extended(P[i].first) || i == n));
            const Extended h = SplineH[i - 1];
            Extended v = core::divide(Extended(SplineM[i - 1]) * (Extended(SplineX[i]) - Extended(T)) * (Extended(SplineX[i]) - Extended(T)) * (Extended(SplineX[i]) - Extended(T)) * OneSixth, h);
            v = v + core::divide(Extended(SplineM[i]) * (Extended(T) - Extended(SplineX[i - 1])) * (Extended(T) - Extended(SplineX[i - 1])) * (Extended(T) - Extended(SplineX[i - 1])) * OneSixth, h);
            v = v + core::divide((Extended(SplineY[i - 1]) - Extended(SplineM[i - 1]) * h * h * OneSixth) * (Extended(SplineX[i]) - Extended(T)), h);
            v = v + core::divide((Extended(SplineY[i]) - Extended(SplineM[i]) * h * h * OneSixth) * (Extended(T) - Extended(SplineX[i - 1])), h);
            const double y = Real48(v).toDouble();
            out.sampleX.push_back(std::bit_cast<std::uint64_t>(CurveX[k]));
            out.sampleY.push_back(std::bit_cast<std::uint64_t>(y));
            T = Real48(Extended(T) + Extended(Step));
        } while (!(Extended(T) > Extended(P[n].first)) && k < 200);
    } catch (const core::Fault &f) {
        out.fault = int(f.kind());
    }
    for (int j = 0; j <= n; ++j)
        out.moments.push_back(SplineM[j].bits());
    return out;
}

} // namespace probe
