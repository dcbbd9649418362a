// Golden bit patterns: the moments and a few samples of two fixed point sets, computed
// once and frozen here. They pin the arithmetic itself: a change to a constant or to the
// order of a formula (say OneSixth as the double nearest 1/6, which moves about 6 in
// 200,000 samples) changes some of them, where tests that compare the code with itself
// cannot see it. The reference Draw of tests/arithmetic gives the same bits.
#include "core/real48.h"
#include "core/spline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

using core::NaturalSpline;
using core::Real48;

namespace {

// A sample: the spline on interval i at the abscissa with Real48 bits t, and its value.
struct Sample
{
    int i;
    std::uint64_t t;
    std::uint64_t value;
};

struct GoldenSet
{
    const char *name;
    std::vector<int> columns; // surface pixels, as clicked
    std::vector<int> rows;
    std::vector<std::uint64_t> moments; // Real48 bits of M_0 … M_n
    std::vector<Sample> samples; // the Draw's samples 0, 100 and 199, then three more
};

// Nodes from pixels as plainly as the world window allows: x = (col − 250)/50 and
// y = (250 − row)/KY with KY the double nearest 500/12, each one correctly rounded
// double division, so the same on every processor.
void setNodes(NaturalSpline &s, const GoldenSet &g)
{
    std::vector<core::TPoint3D> points;
    for (size_t i = 0; i < g.columns.size(); ++i)
        points.push_back({(g.columns[i] - 250) / 50.0, (250 - g.rows[i]) / 41.666666666666664, 0});
    s.SetNodes(points);
}

const GoldenSet Seven = {
    "the eight points of tests/data/seven-points.script",
    {40, 100, 160, 230, 300, 360, 420, 470},
    {300, 180, 330, 140, 360, 200, 260, 120},
    {0x000000000000, 0xa1e3fc686b84, 0x578ff1a1a784, 0xe8d5d828b784, 0x69d1e1f18784, 0xb7dd26241384,
     0x15a2b69ec884, 0x000000000000},
    {{1, 0x866666666683, 0x999999999a81},
     {4, 0x4cccccce9c7d, 0x07a959103c81},
     {7, 0x0b6c8b43a283, 0x3a26d307dd82},
     {7, 0x66f38048c982, 0xb63783681d72},
     {7, 0x670d93674682, 0x4d5458903a78},
     {7, 0x66f7d2478b82, 0x7c7c2c949875}},
};

const GoldenSet Wave = {
    "the 51 points of BM_Draw/51",
    {25,  34,  43,  52,  61,  70,  79,  88,  97,  106, 115, 124, 133, 142, 151, 160, 169,
     178, 187, 196, 205, 214, 223, 232, 241, 250, 259, 268, 277, 286, 295, 304, 313, 322,
     331, 340, 349, 358, 367, 376, 385, 394, 403, 412, 421, 430, 439, 448, 457, 466, 475},
    {178, 135, 108, 100, 112, 143, 189, 242, 297, 345, 381, 398, 396, 374, 335, 285, 230,
     177, 135, 108, 100, 113, 144, 190, 243, 298, 346, 381, 399, 396, 373, 334, 284, 229,
     176, 134, 107, 100, 113, 145, 190, 244, 299, 347, 382, 399, 396, 373, 333, 283, 228},
    {0x000000000000, 0xe591c8cff784, 0xdb7ff931c484, 0xf38ac4301d84, 0xe48dd99bba84, 0xc15a47284b84,
     0x816768db1a83, 0xb6780e527a82, 0x51e5be660383, 0x77334674ed83, 0x7dfbe9384684, 0x539329ab9584,
     0x7ad3e1e05984, 0x4f5632615584, 0x00b6e2d2f284, 0x701c9784da82, 0xd4541739b380, 0x952b03a1a684,
     0xac4793941b84, 0xe46158b86484, 0x84a7bda8bc85, 0xcbb60f56f984, 0xc7d847529784, 0xfe4df8263282,
     0xae8373e39782, 0x3fbc1cbde883, 0x1defbfeeda84, 0x44d4b9021384, 0x03d07520d785, 0x71fcf34c9884,
     0x3ea42c1a4284, 0x053978bc1884, 0x6abb520dd982, 0xc6691e669180, 0x974d70780684, 0xa49c8fc74284,
     0x80757d8b0b85, 0xe5f0676eb284, 0xf58c4abd1484, 0x8afadf642084, 0xf5f3fd9d9e83, 0x91d2560a3480,
     0x30a445149b83, 0x199bb7a91084, 0x5db0c5ed4384, 0x6fa130a2e884, 0x72035b153e84, 0x568a46964184,
     0x596e31954383, 0x76d72018f282, 0x000000000000},
    {{1, 0x900000000083, 0x5d2f1a9fbe81},
     {25, 0xcc800000005f, 0x9374bc691681},
     {50, 0x0e8f5c28dc83, 0x45c0e42f457e},
     {42, 0x398dd2d7ad82, 0x22d0fe25b16f},
     {47, 0x75d5a9577582, 0xd7974c1bcd82},
     {8, 0xcd2a3f825982, 0xfcc7cc07fb7c}},
};

void PrintTo(const GoldenSet &g, std::ostream *os)
{
    *os << g.name;
}

class Golden : public testing::TestWithParam<GoldenSet>
{
};

TEST_P(Golden, MomentsAndSamplesKeepTheirBits)
{
    const GoldenSet &g = GetParam();
    NaturalSpline s;
    setNodes(s, g);
    const int n = int(g.columns.size()) - 1;
    s.SolveMoments(n);
    for (int j = 0; j <= n; ++j)
        EXPECT_EQ(s.SplineM[j].bits(), g.moments[j]) << g.name << ", M_" << j;
    for (const Sample &sample : g.samples)
        EXPECT_EQ(s.SplineValue(sample.i, Real48::fromBits(sample.t)).bits(), sample.value)
            << g.name << ", interval " << sample.i << " at " << Real48::fromBits(sample.t).toDouble();
}

INSTANTIATE_TEST_SUITE_P(Sets, Golden, testing::Values(Seven, Wave),
                         [](const testing::TestParamInfo<GoldenSet> &info) {
                             return info.index == 0 ? "Seven" : "Wave";
                         });

} // namespace
