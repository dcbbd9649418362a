#include "extendedtest.h"

#include "core/directspline.h"
#include "core/monotone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::EndFailure;
using core::Extended;
using core::Interpolant;

namespace {

std::vector<Extended> extended(const std::vector<double> &values)
{
    return {values.begin(), values.end()};
}

std::vector<Extended> unitNodes(std::size_t count)
{
    std::vector<Extended> x;
    for (std::size_t i = 0; i < count; ++i)
        x.push_back(Extended(int(i)));
    return x;
}

double nearest(Extended x)
{
    return x.toNearestDouble();
}

// The least of s′ over the pieces, sampled densely.
double leastSlope(const std::vector<core::PowerPiece<Extended>> &pieces)
{
    double least = 1e300;
    for (const core::PowerPiece<Extended> &p : pieces) {
        const Extended h = p.to - p.from;
        for (int k = 0; k <= 400; ++k) {
            const Extended u = h * k / 400;
            least = std::min(least, nearest(*p.b + u * (2 * p.c + 3 * u * *p.d)));
        }
    }
    return least;
}

// Data that rise, with steep steps between flat runs: the natural spline dips between
// the first points and overshoots the last ones; PCHIP rises everywhere, on uneven
// widths too. On the step makima keeps the flat runs flat, so that it rises as well.
TEST(MonotoneTest, MonotoneDataGiveAMonotoneCurve)
{
    struct Case
    {
        const char *name;
        std::vector<double> x, y;
        std::vector<Interpolant> kinds;
    } cases[] = {
        {"step", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 1, 1, 1, 1}, {Interpolant::Pchip, Interpolant::Makima}},
        {"uneven", {-2, -1.75, -0.5, 0, 0.125, 1.5, 4}, {0, 0.01, 0.02, 3, 3.5, 3.51, 8}, {Interpolant::Pchip}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Extended> x = extended(c.x), y = extended(c.y);
        std::vector<Extended> h;
        for (std::size_t i = 0; i + 1 < x.size(); ++i)
            h.push_back(x[i + 1] - x[i]);
        const std::vector<Extended> M = *core::directMoments(h, y);
        std::vector<core::PowerPiece<Extended>> natural;
        for (int i = 1; i < int(x.size()); ++i)
            natural.push_back(core::powerPiece(x, y, h, M, i));
        EXPECT_LT(leastSlope(natural), -0.01); // the fixture does catch an overshoot
        for (Interpolant kind : c.kinds) {
            SCOPED_TRACE(int(kind));
            const core::HermiteSpline<Extended> s = core::hermiteSpline(kind, x, y);
            ASSERT_TRUE(s.exists());
            EXPECT_GE(leastSlope(s.pieces), -1e-15);
            for (std::size_t i = 0; i < s.pieces.size(); ++i)
                EXPECT_NEAR(nearest(s.pieces[i].value(s.pieces[i].to) - y[i + 1]), 0, 1e-15) << "piece " << i + 1;
        }
    }
}

// On y = 2x − 1 every secant is 2 and both methods give every node the slope 2: each
// piece is the line itself, to the bit.
TEST(MonotoneTest, StraightLineIsReproduced)
{
    const std::vector<Extended> x = extended({-1.5, -0.25, 0.5, 2, 2.75, 4});
    std::vector<Extended> y;
    for (const Extended &t : x)
        y.push_back(2 * t - 1);
    for (Interpolant kind : {Interpolant::Pchip, Interpolant::Makima}) {
        SCOPED_TRACE(int(kind));
        const core::HermiteSpline<Extended> s = core::hermiteSpline(kind, x, y);
        ASSERT_TRUE(s.exists());
        for (const core::PowerPiece<Extended> &p : s.pieces) {
            EXPECT_EQ(p.a, 2 * p.from - 1);
            EXPECT_EQ(*p.b, Extended(2));
            EXPECT_EQ(p.c, Extended(0));
            EXPECT_EQ(*p.d, Extended(0));
        }
    }
}

// PCHIP's three-point end formula on three nodes, in its three branches, with the
// interior harmonic mean; and the Hermite form: each piece takes the slopes at its ends.
TEST(MonotoneTest, PchipEndFormulas)
{
    // x = 0, 1, 3 with secants 1 and 2: m_0 = ((2·1 + 2)·1 − 1·2)/3, m_2 = ((2·2 + 1)·2 − 2·1)/3,
    // and inside (w_1 + w_2)/(w_1/1 + w_2/2) with w_1 = 2·2 + 1, w_2 = 2 + 2·1.
    const core::HermiteSpline<Extended> plain = core::hermiteSpline(Interpolant::Pchip, extended({0, 1, 3}),
                                                                    extended({0, 1, 5}));
    ASSERT_TRUE(plain.exists());
    EXPECT_EQ(plain.slopes, (std::vector<Extended>{Extended(2) / 3, Extended(9) / 7, Extended(8) / 3}));
    for (std::size_t i = 0; i < plain.pieces.size(); ++i) {
        const core::PowerPiece<Extended> &p = plain.pieces[i];
        const Extended h = p.to - p.from;
        EXPECT_EQ(*p.b, plain.slopes[i]);
        EXPECT_NEAR(nearest(*p.b + h * (2 * p.c + 3 * h * *p.d) - plain.slopes[i + 1]), 0, 0x1p-60);
    }

    // Secants 1 and 4 on unit widths: the formula gives (3 − 4)/2 < 0, against δ_0's sign: 0.
    // At the other end (3·4 − 1)/2 = 5.5, kept (the secants agree in sign).
    const core::HermiteSpline<Extended> flattened = core::hermiteSpline(Interpolant::Pchip, extended({0, 1, 2}),
                                                                        extended({0, 1, 5}));
    ASSERT_TRUE(flattened.exists());
    EXPECT_EQ(flattened.slopes.front(), Extended(0));
    EXPECT_EQ(flattened.slopes.back(), Extended(5.5));

    // Secants 1 and −5: (3 + 5)/2 = 4 exceeds 3·δ_0 where the secants change sign: 3. The
    // peak between them gets 0, and the far end (3·(−5) − 1)/2 = −8, within 3·|δ_1|, stays.
    const core::HermiteSpline<Extended> limited = core::hermiteSpline(Interpolant::Pchip, extended({0, 1, 2}),
                                                                      extended({0, 1, -4}));
    ASSERT_TRUE(limited.exists());
    EXPECT_EQ(limited.slopes, (std::vector<Extended>{Extended(3), Extended(0), Extended(-8)}));
}

// Akima's extension beyond the ends: on unit widths with secants 1, 2, 4 it adds
// δ_(−1) = 0, δ_(−2) = −1, δ_3 = 6, δ_4 = 8, so that
//   m_0 = (w_1·δ_(−1) + w_2·δ_0)/(w_1 + w_2),  w_1 = |2 − 1| + 3/2, w_2 = |0 + 1| + 1/2:  1.5/4;
//   m_3 = (w_1·δ_2 + w_2·δ_3)/(w_1 + w_2),     w_1 = |8 − 6| + 14/2, w_2 = |4 − 2| + 6/2: 66/14.
TEST(MonotoneTest, MakimaEndsExtended)
{
    const core::HermiteSpline<Extended> s = core::hermiteSpline(Interpolant::Makima, unitNodes(4),
                                                                extended({0, 1, 3, 7}));
    ASSERT_TRUE(s.exists());
    EXPECT_EQ(s.slopes.front(), Extended(0.375));
    EXPECT_EQ(s.slopes.back(), Extended(66) / 14);
}

// A node's slope on unit widths where secants are equal, flat or change sign, against
// each method's definition worked by hand.
struct SlopeRow
{
    const char *name;
    Interpolant kind;
    std::vector<double> y;
    int node;
    Extended slope;
};

void PrintTo(const SlopeRow &row, std::ostream *os)
{
    *os << row.name;
}

class SlopeTest : public testing::TestWithParam<SlopeRow>
{
};

TEST_P(SlopeTest, MatchesTheDefinition)
{
    const SlopeRow &row = GetParam();
    const core::HermiteSpline<Extended> s = core::hermiteSpline(row.kind, unitNodes(row.y.size()), extended(row.y));
    ASSERT_TRUE(s.exists());
    EXPECT_EQ(s.slopes[row.node], row.slope);
}

INSTANTIATE_TEST_SUITE_P(
    Monotone, SlopeTest,
    testing::Values(
        // Secants 1, 1, 1, 2 (δ_4 = 3): Akima's own weight |δ_2 − δ_1| of δ_3 would vanish
        // and give m_3 = δ_2 = 1; the modified weights |3 − 2| + 5/2 of δ_2 and 0 + 2/2 of
        // δ_3 give (3.5·1 + 1·2)/4.5.
        SlopeRow{"makimaAfterEqualSecants", Interpolant::Makima, {0, 1, 2, 3, 5}, 3, Extended(11) / 9},
        // Between two equal secants either weighting gives the secant itself.
        SlopeRow{"makimaBetweenEqualSecants", Interpolant::Makima, {0, 1, 2, 3, 5}, 2, Extended(1)},
        // A flat run before a rise: w_2 = 0, so m_2 = δ_1 = 0 (Akima's weights would give
        // the same here); at m_1 both weights vanish and the mean of the secants is 0.
        SlopeRow{"makimaFlatBeforeARise", Interpolant::Makima, {0, 0, 0, 0, 1}, 2, Extended(0)},
        SlopeRow{"makimaFlatRun", Interpolant::Makima, {0, 0, 0, 0, 1}, 1, Extended(0)},
        // A symmetric peak: equal weights, the secants 1 and −1 cancel.
        SlopeRow{"makimaSymmetricPeak", Interpolant::Makima, {0, 1, 2, 1, 0}, 2, Extended(0)},
        // A lopsided peak: secants 1, 1, −3, −1, weights |−1 + 3| + 4/2 = 4 of δ_1 and
        // 0 + 2/2 = 1 of δ_2: (4·1 + 1·(−3))/5. makima may put an extremum off a node.
        SlopeRow{"makimaLopsidedPeak", Interpolant::Makima, {0, 1, 2, -1, -2}, 2, Extended(1) / 5},
        // PCHIP: 0 at a peak and beside a flat secant; the mean of equal secants is the secant.
        SlopeRow{"pchipLopsidedPeak", Interpolant::Pchip, {0, 1, 2, -1, -2}, 2, Extended(0)},
        SlopeRow{"pchipFlatBeforeARise", Interpolant::Pchip, {0, 0, 0, 0, 1}, 3, Extended(0)},
        SlopeRow{"pchipBetweenEqualSecants", Interpolant::Pchip, {0, 1, 2, 3, 5}, 2, Extended(1)},
        // Unequal secants 1 and 2 on unit widths: the harmonic mean 2·1·2/(1 + 2).
        SlopeRow{"pchipHarmonicMean", Interpolant::Pchip, {0, 1, 2, 3, 5}, 3, Extended(4) / 3}),
    [](const testing::TestParamInfo<SlopeRow> &info) { return std::string(info.param.name); });

// Neither exists for fewer than two nodes or x that does not strictly increase; a secant
// beyond the range (in double) gives none either; two nodes give the line.
TEST(MonotoneTest, WhenThereIsNone)
{
    for (Interpolant kind : {Interpolant::Pchip, Interpolant::Makima}) {
        SCOPED_TRACE(int(kind));
        EXPECT_EQ(core::hermiteSpline(kind, extended({1}), extended({2})).failure, EndFailure::TooFewPoints);
        EXPECT_EQ(core::hermiteSpline(kind, extended({0, 1, 1}), extended({0, 1, 2})).failure,
                  EndFailure::NotIncreasing);
        EXPECT_EQ(core::hermiteSpline(kind, extended({0, 2, 1}), extended({0, 1, 2})).failure,
                  EndFailure::NotIncreasing);
        const core::HermiteSpline<double> huge = core::hermiteSpline<double>(kind, {0, 1e-300}, {0, 1e300});
        EXPECT_EQ(huge.failure, EndFailure::OutOfRange);
        EXPECT_TRUE(huge.pieces.empty());
        const core::HermiteSpline<Extended> line = core::hermiteSpline(kind, extended({1, 3}), extended({2, 7}));
        ASSERT_TRUE(line.exists());
        EXPECT_EQ(*line.pieces[0].b, Extended(2.5));
        EXPECT_EQ(line.pieces[0].c, Extended(0));
        EXPECT_EQ(*line.pieces[0].d, Extended(0));
    }
}

} // namespace
