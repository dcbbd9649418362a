#pragma once

#include <optional>
#include <vector>

namespace core {

// The natural cubic spline by a direct solve, for comparison with the 100 sweeps: the
// same tridiagonal system as NaturalSpline's, for j = 1 … n−1,
//
//   h_(j−1)·M_(j−1) + 2·(h_(j−1) + h_j)·M_j + h_j·M_(j+1) = 6·((y_(j+1) − y_j)/h_j − (y_j − y_(j−1))/h_(j−1))
//
// with M_0 = M_n = 0, solved by the Thomas algorithm (elimination without pivoting). Real
// is Extended for the report (so that it reads the same on every arithmetic backend: only
// + − × ÷ and comparisons are used) or double for the overlay.
//
// For x increasing the matrix is strictly diagonally dominant, so the elimination is
// stable and every pivot is positive. Otherwise a zero width, a zero pivot or a value
// that is no longer finite gives nullopt: the system is singular, or not solvable
// without pivoting, and the window says "no direct solution".

template<typename Real>
bool isFinite(Real x)
{
    return x - x == Real(0); // false for ±∞ and NaN
}

template<typename Real>
Real magnitude(Real x)
{
    return x < Real(0) ? Real(0) - x : x;
}

// h holds the n widths, y the n + 1 ordinates; the result the n + 1 moments.
template<typename Real>
std::optional<std::vector<Real>> directMoments(const std::vector<Real> &h, const std::vector<Real> &y)
{
    const int n = int(h.size());
    if (n < 1 || int(y.size()) != n + 1)
        return std::nullopt;
    for (const Real &w : h)
        if (w == Real(0) || !isFinite(w))
            return std::nullopt;

    std::vector<Real> M(n + 1, Real(0));
    if (n == 1)
        return M;
    // c'_j and d'_j of the forward sweep, for rows j = 1 … n−1.
    std::vector<Real> cp(n, Real(0));
    std::vector<Real> dp(n, Real(0));
    for (int j = 1; j < n; ++j) {
        const Real sub = h[j - 1];
        const Real diag = Real(2) * (h[j - 1] + h[j]);
        const Real rhs = Real(6) * ((y[j + 1] - y[j]) / h[j] - (y[j] - y[j - 1]) / h[j - 1]);
        const Real pivot = j == 1 ? diag : diag - sub * cp[j - 1];
        if (pivot == Real(0) || !isFinite(pivot))
            return std::nullopt;
        cp[j] = h[j] / pivot;
        dp[j] = j == 1 ? rhs / pivot : (rhs - sub * dp[j - 1]) / pivot;
    }
    M[n - 1] = dp[n - 1];
    for (int j = n - 2; j >= 1; --j)
        M[j] = dp[j] - cp[j] * M[j + 1];
    for (const Real &m : M)
        if (!isFinite(m))
            return std::nullopt;
    return M;
}

// The cubic on [x_(i−1), x_i] in the power form about its left end,
//
//   s_i(t) = a + b·(t − x_(i−1)) + c·(t − x_(i−1))² + d·(t − x_(i−1))³,
//
// from the moments: a = y_(i−1), b = (y_i − y_(i−1))/h − h·(2·M_(i−1) + M_i)/6,
// c = M_(i−1)/2, d = (M_i − M_(i−1))/(6·h), h = x_i − x_(i−1). b and d are unset for a
// zero width.
template<typename Real>
struct PowerPiece
{
    Real from{};
    Real to{};
    Real a{};
    std::optional<Real> b;
    Real c{};
    std::optional<Real> d;

    // s_i(t), in Horner's form; only where b and d are set.
    Real value(Real t) const
    {
        const Real u = t - from;
        return a + u * (*b + u * (c + u * *d));
    }
};

// Piece i (1 … n) for nodes x, y, widths h (h_(i−1) is piece i's) and moments M.
template<typename Real>
PowerPiece<Real> powerPiece(const std::vector<Real> &x, const std::vector<Real> &y, const std::vector<Real> &h,
                            const std::vector<Real> &M, int i)
{
    PowerPiece<Real> p;
    p.from = x[i - 1];
    p.to = x[i];
    p.a = y[i - 1];
    p.c = M[i - 1] / Real(2);
    const Real w = h[i - 1];
    if (!(w == Real(0))) {
        p.b = (y[i] - y[i - 1]) / w - w * (Real(2) * M[i - 1] + M[i]) / Real(6);
        p.d = (M[i] - M[i - 1]) / (Real(6) * w);
    }
    return p;
}

} // namespace core
