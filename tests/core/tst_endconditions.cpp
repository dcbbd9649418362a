#include "extendedtest.h"

#include "core/endconditions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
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
