#include "sampling.h"

#include "checked.h"
#include "fault.h"

namespace core {

Real48 sampleAbscissae(const TCurve &P, int n, TCurve &Curve)
{
    Curve[0].x = P[0].x;
    const Real48 Step((Extended(P[n].x) - P[0].x) / Samples);
    for (int i = 1; i <= Samples; ++i)
        Curve[i].x = toDouble(Extended(Step) + Curve[i - 1].x);
    return Step;
}

void sampleCurve(const NaturalSpline &s, const TCurve &P, int n, Real48 Step, TCurve &Curve,
                 SampleSite &at)
{
    // The loop works on locals, which the compiler may keep in registers (Curve's stores
    // could alias at); the site leaves through at at the end, or when a fault passes.
    Real48 T(P[0].x);
    int k = -1;
    int i = 0;
    try {
        do {
            ++k;
            i = 0;
            do
                ++i;
            while (!(Extended(T) <= P[i].x || i == n));
            Curve[k].y = s.SplineValue(i, T).toDouble();
            T = Real48(Extended(T) + Step);
        } while (!(Extended(T) > P[n].x) && k < Samples);
    } catch (const Fault &) {
        at = {k, i, T};
        throw;
    }
    at = {k, i, T};
}

} // namespace core
