#include "core/fault.h"
#include "core/spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

using core::Extended;
using core::NaturalSpline;
using core::Real48;

namespace {

class SplineTest : public testing::Test
{
protected:
    void setNodes(const std::vector<std::pair<double, double>> &nodes)
    {
        std::vector<core::TPoint3D> points;
        for (const auto &[x, y] : nodes)
            points.push_back({x, y});
        s.SetNodes(points);
    }

    NaturalSpline s;
};

TEST_F(SplineTest, CollinearNodesHaveNoCurvature)
{
    setNodes({{0, 0}, {1, 1}, {2, 2}});
    s.SolveMoments(2);
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(s.SplineM[i].toDouble(), 0.0);
    EXPECT_EQ(s.SplineValue(1, Real48(0.5)).toDouble(), 0.5);
}

TEST_F(SplineTest, HatSolvedByHand)
{
    // One free moment: 1·0 + 2·2·M1 + 1·0 = 6·((0 − 1) − (1 − 0)) gives M1 = −3.
    setNodes({{-1, 0}, {0, 1}, {1, 0}});
    s.SolveMoments(2);
    EXPECT_EQ(s.SplineM[1].toDouble(), -3.0);
    EXPECT_EQ(s.SplineValue(1, Real48(-0.5)).toDouble(), 0.6875);
    EXPECT_EQ(s.SplineValue(2, Real48(0.5)).toDouble(), 0.6875);
}

TEST_F(SplineTest, TwoNodesGiveTheStraightLine)
{
    setNodes({{0, 1}, {2, 5}});
    s.SplineM[0] = s.SplineM[1] = Real48(7.0); // left over from an earlier solve
    s.SolveMoments(1);
    EXPECT_EQ(s.SplineM[0].toDouble(), 0.0);
    EXPECT_EQ(s.SplineM[1].toDouble(), 0.0);
    EXPECT_EQ(s.SplineValue(1, Real48(0.5)).toDouble(), 2.0);
}

TEST_F(SplineTest, WidthsComeFromTheRoundedAbscissae)
{
    // 1 + 2^−45 rounds to 1 in Real48: the first width is zero, not 2^−45.
    setNodes({{1, 0}, {1 + std::ldexp(1.0, -45), 1}, {2, 0}});
    EXPECT_EQ(s.SplineX[1].toDouble(), 1.0);
    EXPECT_EQ(s.SplineH[0].toDouble(), 0.0);
    EXPECT_EQ(s.SplineH[1].toDouble(), 1.0);
}

TEST_F(SplineTest, ArgumentsOutsideTheArraysAreRejected)
{
    EXPECT_THROW(s.SetNodes({}), std::out_of_range);
    EXPECT_THROW(s.SetNodes(std::vector<core::TPoint3D>(52)), std::out_of_range);
    for (int n : {-1, 0, 51, 1000})
        EXPECT_THROW(s.SolveMoments(n), std::out_of_range) << n;
    for (int i : {-1, 0, 51})
        EXPECT_THROW(s.SplineValue(i, Real48()), std::out_of_range) << i;
}

TEST_F(SplineTest, FaultsKeepWhatWasStored)
{
    // Equal abscissae: the first update divides 6 by a zero width.
    setNodes({{0, 0}, {0, 1}, {1, 0}});
    s.SplineM[2] = Real48(9.0);
    try {
        s.SolveMoments(2);
        FAIL() << "no fault";
    } catch (const core::Fault &f) {
        EXPECT_EQ(f.kind(), core::FaultKind::DivisionByZero);
    }
    EXPECT_EQ(s.SplineM[2].toDouble(), 0.0); // zeroed before the sweeps

    // Widths that cancel (x goes 0, 1, 0): the update's last division is by a zero sum.
    setNodes({{0, 0}, {1, 1}, {0, 0}});
    EXPECT_THROW(s.SolveMoments(2), core::Fault);

    // A zero width in the middle of a longer run: the sweep stores M1 before it faults at M2.
    setNodes({{-1, 0}, {0, 1}, {1, 0}, {1, 3}, {2, 0}});
    EXPECT_THROW(s.SolveMoments(4), core::Fault);
    EXPECT_NE(s.SplineM[1].toDouble(), 0.0);
    EXPECT_EQ(s.SplineM[2].toDouble(), 0.0);
}

TEST_F(SplineTest, DivergingSweepsOverflowTheStore)
{
    // Abscissae out of order make the iteration grow until a moment leaves the Real48 range.
    setNodes({{0, 0}, {1, 5}, {-0.9, -5}, {0.2, 5}, {-0.7, -5}, {0.4, 5}});
    try {
        s.SolveMoments(5);
        FAIL() << "no fault";
    } catch (const core::Fault &f) {
        EXPECT_EQ(f.kind(), core::FaultKind::Overflow);
    }
}

// The sweeps exactly as the update is written: every coefficient divided out anew, left to
// right in Extended, each moment stored as Real48 at once. SolveMoments reorders the work
// for speed; it must give these moments to the bit, and on an overflow stop with these
// moments stored. Returns whether it ran to the end.
bool literalSweeps(NaturalSpline &s, int n)
{
    for (int j = 0; j <= n; ++j)
        s.SplineM[j] = Real48();
    try {
        for (int sweep = 0; sweep < 100; ++sweep) {
            for (int j = 1; j < n; ++j) {
                const Extended h0 = s.SplineH[j - 1], h1 = s.SplineH[j];
                s.SplineM[j] = Real48(
                    (((6 / h0) * s.SplineY[j - 1] - (6 / h0 + 6 / h1) * s.SplineY[j] + (6 / h1) * s.SplineY[j + 1]
                      - h0 * s.SplineM[j - 1] - h1 * s.SplineM[j + 1])
                     * 0.5)
                    / (h0 + h1));
            }
        }
    } catch (const core::Fault &) {
        return false;
    }
    return true;
}

TEST_F(SplineTest, SweepsMatchTheLiteralUpdateBitForBit)
{
    std::mt19937 rng(4811);
    std::uniform_real_distribution<double> gap(0.001, 3.0), ordinate(-6, 6), shuffle(-2, 2);
    std::uniform_int_distribution<int> count(2, NaturalSpline::MaxNodes);
    for (int trial = 0; trial < 300; ++trial) {
        const int nodes = count(rng);
        std::vector<std::pair<double, double>> xy;
        double x = -5;
        for (int i = 0; i < nodes; ++i, x += gap(rng))
            xy.push_back({trial % 5 == 4 ? shuffle(rng) : x, ordinate(rng)}); // some out of order
        if (trial == 0) // one set known to overflow the store part way through
            xy = {{0, 0}, {1, 5}, {-0.9, -5}, {0.2, 5}, {-0.7, -5}, {0.4, 5}};
        setNodes(xy);
        const int n = int(xy.size()) - 1;

        NaturalSpline expected = s;
        const bool expectedEnds = literalSweeps(expected, n);
        bool ends = true;
        try {
            s.SolveMoments(n);
        } catch (const core::Fault &) {
            ends = false;
        }
        ASSERT_EQ(ends, expectedEnds) << "trial " << trial;
        for (int j = 0; j <= n; ++j)
            ASSERT_EQ(s.SplineM[j].bits(), expected.SplineM[j].bits())
                << "trial " << trial << ", moment " << j << " of " << n;
    }
}

// Moments from the direct (Thomas) solve of the same tridiagonal system, in Extended.
std::vector<Extended> directMoments(const NaturalSpline &s, int n)
{
    std::vector<Extended> diag(n + 1), upper(n + 1), rhs(n + 1), m(n + 1, 0);
    for (int j = 1; j < n; ++j) {
        const Extended h0 = s.SplineH[j - 1], h1 = s.SplineH[j];
        diag[j] = 2 * (h0 + h1);
        upper[j] = h1;
        rhs[j] = 6 * ((Extended(s.SplineY[j + 1]) - s.SplineY[j]) / h1
                      - (Extended(s.SplineY[j]) - s.SplineY[j - 1]) / h0);
    }
    for (int j = 2; j < n; ++j) {
        const Extended w = Extended(s.SplineH[j - 1]) / diag[j - 1];
        diag[j] = diag[j] - w * upper[j - 1];
        rhs[j] = rhs[j] - w * rhs[j - 1];
    }
    for (int j = n - 1; j >= 1; --j)
        m[j] = (rhs[j] - upper[j] * m[j + 1]) / diag[j];
    return m;
}

TEST_F(SplineTest, SweepsAgreeWithDirectSolve)
{
    std::mt19937 rng(20261214);
    std::uniform_real_distribution<double> gap(0.02, 2.0), ordinate(-6, 6);
    std::uniform_int_distribution<int> count(3, NaturalSpline::MaxNodes);
    for (int trial = 0; trial < 200; ++trial) {
        const int nodes = count(rng);
        std::vector<std::pair<double, double>> xy;
        double x = -5;
        for (int i = 0; i < nodes; ++i, x += gap(rng))
            xy.push_back({x, ordinate(rng)});
        setNodes(xy);
        const int n = nodes - 1;
        s.SolveMoments(n);

        const std::vector<Extended> direct = directMoments(s, n);
        double scale = 1;
        for (int j = 1; j < n; ++j)
            scale = std::max(scale, std::fabs(direct[j].toNearestDouble()));
        // The sweeps' fixed point is the exact solution up to the rounding of each stored
        // moment (2^−40 relative) amplified by the iteration's contraction; 2^−34 of the
        // largest moment leaves room for that and nothing else.
        const double tolerance = scale * 0x1p-34;
        for (int j = 0; j <= n; ++j)
            ASSERT_NEAR(s.SplineM[j].toDouble(), direct[j].toNearestDouble(), tolerance)
                << "trial " << trial << ", moment " << j << " of " << n;
    }
}

} // namespace
