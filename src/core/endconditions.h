#pragma once

#include "directspline.h"

#include <cstdint>
#include <optional>
#include <string_view>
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
// For x strictly increasing every system is strictly diagonally dominant (not-a-knot's
// after its end rows are eliminated), so elimination without pivoting is stable and never
// meets a zero pivot. Real is Extended for the report (only + − × ÷ and comparisons, so
// every arithmetic backend gives the same bits) or double for the overlays. A value that
// leaves the range gives no spline, as directMoments does.

enum class EndCondition { NotAKnot, Clamped, Periodic };

// Why a condition gives no spline for the nodes.
enum class EndFailure {
    None,
    TooFewPoints, // fewer than two nodes
    NotIncreasing, // x does not strictly increase
    EndsDiffer, // periodic only: y_0 ≠ y_n
    OutOfRange, // a value of the solve is not finite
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

namespace detail {

template<typename Real>
std::optional<std::vector<Real>> notAKnotMoments(const std::vector<Real> &h, const std::vector<Real> &delta)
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
    const int n = int(x.size()) - 1;
    if (n < 1 || y.size() != x.size()) {
        s.failure = EndFailure::TooFewPoints;
        return s;
    }
    for (int i = 0; i < n; ++i)
        if (!(x[i] < x[i + 1])) {
            s.failure = EndFailure::NotIncreasing;
            return s;
        }
    if (condition == EndCondition::Periodic && !(y[0] == y[n])) {
        s.failure = EndFailure::EndsDiffer;
        return s;
    }
    std::vector<Real> h(n), delta(n);
    for (int i = 0; i < n; ++i) {
        h[i] = x[i + 1] - x[i];
        delta[i] = (y[i + 1] - y[i]) / h[i];
        if (!isFinite(h[i]) || !isFinite(delta[i])) {
            s.failure = EndFailure::OutOfRange;
            return s;
        }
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
        if (!isFinite(*p.b) || !isFinite(*p.d) || !isFinite(p.c)) {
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
