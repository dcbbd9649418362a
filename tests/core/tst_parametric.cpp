#include "core/parametric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using core::EndFailure;
using core::Extended;
using core::Path;

namespace {

std::vector<Extended> extended(const std::vector<double> &values)
{
    return {values.begin(), values.end()};
}

double nearest(Extended x)
{
    return x.toNearestDouble();
}

// P(t) and P′(t) of the curve on piece i at u = t − t_(i−1).
struct Sample
{
    double x, y, dx, dy;
};

Sample at(const core::ParametricSpline<Extended> &s, std::size_t i, Extended u)
{
    auto value = [&](const core::PowerPiece<Extended> &p) { return nearest(p.value(p.from + u)); };
    auto slope = [&](const core::PowerPiece<Extended> &p) {
        return nearest(*p.b + u * (Extended(2) * p.c + Extended(3) * u * *p.d));
    };
    return {value(s.xPieces[i]), value(s.yPieces[i]), slope(s.xPieces[i]), slope(s.yPieces[i])};
}

// Twelve points on a circle of radius 3, set anticlockwise from angle 0. Their chords
// are equal, so t is the angle times a constant, and each coordinate the periodic spline
// of a sine sampled every h = π/6, whose error is about h⁴/384 of its amplitude:
// 5.9e−4 here. The curve stays within 1e−3 of the circle (measured: 6.3e−4), passes
// through the points in their order and closes with no corner.
TEST(ParametricTest, TwelvePointsOnACircleGiveAClosedCurveNearIt)
{
    const double r = 3;
    std::vector<double> x, y;
    for (int k = 0; k < 12; ++k) {
        const double angle = k * std::numbers::pi / 6;
        x.push_back(r * std::cos(angle));
        y.push_back(r * std::sin(angle));
    }
    const core::ParametricSpline<Extended> s = core::parametricSpline(Path::Closed, extended(x), extended(y));
    ASSERT_TRUE(s.exists());
    ASSERT_EQ(s.xPieces.size(), 12u);
    double worst = 0;
    for (std::size_t i = 0; i < s.xPieces.size(); ++i) {
        const Extended h = s.t[i + 1] - s.t[i];
        for (int k = 0; k <= 50; ++k) {
            const Sample p = at(s, i, h * Extended(k) / Extended(50));
            worst = std::max(worst, std::fabs(std::hypot(p.x, p.y) - r));
        }
        // Through the points, in their order.
        const Sample end = at(s, i, h);
        EXPECT_NEAR(end.x, x[(i + 1) % 12], 1e-15);
        EXPECT_NEAR(end.y, y[(i + 1) % 12], 1e-15);
    }
    EXPECT_LT(worst, 1e-3);
    // No corner where it closes.
    const Sample start = at(s, 0, Extended(0)), last = at(s, 11, s.t[12] - s.t[11]);
    EXPECT_NEAR(start.dx, last.dx, 1e-15);
    EXPECT_NEAR(start.dy, last.dy, 1e-15);
    // The open curve stops at the last point: eleven pieces.
    const core::ParametricSpline<Extended> open = core::parametricSpline(Path::Open, extended(x), extended(y));
    ASSERT_TRUE(open.exists());
    EXPECT_EQ(open.xPieces.size(), 11u);
}

// t is the sum of the distances between the points kept: a repeated point is skipped,
// and the closed curve drops a last point equal to the first and comes back over the
// closing distance. A 3-4-5 triangle walked backwards in x, so that x(t) falls.
TEST(ParametricTest, TheParameterIsTheDistanceBetweenThePointsKept)
{
    const std::vector<Extended> x = extended({3, 0, 0, 0, 3}), y = extended({4, 0, 0, 4, 4});
    const core::ParametricSpline<Extended> open = core::parametricSpline(Path::Open, x, y);
    ASSERT_TRUE(open.exists());
    EXPECT_EQ(open.t, extended({0, 5, 9, 12}));
    EXPECT_EQ(open.x, extended({3, 0, 0, 3}));
    const core::ParametricSpline<Extended> closed = core::parametricSpline(Path::Closed, x, y);
    ASSERT_TRUE(closed.exists());
    EXPECT_EQ(closed.t, extended({0, 5, 9, 12}));
    EXPECT_EQ(closed.y, extended({4, 0, 4, 4}));
    // The open curve's ends are natural: x″ = y″ = 0 there.
    EXPECT_EQ(open.xPieces.front().c, Extended(0));
    EXPECT_NEAR(nearest(open.yPieces.back().c + Extended(3) * *open.yPieces.back().d * (open.t[3] - open.t[2])), 0,
                1e-15);
}

// The cases with no curve, and why; the first rows have none of either kind.
TEST(ParametricTest, WhenThereIsNone)
{
    const EndFailure None = EndFailure::None, Two = EndFailure::TooFewDistinct,
                     Three = EndFailure::TooFewDistinctClosed;
    const struct
    {
        const char *name;
        std::vector<double> x, y;
        EndFailure open, closed;
    } rows[] = {
        {"noPoint", {}, {}, Two, Three},
        {"onePoint", {1}, {2}, Two, Three},
        {"onePointTwice", {1, 1}, {2, 2}, Two, Three},
        {"twoPoints", {0, 1}, {0, 1}, None, Three},
        {"thereAndBack", {0, 1, 0}, {0, 1, 0}, None, Three},
        {"twiceOverTwoPoints", {0, 1, 0, 1}, {0, 0, 0, 0}, None, Three},
        {"threePointsRepeated", {0, 0, 1, 1, 0}, {0, 0, 0, 0, 1}, None, None},
        {"sameX", {1, 1, 1}, {0, 1, 2}, None, None},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const core::ParametricSpline<Extended> open = core::parametricSpline(Path::Open, extended(row.x), extended(row.y));
        const core::ParametricSpline<Extended> closed =
            core::parametricSpline(Path::Closed, extended(row.x), extended(row.y));
        EXPECT_EQ(open.failure, row.open);
        EXPECT_EQ(closed.failure, row.closed);
        EXPECT_EQ(open.t.empty(), row.open != None);
        EXPECT_EQ(closed.xPieces.empty(), row.closed != None);
    }
    // In double, a distance beyond the range: none, for its numbers.
    for (Path path : {Path::Open, Path::Closed}) {
        const core::ParametricSpline<double> huge = core::parametricSpline<double>(path, {-1.5e308, 1.5e308, 0}, {0, 0, 1});
        EXPECT_EQ(huge.failure, EndFailure::OutOfRange);
        EXPECT_TRUE(huge.xPieces.empty());
    }
}

} // namespace
