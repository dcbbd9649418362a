#pragma once

namespace plot {

// The tick spacing of an axis over [Lo, Hi]: step = the running product 1e30 · 0.1 · 0.1 …
// (the double 1e30 lies slightly above 10^30, and each product is formed in Extended with
// the extended tenth, then stored as a double) taken down until at least three steps fit
// in the range; exponent counts the factors, so a tick labelled k stands for about
// k·10^exponent. The step is not an exact power of ten: over [−5, 5] it ends at
// 1 + 2^−51, which is why the ticks at ±5 fall just outside that window.
//
// A range that never admits three steps (empty or reversed) runs the step down to zero
// and faults on the division.
struct AxisScale
{
    double step = 0.0;
    int exponent = 0;

    static AxisScale forRange(double Lo, double Hi);

    // The first tick index: below zero the lowest i with i·step ≥ Lo; otherwise the
    // largest i ≥ 1 with i·step ≤ Lo, so for Lo ≥ 0 the first tick may lie left of Lo
    // and is never at 0.
    int firstTick(double Lo) const;
};

} // namespace plot
