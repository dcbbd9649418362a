#pragma once

#include "directspline.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace texts {
enum class Id : std::uint16_t; // texts/catalog.h
}

namespace core {

// The cubic splines through the nodes with the other usual end conditions, to set beside
// the natural one (M_0 = M_n = 0). Each is solved directly for its moments M_i = s″(x_i),
// then written as the same power form pieces as the natural spline (powerPiece). The
// interior rows are the natural spline's, for j = 1 … n−1,
//
//   h_(j−1)·M_(j−1) + 2·(h_(j−1) + h_j)·M_j + h_j·M_(j+1) = 6·(δ_j − δ_(j−1)),   δ_j = (y_(j+1) − y_j)/h_j,
//
// and only the two end rows differ:
//
//   not-a-knot  s‴ continuous at x_1 and x_(n−1), so that the first two pieces are one cubic,
//               and the last two: h_1·M_0 − (h_0 + h_1)·M_1 + h_0·M_2 = 0 and its mirror.
//               With three nodes both rows say the same; the spline is the parabola through
//               them (M_0 = M_1 = M_2). With two, the line.
//   clamped     s′(x_0) = A and s′(x_n) = B: 2·h_0·M_0 + h_0·M_1 = 6·(δ_0 − A) and
//               h_(n−1)·M_(n−1) + 2·h_(n−1)·M_n = 6·(B − δ_(n−1)).
//   periodic    s′ and s″ agree at both ends, for y_0 = y_n: M_n = M_0, and row 0 wraps round,
//               h_(n−1)·M_(n−1) + 2·(h_(n−1) + h_0)·M_0 + h_0·M_1 = 6·(δ_0 − δ_(n−1)).
//
// For x strictly increasing the clamped and periodic systems are strictly diagonally
// dominant, each row's diagonal twice the sum of its other entries, so elimination
// without pivoting is stable and its pivots stay above half their diagonal: it neither
// meets a zero pivot nor loses accuracy, whatever the widths (periodic's bordered row
// too, the Schur complement of a dominant matrix being dominant). Not-a-knot's end rows
// are not dominant. Eliminated into rows 1 and n−1 they leave a tridiagonal system
// dominant by a relative margin of only about 3·h_1/h_0 where h_1 ≪ h_0 (and its mirror
// at the other end), and where h_1 ≪ h_0 the end row's content is a difference of two
// nearly equal moments that rounding swamps. So not-a-knot is solved reduced while h_1
// and h_(n−2) are at least 2^−10 of h_0 and h_(n−1), and otherwise (or where the reduced
// solve breaks down) with the moments' steps as unknowns of their own, pivoted
// (notAKnotMoments). Real is Extended for the report
// (only + − × ÷ and comparisons, so every arithmetic backend gives the same bits) or
// double for the overlays. A value that leaves the range gives no spline, as
// directMoments does: with these solves only where a moment, a coefficient or a
// difference of the data does.

enum class EndCondition { NotAKnot, Clamped, Periodic };

// Why a condition gives no spline for the nodes.
enum class EndFailure {
    None,
    TooFewPoints, // fewer than two nodes
    NotIncreasing, // x does not strictly increase
    EndsDiffer, // periodic only: y_0 ≠ y_n
    OutOfRange, // a value of the solve is not finite
    TooFewDistinct, // the open parametric curve: fewer than two distinct points
    TooFewDistinctClosed, // the closed parametric curve: fewer than three distinct points
};

// The short reason, to follow a curve's name ("periodic: y0 ≠ yn"): its catalog entry.
// failure is not None.
texts::Id endFailureReason(EndFailure failure);

// The clamped spline's end slopes s′(x_0) = left, s′(x_n) = right.
struct EndSlopes
{
    double left = 0;
    double right = 0;
    friend bool operator==(const EndSlopes &, const EndSlopes &) = default;
};

template<typename Real>
struct EndSpline
{
    std::vector<Real> moments; // M_0 … M_n; empty when there is none
    std::vector<PowerPiece<Real>> pieces; // piece i on [x_(i−1), x_i] at index i − 1
    EndFailure failure = EndFailure::None;

    bool exists() const { return failure == EndFailure::None; }
};

// Solves sub_j·z_(j−1) + diag_j·z_j + sup_j·z_(j+1) = rhs_j for j = 0 … m−1 (sub_0 and
// sup_(m−1) are not read) by the Thomas algorithm; nullopt at a zero or non-finite pivot
// or a result that is not finite.
template<typename Real>
std::optional<std::vector<Real>> solveTridiagonal(const std::vector<Real> &sub, std::vector<Real> diag,
                                                  const std::vector<Real> &sup, std::vector<Real> rhs)
{
    const int m = int(diag.size());
    for (int j = 0; j < m; ++j) {
        if (j > 0) {
            const Real w = sub[j] / diag[j - 1];
            diag[j] = diag[j] - w * sup[j - 1];
            rhs[j] = rhs[j] - w * rhs[j - 1];
        }
        if (diag[j] == Real(0) || !isFinite(diag[j]))
            return std::nullopt;
    }
    std::vector<Real> z(m, Real(0));
    for (int j = m - 1; j >= 0; --j) {
        z[j] = j == m - 1 ? rhs[j] / diag[j] : (rhs[j] - sup[j] * z[j + 1]) / diag[j];
        if (!isFinite(z[j]))
            return std::nullopt;
    }
    return z;
}

// Solves A·z = rhs for a banded A of size m, with A(i, j) = 0 for j < i − lower or
// j > i + upper, by Gaussian elimination with partial pivoting: at each column the row of
// the largest magnitude among the lower + 1 that reach it becomes the pivot row. The row
// exchanges widen U's band to lower + upper above the diagonal, so A is kept by columns,
// each holding rows j − lower − upper … j + lower (LAPACK's band storage). at(i, j) sets
// A(i, j) before the solve. nullopt at a zero or non-finite pivot or a result that is not
// finite.
template<typename Real>
class PivotedBand
{
public:
    PivotedBand(int m, int lower, int upper)
        : m_size(m), m_lower(lower), m_upper(upper), m_rows(2 * lower + upper + 1), m_band(size_t(m) * m_rows, Real(0))
    {
    }

    Real &at(int i, int j) { return m_band[size_t(j) * m_rows + (m_lower + m_upper + i - j)]; }

    std::optional<std::vector<Real>> solve(std::vector<Real> rhs)
    {
        const int m = m_size;
        for (int k = 0; k < m; ++k) {
            const int last = std::min(m - 1, k + m_lower);
            const int right = std::min(m - 1, k + m_lower + m_upper);
            int p = k;
            for (int i = k + 1; i <= last; ++i)
                if (magnitude(at(p, k)) < magnitude(at(i, k)))
                    p = i;
            if (at(p, k) == Real(0) || !isFinite(at(p, k)))
                return std::nullopt;
            if (p != k) {
                for (int j = k; j <= right; ++j)
                    std::swap(at(k, j), at(p, j));
                std::swap(rhs[k], rhs[p]);
            }
            for (int i = k + 1; i <= last; ++i) {
                const Real w = at(i, k) / at(k, k);
                for (int j = k + 1; j <= right; ++j)
                    at(i, j) = at(i, j) - w * at(k, j);
                rhs[i] = rhs[i] - w * rhs[k];
            }
        }
        std::vector<Real> z(m, Real(0));
        for (int k = m - 1; k >= 0; --k) {
            Real sum = rhs[k];
            for (int j = k + 1; j <= std::min(m - 1, k + m_lower + m_upper); ++j)
                sum = sum - at(k, j) * z[j];
            z[k] = sum / at(k, k);
            if (!isFinite(z[k]))
                return std::nullopt;
        }
        return z;
    }

private:
    int m_size;
    int m_lower;
    int m_upper;
    int m_rows; // stored rows a column
    std::vector<Real> m_band;
};

namespace detail {

// Whether a curve can go through the nodes at all: two of them at least, x strictly
// increasing.
template<typename Real>
EndFailure nodesFailure(const std::vector<Real> &x, const std::vector<Real> &y)
{
    const std::size_t n = x.size() - 1;
    if (x.size() < 2 || y.size() != x.size())
        return EndFailure::TooFewPoints;
    for (std::size_t i = 0; i < n; ++i)
        if (!(x[i] < x[i + 1]))
            return EndFailure::NotIncreasing;
    return EndFailure::None;
}

// The widths h_i and secants δ_i of the nodes; false when one is not finite.
template<typename Real>
bool widthsAndSecants(const std::vector<Real> &x, const std::vector<Real> &y, std::vector<Real> &h,
                      std::vector<Real> &delta)
{
    const std::size_t n = x.size() - 1;
    h.assign(n, Real(0));
    delta.assign(n, Real(0));
    for (std::size_t i = 0; i < n; ++i) {
        h[i] = x[i + 1] - x[i];
        delta[i] = (y[i + 1] - y[i]) / h[i];
        if (!isFinite(h[i]) || !isFinite(delta[i]))
            return false;
    }
    return true;
}

template<typename Real>
bool finitePiece(const PowerPiece<Real> &p)
{
    return isFinite(*p.b) && isFinite(*p.d) && isFinite(p.c);
}

// Not-a-knot where a width is far below its outer neighbour's, h_1 ≪ h_0 or
// h_(n−2) ≪ h_(n−1). The end row h_1·M_0 − (h_0 + h_1)·M_1 + h_0·M_2 = 0 says that the
// first two pieces share s‴: (M_1 − M_0)/h_0 = (M_2 − M_1)/h_1. In moments its content
// is h_0·(M_2 − M_1), a difference of two nearly equal moments that h_0·ε of rounding
// swamps (with x = −3, −w, w, 3 and y = 0, 1, 1, 0 every M_0 = M_3 = α, M_1 = M_2 = β
// with 3·α + 6·β = −2 satisfies all four rows to rounding, and only α = β = −2/9 is
// right), so no solve in moments alone can find it, pivoted or not. Here each width's
// step E_i = M_i − M_(i−1) is an unknown of its own beside the moments, so that the tiny
// step is solved for, not left as a difference: unknowns M_0, E_1, M_1, E_2, … E_n, M_n,
// and 2n + 1 rows,
//
//   h_(i−1)·(M_i − M_(i−1) − E_i) = 0                    i = 1 … n   (each step)
//   −h_(j−1)·E_j + 3·(h_(j−1) + h_j)·M_j + h_j·E_(j+1) = r_j   j = 1 … n−1  (the interior rows)
//   h_1·E_1 − h_0·E_2 = 0,   h_(n−1)·E_(n−1) − h_(n−2)·E_n = 0   (not-a-knot)
//
// every entry a width, so that the pivot search compares like with like (the step rows
// are multiplied by their width for that), in a band of three below the diagonal and two
// above, solved with partial pivoting.
template<typename Real>
std::optional<std::vector<Real>> notAKnotMomentsWithSteps(const std::vector<Real> &h, const std::vector<Real> &delta)
{
    const int n = int(h.size());
    // Unknown 2i is M_i, unknown 2i − 1 is E_i; the rows are ordered so that each is
    // near its unknowns: step 1, the left end, then row j and step j + 1 for each j, then
    // the right end.
    PivotedBand<Real> A(2 * n + 1, 3, 2);
    std::vector<Real> rhs(2 * n + 1, Real(0));
    auto step = [&](int row, int i) { // M_i − M_(i−1) − E_i = 0, times h_(i−1)
        A.at(row, 2 * i - 2) = Real(0) - h[i - 1];
        A.at(row, 2 * i - 1) = Real(0) - h[i - 1];
        A.at(row, 2 * i) = h[i - 1];
    };
    step(0, 1);
    A.at(1, 1) = h[1];
    A.at(1, 3) = Real(0) - h[0];
    for (int j = 1; j < n; ++j) {
        A.at(2 * j, 2 * j - 1) = Real(0) - h[j - 1];
        A.at(2 * j, 2 * j) = Real(3) * (h[j - 1] + h[j]);
        A.at(2 * j, 2 * j + 1) = h[j];
        rhs[2 * j] = Real(6) * (delta[j] - delta[j - 1]);
        step(2 * j + 1, j + 1);
    }
    A.at(2 * n, 2 * n - 3) = h[n - 1];
    A.at(2 * n, 2 * n - 1) = Real(0) - h[n - 2];
    const std::optional<std::vector<Real>> u = A.solve(std::move(rhs));
    if (!u)
        return std::nullopt;
    std::vector<Real> M(n + 1);
    for (int i = 0; i <= n; ++i)
        M[i] = (*u)[2 * i];
    return M;
}

template<typename Real>
std::optional<std::vector<Real>> notAKnotMomentsReduced(const std::vector<Real> &h, const std::vector<Real> &delta)
{
    const int n = int(h.size());
    if (n == 1)
        return std::vector<Real>(2, Real(0));
    if (n == 2) {
        // The parabola: s″ = 2·y[x_0, x_1, x_2] everywhere.
        const Real m = Real(2) * (delta[1] - delta[0]) / (h[0] + h[1]);
        return std::vector<Real>(3, m);
    }
    // Rows 1 … n−1 for M_1 … M_(n−1); the end rows give M_0 = ((h_0 + h_1)·M_1 − h_0·M_2)/h_1
    // and its mirror, which put into rows 1 and n−1 (each multiplied by the width it divides
    // by) leave a tridiagonal system:
    //   (h_0 + h_1)(h_0 + 2·h_1)·M_1 + (h_1² − h_0²)·M_2 = h_1·r_1,
    //   (a² − b²)·M_(n−2) + (a + b)(2·a + b)·M_(n−1) = a·r_(n−1),   a = h_(n−2), b = h_(n−1).
    const int m = n - 1;
    std::vector<Real> sub(m), diag(m), sup(m), rhs(m);
    for (int j = 1; j < n; ++j) {
        sub[j - 1] = h[j - 1];
        diag[j - 1] = Real(2) * (h[j - 1] + h[j]);
        sup[j - 1] = h[j];
        rhs[j - 1] = Real(6) * (delta[j] - delta[j - 1]);
    }
    const Real h0 = h[0], h1 = h[1];
    diag[0] = (h0 + h1) * (h0 + Real(2) * h1);
    sup[0] = (h1 - h0) * (h1 + h0);
    rhs[0] = h1 * rhs[0];
    const Real a = h[n - 2], b = h[n - 1];
    sub[m - 1] = (a - b) * (a + b);
    diag[m - 1] = (a + b) * (Real(2) * a + b);
    rhs[m - 1] = a * rhs[m - 1];
    const std::optional<std::vector<Real>> inner = solveTridiagonal(sub, diag, sup, rhs);
    if (!inner)
        return std::nullopt;
    std::vector<Real> M(n + 1);
    for (int j = 1; j < n; ++j)
        M[j] = (*inner)[j - 1];
    M[0] = ((h0 + h1) * M[1] - h0 * M[2]) / h1;
    M[n] = ((a + b) * M[n - 1] - b * M[n - 2]) / a;
    return M;
}

// The reduced solve loses up to about h_0/h_1 (or h_(n−1)/h_(n−2)) times ε in accuracy:
// its end rows are dominant by a margin of about 3·h_1/h_0, and M_0 is found dividing by
// h_1. Up to a ratio of 2^10 it is kept: its numbers are the ones the reports, the
// pictures and the goldens pin, and points clicked on the surface, at most 499 pixels
// apart, never reach that ratio. Beyond it, or where the reduced solve breaks down (a
// zero pivot, a value that is not finite), the steps are solved for as unknowns of their
// own.
template<typename Real>
std::optional<std::vector<Real>> notAKnotMoments(const std::vector<Real> &h, const std::vector<Real> &delta)
{
    const int n = int(h.size());
    const Real ratio(1024);
    const bool farApart = n >= 3 && (h[1] * ratio < h[0] || h[n - 2] * ratio < h[n - 1]);
    std::optional<std::vector<Real>> M;
    if (!farApart)
        M = notAKnotMomentsReduced(h, delta);
    if (n >= 3 && (!M || !std::all_of(M->begin(), M->end(), [](const Real &m) { return isFinite(m); })))
        M = notAKnotMomentsWithSteps(h, delta);
    return M;
}

template<typename Real>
std::optional<std::vector<Real>> clampedMoments(const std::vector<Real> &h, const std::vector<Real> &delta,
                                                Real left, Real right)
{
    const int n = int(h.size());
    std::vector<Real> sub(n + 1), diag(n + 1), sup(n + 1), rhs(n + 1);
    diag[0] = Real(2) * h[0];
    sup[0] = h[0];
    rhs[0] = Real(6) * (delta[0] - left);
    for (int j = 1; j < n; ++j) {
        sub[j] = h[j - 1];
        diag[j] = Real(2) * (h[j - 1] + h[j]);
        sup[j] = h[j];
        rhs[j] = Real(6) * (delta[j] - delta[j - 1]);
    }
    sub[n] = h[n - 1];
    diag[n] = Real(2) * h[n - 1];
    rhs[n] = Real(6) * (right - delta[n - 1]);
    return solveTridiagonal(sub, diag, sup, rhs);
}

template<typename Real>
std::optional<std::vector<Real>> periodicMoments(const std::vector<Real> &h, const std::vector<Real> &delta)
{
    const int n = int(h.size());
    if (n == 1) // y_0 = y_1: the constant
        return std::vector<Real>(2, Real(0));
    // The cyclic rows with M_0 set aside: rows 1 … n−1 are tridiagonal in M_1 … M_(n−1),
    // with M_0 on the right (row 1 through h_0, row n−1 through h_(n−1), as M_n = M_0). So
    // (M_1 … M_(n−1)) = u − M_0·v with T·u = r and T·v = e, and row 0 then gives M_0.
    const int m = n - 1;
    std::vector<Real> sub(m), diag(m), sup(m), rhs(m), e(m, Real(0));
    for (int j = 1; j < n; ++j) {
        sub[j - 1] = h[j - 1];
        diag[j - 1] = Real(2) * (h[j - 1] + h[j]);
        sup[j - 1] = h[j];
        rhs[j - 1] = Real(6) * (delta[j] - delta[j - 1]);
    }
    e[0] = h[0];
    e[m - 1] = e[m - 1] + h[n - 1];
    const std::optional<std::vector<Real>> u = solveTridiagonal(sub, diag, sup, rhs);
    const std::optional<std::vector<Real>> v = solveTridiagonal(sub, diag, sup, e);
    if (!u || !v)
        return std::nullopt;
    const Real hl = h[n - 1], h0 = h[0];
    const Real num = Real(6) * (delta[0] - delta[n - 1]) - h0 * (*u)[0] - hl * (*u)[m - 1];
    const Real den = Real(2) * (hl + h0) - h0 * (*v)[0] - hl * (*v)[m - 1];
    if (den == Real(0) || !isFinite(den))
        return std::nullopt;
    std::vector<Real> M(n + 1);
    M[0] = num / den;
    for (int j = 1; j < n; ++j)
        M[j] = (*u)[j - 1] - M[0] * (*v)[j - 1];
    M[n] = M[0];
    return M;
}

} // namespace detail

// The spline with the condition through the nodes (x, y), the clamped one with the end
// slopes left and right.
template<typename Real>
EndSpline<Real> endSpline(EndCondition condition, const std::vector<Real> &x, const std::vector<Real> &y,
                          Real left = Real(0), Real right = Real(0))
{
    EndSpline<Real> s;
    s.failure = detail::nodesFailure(x, y);
    if (s.failure != EndFailure::None)
        return s;
    const int n = int(x.size()) - 1;
    if (condition == EndCondition::Periodic && !(y[0] == y[n])) {
        s.failure = EndFailure::EndsDiffer;
        return s;
    }
    std::vector<Real> h, delta;
    if (!detail::widthsAndSecants(x, y, h, delta)) {
        s.failure = EndFailure::OutOfRange;
        return s;
    }
    std::optional<std::vector<Real>> M;
    switch (condition) {
    case EndCondition::NotAKnot: M = detail::notAKnotMoments(h, delta); break;
    case EndCondition::Clamped: M = detail::clampedMoments(h, delta, left, right); break;
    case EndCondition::Periodic: M = detail::periodicMoments(h, delta); break;
    }
    bool finite = M.has_value();
    if (M)
        for (const Real &m : *M)
            finite = finite && isFinite(m);
    if (!finite) {
        s.failure = EndFailure::OutOfRange;
        return s;
    }
    for (int i = 1; i <= n; ++i) {
        PowerPiece<Real> p = powerPiece(x, y, h, *M, i);
        if (!detail::finitePiece(p)) {
            s.failure = EndFailure::OutOfRange;
            s.pieces.clear();
            return s;
        }
        s.pieces.push_back(std::move(p));
    }
    s.moments = std::move(*M);
    return s;
}

} // namespace core
