#pragma once

#include "curve.h"
#include "real48.h"
#include "spline.h"

namespace core {

// The sampling steps of the Draw command (SplineDraw runs them between the nodes and the
// pixels). P is the point list, n = PointCount − 1. The nodes are set by
// NaturalSpline::SetNodes from P[0 … n].

inline constexpr int Samples = 200; // sampling steps between the first and last node

// Step = (x_n − x_0)/200 stored as Real48, and Curve[0 … 200].x the running double sums
// x_0, x_0 + Step, … (not x_0 + i·Step).
Real48 sampleAbscissae(const TCurve &P, int n, TCurve &Curve);

// SampleCurve: the spline at T = x_0, x_0 + Step, … (a Real48 running sum) until T
// passes x_n, into Curve[k].y. The interval search compares T with the point list's
// double abscissae: T lands in (x_(i−1), x_i], the first sample in interval 1, a T
// beyond every node in interval n. The loop also stops once every buffer entry with an
// abscissa has a value (k = Samples): with a Step of zero, or too small to move T, it
// would otherwise never end. Rounding alone ends it at k = 199 or 200.
//
// at names the sample being taken: on return the last one, and if a fault interrupts
// the sampling, the one that faulted.
struct SampleSite
{
    int k = 0; // the sample
    int i = 0; // its interval, [x_(i−1), x_i]
    Real48 T; // its abscissa
};
void sampleCurve(const NaturalSpline &s, const TCurve &P, int n, Real48 Step,
                 TCurve &Curve, SampleSite &at);

} // namespace core
