/*
 * Fills the spline's Real48 node arrays, then steps through the x range; sampleCurve takes the
 * Step that sampleAbscissae returns, so its ordinates keep pace with the abscissae already in
 * Curve.
 */
#include "sampling.h"

#include "core/checked.h"

namespace model {

using core::Extended;
using core::Real48;

void setNodes(core::NaturalSpline &s, const core::TCurve &P, int n)
{
    for (int i = 0; i <= n; ++i) {
        s.SplineX[i] = Real48(P[i].x);
        s.SplineY[i] = Real48(P[i].y);
    }
    for (int i = 1; i <= n; ++i)
        s.SplineH[i - 1] = Real48(Extended(s.SplineX[i]) - s.SplineX[i - 1]);
}

Real48 sampleAbscissae(const core::TCurve &P, int n, core::TCurve &Curve)
{
    Curve[0].x = P[0].x;
    const Real48 Step((Extended(P[n].x) - P[0].x) / Samples);
    for (int i = 1; i <= Samples; ++i)
        Curve[i].x = core::toDouble(Extended(Step) + Curve[i - 1].x);
    return Step;
}

void sampleCurve(const core::NaturalSpline &s, const core::TCurve &P, int n, Real48 Step, core::TCurve &Curve,
                 SampleSite &at)
{
    at.T = Real48(P[0].x);
    at.k = -1;
    do {
        ++at.k;
        at.i = 0;
        // The index rises before the test, so it starts at 1, and it stops at n even when T has
        // drifted past the last node.
        do
            ++at.i;
        while (!(Extended(at.T) <= P[at.i].x || at.i == n));
        Curve[at.k].y = s.SplineValue(at.i, at.T).toDouble();
        // The rounded sums can pass the last node before the final sample.
        at.T = Real48(Extended(at.T) + Step);
    } while (!(Extended(at.T) > P[n].x) && at.k < Samples);
}

} // namespace model
