#pragma once

#include "directspline.h"
#include "endconditions.h"
#include "extended.h"

#include <cmath>
#include <utility>
#include <vector>

namespace core {

// Curves through points in the order they were set, whatever their x: a parametric
// cubic spline P(t) = (x(t), y(t)), each coordinate a cubic spline in the same parameter
// t through the nodes (t_k, x_k) and (t_k, y_k). The parameter is the cumulative chord
// length, t_0 = 0 and t_k = t_(k−1) + |P_k − P_(k−1)| (the Euclidean distance, in world
// units), so that a piece's parameter interval is as long as its chord and a curve through
// unevenly spaced points does not bunch up or loop between the close ones (G. Farin,
// "Curves and Surfaces for CAGD: A Practical Guide", 5th ed., Morgan Kaufmann 2002, the
// chapter on cubic spline interpolation: the chord length knot sequence).
//
//   open     each coordinate the natural spline in t, s″ = 0 at both ends: the moments
//            of directMoments, with the widths h_k = t_(k+1) − t_k.
//   closed   the last point joined back to the first: nodes P_0 … P_(n−1), P_n = P_0 with
//            t_n = t_(n−1) + |P_0 − P_(n−1)|, each coordinate the periodic spline in t (s′
//            and s″ agree at t_0 and t_n, endconditions.h's periodic system), so the
//            curve closes with no corner and no jump in curvature (J. H. Ahlberg, E. N.
//            Nilson and J. L. Walsh, "The Theory of Splines and Their Applications",
//            Academic Press 1967, on the periodic cubic spline).
//
// A point at no distance from the node before it (or so close that t does not grow) is
// skipped: its piece would have no parameter interval. The closed curve also drops last
// points equal to the first, which it comes back to anyway. The open curve needs two
// distinct nodes; the closed one three distinct points, since through two it would only
// run along their segment and back.
//
// Real is Extended for the report or double for the overlays. The distances are the one
// step beyond + − × ÷: |(dx, dy)| = a·√(1 + (b/a)²) with a ≥ b their magnitudes, so that
// nothing overflows or underflows that the distance itself does not, and the root of
// 1 + (b/a)², in [1, 2], taken in double (IEEE's correctly rounded square root), so that
// every arithmetic backend gives the same bits.

enum class Path { Open, Closed };

template<typename Real>
struct ParametricSpline
{
    std::vector<Real> t; // t_0 = 0 … t_n, strictly increasing; empty when there is none
    std::vector<Real> x, y; // the nodes in order (closed: x_n = x_0, y_n = y_0)
    std::vector<PowerPiece<Real>> xPieces, yPieces; // piece i on [t_(i−1), t_i] at index i − 1
    EndFailure failure = EndFailure::None;

    bool exists() const { return failure == EndFailure::None; }
};

namespace detail {

inline double nearestDouble(double v)
{
    return v;
}

inline double nearestDouble(const Extended &v)
{
    return v.toNearestDouble();
}

// The length of (dx, dy).
template<typename Real>
Real distance(Real dx, Real dy)
{
    Real a = magnitude(dx), b = magnitude(dy);
    if (a < b)
        std::swap(a, b);
    if (a == Real(0))
        return Real(0);
    const Real r = b / a;
    return a * Real(std::sqrt(nearestDouble(Real(1) + r * r)));
}

} // namespace detail

// The curve through the points (x_k, y_k), k = 0, 1, …, in that order.
template<typename Real>
ParametricSpline<Real> parametricSpline(Path path, const std::vector<Real> &x, const std::vector<Real> &y)
{
    ParametricSpline<Real> s;
    const bool closed = path == Path::Closed;
    // The nodes and their parameter, equal points skipped.
    for (std::size_t k = 0; k < x.size() && k < y.size(); ++k) {
        if (s.t.empty()) {
            s.t.push_back(Real(0));
        } else {
            const Real step = detail::distance(x[k] - s.x.back(), y[k] - s.y.back());
            const Real t = s.t.back() + step;
            if (!(t > s.t.back()) && isFinite(step))
                continue;
            s.t.push_back(t);
        }
        s.x.push_back(x[k]);
        s.y.push_back(y[k]);
    }
    auto none = [&](EndFailure why) {
        s = ParametricSpline<Real>();
        s.failure = why;
        return s;
    };
    if (!s.t.empty() && !isFinite(s.t.back())) // t never falls: the last is the largest
        return none(EndFailure::OutOfRange);
    Real closing = Real(0);
    while (closed && s.t.size() >= 2) {
        closing = s.t.back() + detail::distance(s.x.front() - s.x.back(), s.y.front() - s.y.back());
        if (!isFinite(closing))
            return none(EndFailure::OutOfRange);
        if (closing > s.t.back())
            break;
        s.t.pop_back();
        s.x.pop_back();
        s.y.pop_back();
    }
    if (s.t.size() < 2)
        return none(closed ? EndFailure::TooFewDistinctClosed : EndFailure::TooFewDistinct);
    if (closed) {
        // A third point apart from the first two (which differ, being consecutive nodes).
        bool third = false;
        for (std::size_t k = 2; k < s.t.size() && !third; ++k)
            third = !(s.x[k] == s.x[0] && s.y[k] == s.y[0]) && !(s.x[k] == s.x[1] && s.y[k] == s.y[1]);
        if (!third)
            return none(EndFailure::TooFewDistinctClosed);
        s.t.push_back(closing);
        s.x.push_back(s.x.front());
        s.y.push_back(s.y.front());
    }

    const int n = int(s.t.size()) - 1;
    std::vector<Real> h(n);
    for (int i = 0; i < n; ++i)
        h[i] = s.t[i + 1] - s.t[i];
    auto moments = [&](const std::vector<Real> &v) -> std::optional<std::vector<Real>> {
        if (!closed)
            return directMoments(h, v);
        std::vector<Real> widths, delta;
        if (!detail::widthsAndSecants(s.t, v, widths, delta))
            return std::nullopt;
        return detail::periodicMoments(widths, delta);
    };
    const std::optional<std::vector<Real>> Mx = moments(s.x), My = moments(s.y);
    if (!Mx || !My)
        return none(EndFailure::OutOfRange);
    for (int i = 1; i <= n; ++i) {
        PowerPiece<Real> px = powerPiece(s.t, s.x, h, *Mx, i), py = powerPiece(s.t, s.y, h, *My, i);
        if (!detail::finitePiece(px) || !detail::finitePiece(py))
            return none(EndFailure::OutOfRange);
        s.xPieces.push_back(std::move(px));
        s.yPieces.push_back(std::move(py));
    }
    return s;
}

} // namespace core
