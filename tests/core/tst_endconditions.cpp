#include "extendedtest.h"

#include "core/endconditions.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

using core::EndCondition;
using core::EndFailure;
using core::Extended;

namespace {

using Pieces = std::vector<core::PowerPiece<Extended>>;

std::vector<Extended> extended(const std::vector<double> &values)
{
    return {values.begin(), values.end()};
}

double nearest(Extended x)
{
    return x.toNearestDouble();
}

// s′ and s″ of a piece at its right end, t − from = h.
Extended slopeAtEnd(const core::PowerPiece<Extended> &p)
{
    const Extended h = p.to - p.from;
    return *p.b + h * (2 * p.c + 3 * h * *p.d);
}

Extended curvatureAtEnd(const core::PowerPiece<Extended> &p)
{
    return 2 * p.c + 6 * (p.to - p.from) * *p.d;
}

// The cubic p(t) = t³ − 2t² + 3t + 1 and its Taylor coefficients about t.
Extended cubic(Extended t)
{
    return ((t - 2) * t + 3) * t + 1;
}

Extended cubicSlope(Extended t)
{
    return (3 * t - 4) * t + 3;
}

struct CubicRow
{
    const char *name;
    EndCondition condition;
    std::vector<double> x;
    // How far a coefficient may be from the cubic's, relative to the largest coefficient.
    // Zero where every step is exact: with unit widths and integer ordinates not-a-knot's
    // reduced system decouples, and every quotient is a whole number. Elsewhere the
    // elimination divides by pivots such as 4 − 1/2 that no binary fraction holds, and each
    // of the few dozen operations behind a coefficient rounds by up to 2^−64 of its size;
    // the diagonal dominance keeps that from growing, so 2^−56 is wide enough for all of
    // them and far below a wrong row, which is off by whole units.
    double tolerance;
};

void PrintTo(const CubicRow &row, std::ostream *os)
{
    *os << row.name;
}

class CubicTest : public testing::TestWithParam<CubicRow>
{
};

TEST_P(CubicTest, ReproducesTheCubic)
{
    const CubicRow &row = GetParam();
    const std::vector<Extended> x = extended(row.x);
    std::vector<Extended> y;
    for (const Extended &t : x)
        y.push_back(cubic(t));
    const core::EndSpline<Extended> s =
        core::endSpline(row.condition, x, y, cubicSlope(x.front()), cubicSlope(x.back()));
    ASSERT_TRUE(s.exists());
    ASSERT_EQ(s.pieces.size(), x.size() - 1);
    for (size_t i = 0; i < s.pieces.size(); ++i) {
        const core::PowerPiece<Extended> &p = s.pieces[i];
        const Extended t = x[i];
        const std::array<Extended, 4> expected{cubic(t), cubicSlope(t), 3 * t - 2, 1};
        const std::array<Extended, 4> got{p.a, *p.b, p.c, *p.d};
        double scale = 1;
        for (const Extended &e : expected)
            scale = std::max(scale, std::fabs(nearest(e)));
        for (int k = 0; k < 4; ++k) {
            if (row.tolerance == 0)
                EXPECT_EQ(got[k], expected[k]) << "piece " << i + 1 << ", coefficient " << k;
            else
                EXPECT_NEAR(nearest(got[k] - expected[k]), 0, row.tolerance * scale)
                    << "piece " << i + 1 << ", coefficient " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EndConditions, CubicTest,
    testing::Values(CubicRow{"notAKnotUnitWidths", EndCondition::NotAKnot, {0, 1, 2, 3, 4}, 0},
                    CubicRow{"notAKnotFourNodes", EndCondition::NotAKnot, {-1, 0.5, 1.25, 3}, 0x1p-56},
                    CubicRow{"notAKnotUneven", EndCondition::NotAKnot, {-1.5, -0.25, 0.5, 2, 2.75, 4, 4.125}, 0x1p-56},
                    CubicRow{"clampedTwoNodes", EndCondition::Clamped, {-1, 2}, 0x1p-56},
                    CubicRow{"clampedUnitWidths", EndCondition::Clamped, {0, 1, 2, 3, 4}, 0x1p-56},
                    CubicRow{"clampedUneven", EndCondition::Clamped, {-1.5, -0.25, 0.5, 2, 2.75, 4, 4.125}, 0x1p-56}),
    [](const testing::TestParamInfo<CubicRow> &info) { return std::string(info.param.name); });

// Each condition's own end rows, and the interior continuity of s′ and s″ they share, on
// data that no cubic fits.
TEST(EndConditionsTest, EndRowsHold)
{
    const std::vector<Extended> x = extended({-3, -2.25, -0.5, 0.125, 1, 2.5, 3, 4.75});
    const std::vector<Extended> y = extended({1, -0.5, 2, 2.25, -1, 0.75, 3, 1});
    const Extended left = -1.5, right = 0.25;
    // Each compared value is a sum of terms of a few units, each rounded by 2^−64 of its
    // size a few dozen times; differences in the wrong condition are whole units.
    constexpr double Tolerance = 0x1p-52;
    for (EndCondition c : {EndCondition::NotAKnot, EndCondition::Clamped, EndCondition::Periodic}) {
        SCOPED_TRACE(int(c));
        const core::EndSpline<Extended> s = core::endSpline(c, x, y, left, right);
        ASSERT_TRUE(s.exists());
        const Pieces &p = s.pieces;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            EXPECT_NEAR(nearest(p[i].value(p[i].to) - p[i + 1].a), 0, Tolerance) << "s at x_" << i + 1;
            EXPECT_NEAR(nearest(slopeAtEnd(p[i]) - *p[i + 1].b), 0, Tolerance) << "s' at x_" << i + 1;
            EXPECT_NEAR(nearest(curvatureAtEnd(p[i]) - 2 * p[i + 1].c), 0, Tolerance) << "s'' at x_" << i + 1;
        }
        EXPECT_NEAR(nearest(p.back().value(p.back().to) - y.back()), 0, Tolerance);
        const size_t n = p.size();
        switch (c) {
        case EndCondition::NotAKnot:
            EXPECT_NEAR(nearest(*p[0].d - *p[1].d), 0, Tolerance);
            EXPECT_NEAR(nearest(*p[n - 2].d - *p[n - 1].d), 0, Tolerance);
            break;
        case EndCondition::Clamped:
            EXPECT_NEAR(nearest(*p[0].b - left), 0, Tolerance);
            EXPECT_NEAR(nearest(slopeAtEnd(p[n - 1]) - right), 0, Tolerance);
            break;
        case EndCondition::Periodic:
            EXPECT_NEAR(nearest(slopeAtEnd(p[n - 1]) - *p[0].b), 0, Tolerance);
            EXPECT_NEAR(nearest(curvatureAtEnd(p[n - 1]) - 2 * p[0].c), 0, Tolerance);
            break;
        }
    }
}

// sin on uneven nodes over one period (the last ordinate set to the first's, as the
// condition asks): s′ and s″ wrap round, and the spline stays within the interpolation
// error bound of sin, 5/384·h⁴·max|sin⁗| < 0.03 for widths up to 1.2.
TEST(EndConditionsTest, PeriodicSine)
{
    const std::vector<double> xs{0, 0.7, 1.9, 2.6, 3.5, 4.4, 5.1, 2 * std::numbers::pi};
    std::vector<double> ys;
    for (double t : xs)
        ys.push_back(std::sin(t));
    ys.back() = ys.front();
    const core::EndSpline<Extended> s =
        core::endSpline(EndCondition::Periodic, extended(xs), extended(ys));
    ASSERT_TRUE(s.exists());
    const Pieces &p = s.pieces;
    EXPECT_NEAR(nearest(slopeAtEnd(p.back()) - *p.front().b), 0, 0x1p-58);
    EXPECT_NEAR(nearest(curvatureAtEnd(p.back()) - 2 * p.front().c), 0, 0x1p-58);
    EXPECT_NEAR(nearest(*p.front().b), 1, 0.02);
    for (const core::PowerPiece<Extended> &piece : p) {
        const Extended mid = (piece.from + piece.to) / 2;
        EXPECT_NEAR(nearest(piece.value(mid)), std::sin(nearest(mid)), 0.03) << nearest(mid);
    }
}

// The fewest points: not-a-knot is the line, then the parabola; periodic with two equal
// ordinates is the constant, with three it still wraps round.
TEST(EndConditionsTest, FewestPoints)
{
    const core::EndSpline<Extended> line =
        core::endSpline(EndCondition::NotAKnot, extended({1, 3}), extended({2, 7}));
    ASSERT_TRUE(line.exists());
    EXPECT_EQ(*line.pieces[0].b, Extended(2.5));
    EXPECT_EQ(line.pieces[0].c, Extended(0));
    EXPECT_EQ(*line.pieces[0].d, Extended(0));

    // y = t² − t through t = 0, 1, 3.
    const core::EndSpline<Extended> parabola =
        core::endSpline(EndCondition::NotAKnot, extended({0, 1, 3}), extended({0, 0, 6}));
    ASSERT_TRUE(parabola.exists());
    for (const core::PowerPiece<Extended> &piece : parabola.pieces) {
        EXPECT_EQ(*piece.b, 2 * piece.from - 1);
        EXPECT_EQ(piece.c, Extended(1));
        EXPECT_EQ(*piece.d, Extended(0));
    }

    // Three points: the cyclic system is two rows, both ends of its border on one row.
    const core::EndSpline<Extended> loop =
        core::endSpline(EndCondition::Periodic, extended({0, 1, 3}), extended({0, 2, 0}));
    ASSERT_TRUE(loop.exists());
    EXPECT_NEAR(nearest(slopeAtEnd(loop.pieces[1]) - *loop.pieces[0].b), 0, 0x1p-58);
    EXPECT_NEAR(nearest(curvatureAtEnd(loop.pieces[1]) - 2 * loop.pieces[0].c), 0, 0x1p-58);
    EXPECT_NEAR(nearest(slopeAtEnd(loop.pieces[0]) - *loop.pieces[1].b), 0, 0x1p-58);
    EXPECT_NEAR(nearest(curvatureAtEnd(loop.pieces[0]) - 2 * loop.pieces[1].c), 0, 0x1p-58);

    const core::EndSpline<Extended> constant =
        core::endSpline(EndCondition::Periodic, extended({-2, 5}), extended({4, 4}));
    ASSERT_TRUE(constant.exists());
    EXPECT_EQ(constant.pieces[0].value(Extended(1)), Extended(4));
    EXPECT_EQ(*constant.pieces[0].b, Extended(0));
}

// An exact rational, GMP's mpq_t with value semantics: just what the exact solves below
// need.
class Rational
{
public:
    Rational() { mpq_init(m_q); }
    Rational(int i) : Rational() { mpq_set_si(m_q, i, 1); }
    Rational(double d) : Rational() { mpq_set_d(m_q, d); } // exact
    explicit Rational(Extended x) : Rational()
    {
        const coretest::Fields f = coretest::fieldsOf(x);
        mpz_t significand;
        mpz_init(significand);
        mpz_import(significand, 1, 1, sizeof f.significand, 0, 0, &f.significand);
        mpq_set_z(m_q, significand);
        mpz_clear(significand);
        const int exponent = (f.biasedExponent ? f.biasedExponent : 1) - 16383 - 63;
        if (exponent >= 0)
            mpq_mul_2exp(m_q, m_q, exponent);
        else
            mpq_div_2exp(m_q, m_q, -exponent);
        if (f.negative)
            mpq_neg(m_q, m_q);
    }
    Rational(const Rational &other) : Rational() { mpq_set(m_q, other.m_q); }
    Rational &operator=(const Rational &other)
    {
        mpq_set(m_q, other.m_q);
        return *this;
    }
    ~Rational() { mpq_clear(m_q); }

    friend Rational operator+(const Rational &a, const Rational &b) { return apply(mpq_add, a, b); }
    friend Rational operator-(const Rational &a, const Rational &b) { return apply(mpq_sub, a, b); }
    friend Rational operator*(const Rational &a, const Rational &b) { return apply(mpq_mul, a, b); }
    friend Rational operator/(const Rational &a, const Rational &b) { return apply(mpq_div, a, b); }
    friend bool operator<(const Rational &a, const Rational &b) { return mpq_cmp(a.m_q, b.m_q) < 0; }
    bool isZero() const { return mpq_sgn(m_q) == 0; }
    Rational magnitude() const
    {
        Rational r;
        mpq_abs(r.m_q, m_q);
        return r;
    }
    double toDouble() const { return mpq_get_d(m_q); } // truncated: for messages and ratios only

private:
    static Rational apply(void (*op)(mpq_ptr, mpq_srcptr, mpq_srcptr), const Rational &a, const Rational &b)
    {
        Rational r;
        op(r.m_q, a.m_q, b.m_q);
        return r;
    }
    mpq_t m_q;
};

// Gaussian elimination in rationals: exact, so any nonzero pivot will do.
std::vector<Rational> solveExactly(std::vector<std::vector<Rational>> A, std::vector<Rational> r)
{
    const size_t m = r.size();
    for (size_t k = 0; k < m; ++k) {
        size_t p = k;
        while (A[p][k].isZero())
            ++p;
        std::swap(A[p], A[k]);
        std::swap(r[p], r[k]);
        for (size_t i = k + 1; i < m; ++i) {
            const Rational w = A[i][k] / A[k][k];
            for (size_t j = k; j < m; ++j)
                A[i][j] = A[i][j] - w * A[k][j];
            r[i] = r[i] - w * r[k];
        }
    }
    std::vector<Rational> z(m);
    for (size_t k = m; k-- > 0;) {
        Rational sum = r[k];
        for (size_t j = k + 1; j < m; ++j)
            sum = sum - A[k][j] * z[j];
        z[k] = sum / A[k][k];
    }
    return z;
}

// A piece's exact width and its four terms at the piece's right end: a, b·h, c·h², d·h³.
struct ExactPiece
{
    Rational h;
    std::array<Rational, 4> coefficient; // a, b, c, d
};

// The spline with the condition through (x, y), in rationals, from the end rows exactly
// as the comment of core/endconditions.h writes them: not-a-knot's unreduced, periodic's
// cyclic in M_0 … M_(n−1).
std::vector<ExactPiece> exactSpline(EndCondition condition, const std::vector<double> &xs,
                                    const std::vector<double> &ys, double left, double right)
{
    const size_t n = xs.size() - 1;
    std::vector<Rational> h(n), delta(n);
    for (size_t i = 0; i < n; ++i) {
        h[i] = Rational(xs[i + 1]) - Rational(xs[i]);
        delta[i] = (Rational(ys[i + 1]) - Rational(ys[i])) / h[i];
    }
    const bool periodic = condition == EndCondition::Periodic;
    const size_t m = periodic ? n : n + 1;
    std::vector<std::vector<Rational>> A(m, std::vector<Rational>(m));
    std::vector<Rational> r(m);
    auto add = [&](size_t i, size_t j, const Rational &v) { A[i][j % m] = A[i][j % m] + v; };
    for (size_t j = 1; j < n; ++j) {
        add(j, j - 1, h[j - 1]);
        add(j, j, 2 * (h[j - 1] + h[j]));
        add(j, j + 1, h[j]);
        r[j] = 6 * (delta[j] - delta[j - 1]);
    }
    std::vector<Rational> M(n + 1);
    switch (condition) {
    case EndCondition::NotAKnot:
        if (n == 2) // the parabola
            M.assign(3, 2 * (delta[1] - delta[0]) / (h[0] + h[1]));
        if (n < 3)
            break;
        add(0, 0, h[1]);
        add(0, 1, Rational(0) - (h[0] + h[1]));
        add(0, 2, h[0]);
        add(n, n - 2, h[n - 1]);
        add(n, n - 1, Rational(0) - (h[n - 2] + h[n - 1]));
        add(n, n, h[n - 2]);
        M = solveExactly(A, r);
        break;
    case EndCondition::Clamped:
        add(0, 0, 2 * h[0]);
        add(0, 1, h[0]);
        r[0] = 6 * (delta[0] - Rational(left));
        add(n, n - 1, h[n - 1]);
        add(n, n, 2 * h[n - 1]);
        r[n] = 6 * (Rational(right) - delta[n - 1]);
        M = solveExactly(A, r);
        break;
    case EndCondition::Periodic:
        if (n < 2)
            break;
        add(0, n - 1, h[n - 1]);
        add(0, 0, 2 * (h[n - 1] + h[0]));
        add(0, 1, h[0]);
        r[0] = 6 * (delta[0] - delta[n - 1]);
        M = solveExactly(A, r);
        M.push_back(M[0]);
        break;
    }
    std::vector<ExactPiece> pieces;
    for (size_t i = 1; i <= n; ++i) {
        const Rational &w = h[i - 1];
        pieces.push_back({w,
                          {Rational(ys[i - 1]), delta[i - 1] - w * (2 * M[i - 1] + M[i]) / 6, M[i - 1] / 2,
                           (M[i] - M[i - 1]) / (6 * w)}});
    }
    return pieces;
}

Rational exactly(double v)
{
    return Rational(v);
}

Rational exactly(Extended v)
{
    return Rational(v);
}

// The spacing of Real's values at 1.
template<typename Real>
Rational epsilon()
{
    return std::is_same_v<Real, double> ? 0x1p-52 : 0x1p-63;
}

// Nodes whose widths are 1 and r (or sums of them), placed so that the narrow ones sit
// by 0, where a double holds them exactly.
struct RatioLayout
{
    const char *name;
    std::vector<double> (*nodes)(double r);
};

void PrintTo(const RatioLayout &layout, std::ostream *os)
{
    *os << layout.name;
}

class AgainstExactSolves : public testing::TestWithParam<RatioLayout>
{
protected:
    // Every term of every piece, a, b·h, c·h² and d·h³ (h the piece's exact width: the
    // terms' sizes at its right end), within 2^12·ε of the piece's largest exact term, ε
    // the spacing of Real at 1 (2^−63 for Extended, 2^−52 for double). The reduced
    // not-a-knot solve, kept up to a width ratio of 2^10 at the ends, loses up to about
    // that ratio times ε; the solve with the steps as unknowns and the clamped and
    // periodic ones stay within a few ε. On this table, and on one with the ratios
    // 10^(−k/16), k = 0 … 608, the worst term was 545·ε off, at ratios near 10^−3. A
    // wrong solve, a lost row or a step lost to rounding is off by the whole term.
    template<typename Real>
    void check(EndCondition condition, const std::vector<double> &x, const std::vector<double> &y, double r)
    {
        const Rational tolerance = Rational(4096.0) * epsilon<Real>();
        const core::EndSpline<Real> s = core::endSpline(condition, std::vector<Real>(x.begin(), x.end()),
                                                        std::vector<Real>(y.begin(), y.end()), Real(Left), Real(Right));
        ASSERT_TRUE(s.exists()) << "ratio " << r << ": " << int(s.failure);
        const std::vector<ExactPiece> exact = exactSpline(condition, x, y, Left, Right);
        ASSERT_EQ(s.pieces.size(), exact.size());
        for (size_t i = 0; i < exact.size(); ++i) {
            const core::PowerPiece<Real> &p = s.pieces[i];
            const std::array<Real, 4> got{p.a, *p.b, p.c, *p.d};
            std::array<Rational, 4> unit; // h^k
            unit[0] = 1;
            for (int k = 1; k < 4; ++k)
                unit[k] = unit[k - 1] * exact[i].h;
            Rational largest;
            for (int k = 0; k < 4; ++k)
                largest = std::max(largest, (exact[i].coefficient[k] * unit[k]).magnitude());
            for (int k = 0; k < 4; ++k) {
                const Rational error = ((exactly(got[k]) - exact[i].coefficient[k]) * unit[k]).magnitude();
                EXPECT_FALSE(tolerance * largest < error)
                    << "ratio " << r << ", piece " << i + 1 << ", term " << "abcd"[k] << ": off by "
                    << (error / largest).toDouble() << " of the piece's largest term";
            }
        }
    }

    static constexpr double Left = 1.5, Right = -0.5; // the clamped end slopes
};

TEST_P(AgainstExactSolves, EveryWidthRatio)
{
    const RatioLayout &layout = GetParam();
    // r = 10^−k up to the Real48 range's edges: ratio 1 first, then narrow widths down to
    // 10^−38 beside unit ones, and the wide widths of the layouts that take 1/r up to 10^38.
    std::vector<double> ratios;
    for (int k : {0, 1, 2, 3, 4, 6, 8, 10, 13, 16, 19, 20, 24, 28, 30, 32, 35, 37, 38})
        ratios.push_back(std::pow(10.0, -k));
    for (double r : ratios) {
        const std::vector<double> x = layout.nodes(r);
        const size_t count = x.size();
        // Ordinates up and down, and ordinates mirrored about the middle: on the layouts
        // symmetric about 0 these have no odd part, the steep slope across the narrow
        // widths vanishes, and what is left is what the narrow widths' rows alone decide.
        const std::array alternating{1.0, -1.0, 2.0, 0.5, -2.0, 3.0};
        std::vector<double> mirrored(count);
        for (size_t i = 0; i < count; ++i)
            mirrored[i] = double(std::min(i, count - 1 - i));
        for (std::vector<double> y : {std::vector<double>(alternating.begin(), alternating.begin() + count), mirrored})
            for (EndCondition c : {EndCondition::NotAKnot, EndCondition::Clamped, EndCondition::Periodic}) {
                SCOPED_TRACE(int(c));
                if (c == EndCondition::Periodic)
                    y.back() = y.front();
                check<Extended>(c, x, y, r);
                check<double>(c, x, y, r);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EndConditions, AgainstExactSolves,
    testing::Values(
        RatioLayout{"threeNarrowFirst", [](double r) { return std::vector<double>{0, r, r + 1}; }},
        RatioLayout{"threeNarrowLast", [](double r) { return std::vector<double>{-1, 0, r}; }},
        // x = −3, −r, r, 3: at r = 10^−30 the reduced end rows are one row twice, and
        // with the mirrored ordinates the moments alone cannot tell the spline.
        RatioLayout{"fourNarrowMiddle", [](double r) { return std::vector<double>{-3, -r, r, 3}; }},
        RatioLayout{"fourNarrowFirst", [](double r) { return std::vector<double>{0, r, r + 1, r + 2}; }},
        RatioLayout{"fourNarrowSecond", [](double r) { return std::vector<double>{-1, 0, r, r + 1}; }},
        RatioLayout{"fourWideLast", [](double r) { return std::vector<double>{0, 1, 1 + 0.5 / r, 1 + 1 / r}; }},
        RatioLayout{"fiveNarrowMiddle", [](double r) { return std::vector<double>{-1 - r, -r, 0, r, 1 + r}; }},
        RatioLayout{"fiveNarrowFirst", [](double r) { return std::vector<double>{0, r, 2 * r, 2 * r + 1, 2 * r + 2}; }},
        RatioLayout{"fiveWideEnds", [](double r) { return std::vector<double>{-1 - 1 / r, -1, 0, 1, 1 + 1 / r}; }},
        RatioLayout{"sixNarrowMiddle", [](double r) { return std::vector<double>{-2 - r, -1 - r, -r, r, 1 + r, 2 + r}; }},
        RatioLayout{"sixNarrowLast", [](double r) { return std::vector<double>{-3, -1, 0, r, 2 * r, 2 * r + 1}; }}),
    [](const testing::TestParamInfo<RatioLayout> &info) { return std::string(info.param.name); });

struct NoneRow
{
    const char *name;
    std::vector<Extended> x, y;
    std::array<EndFailure, 3> failure; // not-a-knot, clamped, periodic
};

void PrintTo(const NoneRow &row, std::ostream *os)
{
    *os << row.name;
}

class WhereNoneExists : public testing::TestWithParam<NoneRow>
{
};

TEST_P(WhereNoneExists, SaysWhy)
{
    const NoneRow &row = GetParam();
    const std::array conditions{EndCondition::NotAKnot, EndCondition::Clamped, EndCondition::Periodic};
    for (size_t k = 0; k < conditions.size(); ++k) {
        const core::EndSpline<Extended> s = core::endSpline(conditions[k], row.x, row.y);
        EXPECT_EQ(s.failure, row.failure[k]) << "condition " << k;
        EXPECT_EQ(s.exists(), !s.pieces.empty()) << "condition " << k;
    }
}

constexpr EndFailure None = EndFailure::None;

INSTANTIATE_TEST_SUITE_P(
    EndConditions, WhereNoneExists,
    testing::Values(
        NoneRow{"onePoint", {0}, {1}, {EndFailure::TooFewPoints, EndFailure::TooFewPoints, EndFailure::TooFewPoints}},
        NoneRow{"sharedX", {0, 1, 1, 2}, {0, 1, 2, 0}, {EndFailure::NotIncreasing, EndFailure::NotIncreasing, EndFailure::NotIncreasing}},
        NoneRow{"decreasing", {2, 1, 0}, {0, 1, 0}, {EndFailure::NotIncreasing, EndFailure::NotIncreasing, EndFailure::NotIncreasing}},
        NoneRow{"endsDiffer", {0, 1, 2}, {0, 1, 0.5}, {None, None, EndFailure::EndsDiffer}},
        NoneRow{"endsDifferByOneUlp", {0, 1, 2}, {1, 3, 1 + 0x1p-52}, {None, None, EndFailure::EndsDiffer}},
        NoneRow{"endsAgree", {0, 1, 2}, {0.5, 1, 0.5}, {None, None, None}},
        NoneRow{"beyondTheRange",
                {0, 1, 2},
                {0, coretest::pow2(16383), 0},
                {EndFailure::OutOfRange, EndFailure::OutOfRange, EndFailure::OutOfRange}}),
    [](const testing::TestParamInfo<NoneRow> &info) { return std::string(info.param.name); });

} // namespace
