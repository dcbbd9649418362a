#pragma once

#include "directspline.h"
#include "endconditions.h"

#include <vector>

namespace core {

// Two piecewise cubic Hermite interpolants that do not overshoot the data the way a cubic
// spline does, to set beside the natural spline. Each chooses a slope m_i = s′(x_i) at
// every node from the secants δ_i = (y_(i+1) − y_i)/h_i, h_i = x_(i+1) − x_i, and piece
// i + 1 on [x_i, x_(i+1)] is then the cubic with the values y_i, y_(i+1) and the slopes
// m_i, m_(i+1) at its ends, in the same power form as the splines' pieces:
//
//   a = y_i,  b = m_i,  c = (3·δ_i − 2·m_i − m_(i+1))/h_i,  d = (m_i + m_(i+1) − 2·δ_i)/h_i².
//
// The curve is C¹, not C²: s″ jumps at the nodes.
//
//   pchip   F. N. Fritsch and R. E. Carlson, "Monotone piecewise cubic interpolation",
//           SIAM J. Numer. Anal. 17(2), 238–246 (1980): the cubic on an interval is
//           monotone when its end slopes lie in their region of monotonicity, which a
//           slope of zero at a local extremum, and a slope of the secants' sign bounded
//           by 3·|δ| elsewhere, guarantees. The interior slopes are the weighted harmonic
//           mean of the two secants that keeps them there (F. N. Fritsch and J. Butland,
//           SIAM J. Sci. Stat. Comput. 5(2), 300–304 (1984), the form Fritsch–Carlson's
//           algorithm settled on):
//
//             m_i = 0 where δ_(i−1)·δ_i ≤ 0 (an extremum, or a flat secant), else
//             (w_1 + w_2)/m_i = w_1/δ_(i−1) + w_2/δ_i,  w_1 = 2·h_i + h_(i−1), w_2 = h_i + 2·h_(i−1);
//
//           and at the ends the three-point formula, kept shape-preserving:
//
//             m_0 = ((2·h_0 + h_1)·δ_0 − h_0·δ_1)/(h_0 + h_1), then 0 if its sign is not δ_0's,
//             or 3·δ_0 if δ_0 and δ_1 differ in sign and |m_0| > 3·|δ_0|; m_n mirrors it.
//
//   makima  H. Akima, "A new method of interpolation and smooth curve fitting based on
//           local procedures", J. ACM 17(4), 589–602 (1970), with the modified weights of
//           C. Moler, "Makima piecewise cubic interpolation" (MathWorks, 2019):
//
//             m_i = (w_1·δ_(i−1) + w_2·δ_i)/(w_1 + w_2),
//             w_1 = |δ_(i+1) − δ_i| + |δ_(i+1) + δ_i|/2,  w_2 = |δ_(i−1) − δ_(i−2)| + |δ_(i−1) + δ_(i−2)|/2,
//
//           and m_i = (δ_(i−1) + δ_i)/2 where both weights vanish (four equal secants of
//           zero: m_i = 0). The extra terms keep a run of equal secants from taking its
//           slope alone (Akima's weights |δ_(i+1) − δ_i| vanish there) and keep a flat run
//           flat. Beyond the ends the secants are extended as in Akima's method, by
//           δ_(−1) = 2·δ_0 − δ_1, δ_(−2) = 2·δ_(−1) − δ_0, δ_n = 2·δ_(n−1) − δ_(n−2),
//           δ_(n+1) = 2·δ_n − δ_(n−1) (the parabola through the end nodes, continued).
//
// With two nodes both give the line. Real is Extended for the report (only + − × ÷ and
// comparisons, so every arithmetic backend gives the same bits) or double for the
// overlays. The failures are the end conditions': fewer than two nodes, x that does not
// strictly increase, or a value that leaves the range.

enum class Interpolant { Pchip, Makima };

template<typename Real>
struct HermiteSpline
{
    std::vector<Real> slopes; // m_0 … m_n; empty when there is none
    std::vector<PowerPiece<Real>> pieces; // piece i on [x_(i−1), x_i] at index i − 1
    EndFailure failure = EndFailure::None;

    bool exists() const { return failure == EndFailure::None; }
};

namespace detail {

template<typename Real>
int sign(Real x)
{
    return x > Real(0) ? 1 : x < Real(0) ? -1 : 0;
}

// The shape-preserving three-point slope at an end: h0, d0 the end interval's width and
// secant, h1, d1 its neighbour's.
template<typename Real>
Real pchipEndSlope(Real h0, Real h1, Real d0, Real d1)
{
    const Real m = ((Real(2) * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
    if (sign(m) != sign(d0))
        return Real(0);
    if (sign(d0) != sign(d1) && magnitude(m) > magnitude(Real(3) * d0))
        return Real(3) * d0;
    return m;
}

template<typename Real>
std::vector<Real> pchipSlopes(const std::vector<Real> &h, const std::vector<Real> &delta)
{
    const int n = int(h.size());
    std::vector<Real> m(n + 1, delta[0]);
    if (n == 1)
        return m;
    for (int i = 1; i < n; ++i) {
        const Real a = delta[i - 1], b = delta[i];
        if (sign(a) * sign(b) <= 0) {
            m[i] = Real(0);
            continue;
        }
        const Real w1 = Real(2) * h[i] + h[i - 1], w2 = h[i] + Real(2) * h[i - 1];
        m[i] = (w1 + w2) / (w1 / a + w2 / b);
    }
    m[0] = pchipEndSlope(h[0], h[1], delta[0], delta[1]);
    m[n] = pchipEndSlope(h[n - 1], h[n - 2], delta[n - 1], delta[n - 2]);
    return m;
}

template<typename Real>
std::vector<Real> makimaSlopes(const std::vector<Real> &delta)
{
    const int n = int(delta.size());
    // e[k + 2] = δ_k for k = −2 … n + 1.
    std::vector<Real> e(n + 4);
    for (int k = 0; k < n; ++k)
        e[k + 2] = delta[k];
    const Real before = n > 1 ? delta[1] : delta[0];
    const Real after = n > 1 ? delta[n - 2] : delta[0];
    e[1] = Real(2) * e[2] - before;
    e[0] = Real(2) * e[1] - e[2];
    e[n + 2] = Real(2) * e[n + 1] - after;
    e[n + 3] = Real(2) * e[n + 2] - e[n + 1];
    auto weight = [](Real p, Real q) { return magnitude(p - q) + magnitude(p + q) / Real(2); };
    std::vector<Real> m(n + 1);
    for (int i = 0; i <= n; ++i) {
        // δ_(i−2) … δ_(i+1) are e[i] … e[i + 3].
        const Real w1 = weight(e[i + 3], e[i + 2]);
        const Real w2 = weight(e[i + 1], e[i]);
        const Real sum = w1 + w2;
        m[i] = sum == Real(0) ? (e[i + 1] + e[i + 2]) / Real(2) : (w1 * e[i + 1] + w2 * e[i + 2]) / sum;
    }
    return m;
}

} // namespace detail

// The cubic Hermite piece on [x_(i−1), x_i] (i = 1 … n) with the slopes m at its ends.
template<typename Real>
PowerPiece<Real> hermitePiece(const std::vector<Real> &x, const std::vector<Real> &y, const std::vector<Real> &h,
                              const std::vector<Real> &delta, const std::vector<Real> &m, int i)
{
    PowerPiece<Real> p;
    p.from = x[i - 1];
    p.to = x[i];
    p.a = y[i - 1];
    const Real w = h[i - 1], s = delta[i - 1];
    p.b = m[i - 1];
    p.c = (Real(3) * s - Real(2) * m[i - 1] - m[i]) / w;
    p.d = (m[i - 1] + m[i] - Real(2) * s) / (w * w);
    return p;
}

// The interpolant through the nodes (x, y).
template<typename Real>
HermiteSpline<Real> hermiteSpline(Interpolant kind, const std::vector<Real> &x, const std::vector<Real> &y)
{
    HermiteSpline<Real> s;
    s.failure = detail::nodesFailure(x, y);
    if (s.failure != EndFailure::None)
        return s;
    const int n = int(x.size()) - 1;
    std::vector<Real> h, delta;
    if (!detail::widthsAndSecants(x, y, h, delta)) {
        s.failure = EndFailure::OutOfRange;
        return s;
    }
    std::vector<Real> m = kind == Interpolant::Pchip ? detail::pchipSlopes(h, delta) : detail::makimaSlopes(delta);
    for (int i = 1; i <= n; ++i) {
        PowerPiece<Real> p = hermitePiece(x, y, h, delta, m, i);
        if (!detail::finitePiece(p) || !isFinite(m[i])) {
            s.failure = EndFailure::OutOfRange;
            s.pieces.clear();
            return s;
        }
        s.pieces.push_back(std::move(p));
    }
    s.slopes = std::move(m);
    return s;
}

} // namespace core
