#include "core/fault.h"
#include "core/real48.h"

#include <gtest/gtest.h>

#include <cmath>

using core::Extended;
using core::Fault;
using core::FaultKind;
using core::Real48;

namespace {

// 2^k as an Extended, exactly.
Extended pow2(int k)
{
    return std::ldexp(Extended(1), k);
}

struct NarrowCase
{
    const char *name;
    Extended in;
    Extended out;
};

class Real48Narrowing : public testing::TestWithParam<NarrowCase>
{
};

TEST_P(Real48Narrowing, RoundsToFortyBits)
{
    const NarrowCase &c = GetParam();
    EXPECT_EQ(Extended(Real48(c.in)), c.out) << c.name;
    EXPECT_EQ(Extended(Real48(-c.in)), -c.out) << c.name << " (negated)";
}

// One unit in the last place of a 40-bit significand at 1 is 2^−39.
const Extended ulp = pow2(-39);

INSTANTIATE_TEST_SUITE_P(
    Table, Real48Narrowing,
    testing::Values(
        NarrowCase{"one", 1, 1},
        NarrowCase{"exactFortyBits", 1 + ulp, 1 + ulp},
        NarrowCase{"belowHalfDown", 1 + ulp / 2 - pow2(-63), 1},
        NarrowCase{"tieAwayFromZero", 1 + ulp / 2, 1 + ulp},
        NarrowCase{"tieOnOddAwayFromZero", 1 + ulp + ulp / 2, 1 + 2 * ulp},
        NarrowCase{"carryIntoExponent", 2 - pow2(-63), 2},
        NarrowCase{"smallestMagnitude", pow2(-128), pow2(-128)},
        NarrowCase{"roundsUpToSmallest", pow2(-128) * (1 - pow2(-41)), pow2(-128)},
        NarrowCase{"belowRangeIsZero", pow2(-129), 0},
        NarrowCase{"largestMagnitude", pow2(127) - pow2(127 - 40), pow2(127) - pow2(127 - 40)},
        NarrowCase{"zero", 0, 0}),
    [](const testing::TestParamInfo<NarrowCase> &info) { return std::string(info.param.name); });

TEST(Real48, TenthReadsBackAsFortyBitTenth)
{
    const Extended back = Real48(0.1L);
    EXPECT_NE(back, Extended(0.1));
    // 0.1 = 1.6·2^−4; the 40-bit significand nearest 1.6 is round(1.6·2^39)/2^39.
    const Extended expected = std::nearbyint(1.6L * pow2(39)) * pow2(-43);
    EXPECT_EQ(back, expected);
    EXPECT_EQ(Real48(0.04L).toDouble(), 0.040000000000020464);
}

TEST(Real48, OutOfRangeFaults)
{
    const struct
    {
        Extended in;
        FaultKind kind;
    } cases[] = {
        {pow2(127), FaultKind::Overflow},
        {pow2(127) - pow2(127 - 41), FaultKind::Overflow}, // rounds up to 2^127
        {-pow2(200), FaultKind::Overflow},
        {std::numeric_limits<Extended>::infinity(), FaultKind::Overflow},
        {std::numeric_limits<Extended>::quiet_NaN(), FaultKind::InvalidOperation},
    };
    for (const auto &c : cases) {
        try {
            Real48 r(c.in);
            ADD_FAILURE() << "no fault for " << double(c.in);
        } catch (const Fault &f) {
            EXPECT_EQ(f.kind(), c.kind) << double(c.in);
        }
    }
}

TEST(Real48, BitPatternRoundTrips)
{
    EXPECT_EQ(Real48(1.0L).bits(), 129u); // exponent field 129, fraction 0, sign +
    EXPECT_EQ(Real48(-2.0L).bits(), (std::uint64_t(1) << 47) | 130u);
    EXPECT_EQ(Real48(pow2(-128)).bits(), 1u);
    EXPECT_EQ(Real48().bits(), 0u);
    for (const Extended v : {Extended(0.1L), Extended(-123.456L), pow2(126) * 1.5L, pow2(-128)}) {
        const Real48 r(v);
        EXPECT_EQ(Real48::fromBits(r.bits()).toDouble(), r.toDouble());
    }
}

} // namespace
