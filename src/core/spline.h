#pragma once

#include "curve.h"
#include "real48.h"

#include <array>
#include <span>

namespace core {

// Watches the sweeps of NaturalSpline::SolveMoments(n, observer), one update at a time:
// a diagnostic replay, not the fast path. Sweeps count from 1; row j is the equation of
// the free moment M_j, 1 ≤ j ≤ n − 1. updating() comes before the update is computed, so
// when a fault interrupts the solve, the last site it named is where the fault struck.
class SweepObserver
{
public:
    virtual ~SweepObserver() = default;
    virtual void updating(int sweep, int row) = 0;
    virtual void updated(int sweep, int row, Real48 previous, Real48 stored) = 0;
};

// The natural cubic spline through n + 1 nodes (x_i, y_i), i = 0 … n, x increasing.
//
// On [x_(i−1), x_i], with h = x_i − x_(i−1), a = x_i − t, b = t − x_(i−1), the spline is
//
//   s(t) = M_(i−1)·a³/(6h) + M_i·b³/(6h) + (y_(i−1) − M_(i−1)·h²/6)·a/h + (y_i − M_i·h²/6)·b/h
//
// where the moments M_i = s''(x_i) solve the tridiagonal system, for j = 1 … n−1,
//
//   h_(j−1)·M_(j−1) + 2·(h_(j−1) + h_j)·M_j + h_j·M_(j+1) = 6·((y_(j+1) − y_j)/h_j − (y_j − y_(j−1))/h_(j−1))
//
// with the natural ends M_0 = M_n = 0.
//
// The node arrays are Real48 and keep their contents from one solve to the next; all
// arithmetic is Extended, and every result is narrowed to Real48 when stored, so a
// result that leaves the Real48 range faults (see Real48). They serve at most 51 nodes.
class NaturalSpline
{
public:
    static constexpr int MaxNodes = 51;
    static constexpr int MaxN = MaxNodes - 1;

    std::array<Real48, MaxNodes> SplineX{};
    std::array<Real48, MaxNodes> SplineY{};
    std::array<Real48, MaxN> SplineH{}; // h_i = x_(i+1) − x_i
    std::array<Real48, MaxNodes> SplineM{};

    // Sets the nodes (x_i, y_i), i = 0 … n, from points[0 … n], n + 1 = points.size():
    // SplineX and SplineY take x and y rounded to Real48, SplineH the widths formed from
    // the rounded abscissae, each rounded to Real48. Accepts 1 to 51 points; any other
    // count throws std::out_of_range before anything is touched.
    void SetNodes(std::span<const TPoint3D> points);

    // Solves for SplineM[0..n] from SplineY[0..n] and SplineH[0..n−1] by exactly 100
    // Gauss–Seidel sweeps, with no convergence test. Accepts 1 ≤ n ≤ 50: with n = 1 there
    // is no free moment and both moments are zero (the straight line). Any other n
    // throws std::out_of_range before anything is touched.
    void SolveMoments(int n);
    // The same solve with the update exactly as written, reporting every update to the
    // observer. It stores the very moments SolveMoments stores, to the bit, and faults at
    // the same update with the same moments stored before it.
    void SolveMoments(int n, SweepObserver &observer);

    // The spline on [x_(i−1), x_i] at t, for 1 ≤ i ≤ 50; std::out_of_range otherwise.
    Real48 SplineValue(int i, Real48 t) const;

    static constexpr int Sweeps = 100;

private:
    void sweepLiteral(int n, SweepObserver *observer);
    bool sweepPrecomputed(int n);
};

} // namespace core
