#include "extendedtest.h"

#include "core/fault.h"
#include "core/real48.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>

using core::Extended;
using core::Fault;
using core::FaultKind;
using core::Real48;
using coretest::pow2;

namespace {

struct NarrowCase
{
    const char *name;
    Extended in;
    Extended out;
};

void PrintTo(const NarrowCase &c, std::ostream *os)
{
    *os << c.name << ": " << testing::PrintToString(c.in) << " to " << testing::PrintToString(c.out);
}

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
    const Extended back = Real48(0.1);
    EXPECT_NE(back, Extended(0.1));
    // 0.1 = 1.6·2^−4; the 40-bit significand nearest 1.6·2^39 = 0xCC_CCCC_CCCC.CC… is
    // 0xCC_CCCC_CCCD.
    EXPECT_EQ(back, Extended::fromSignificand(0xCC'CCCC'CCCD, -43));
    EXPECT_EQ(Real48(0.04).toDouble(), 0.040000000000020464);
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
        {coretest::infinity(), FaultKind::Overflow},
        {coretest::quietNaN(), FaultKind::InvalidOperation},
    };
    for (const auto &c : cases) {
        try {
            Real48 r(c.in);
            ADD_FAILURE() << "no fault for " << c.in.toNearestDouble();
        } catch (const Fault &f) {
            EXPECT_EQ(f.kind(), c.kind) << c.in.toNearestDouble();
        }
    }
}

TEST(Real48, BitPatternRoundTrips)
{
    EXPECT_EQ(Real48(1.0).bits(), 129u); // exponent field 129, fraction 0, sign +
    EXPECT_EQ(Real48(-2.0).bits(), (std::uint64_t(1) << 47) | 130u);
    EXPECT_EQ(Real48(pow2(-128)).bits(), 1u);
    EXPECT_EQ(Real48().bits(), 0u);
    for (const Extended &v : {Extended(0.1), Extended(-123.456), pow2(126) * 1.5, pow2(-128)}) {
        const Real48 r(v);
        EXPECT_EQ(Real48::fromBits(r.bits()).toDouble(), r.toDouble());
    }
}

} // namespace

namespace {

// Narrowing done the long way, on the fields of the 80-bit value: the 64-bit significand
// rounded to 40 bits by adding half a unit and cutting, then the range. Real48 takes a
// shorter road through the nearest double; the two must agree on every value.
double narrowByBits(std::uint64_t m, int exponent, bool negative, FaultKind *fault)
{
    *fault = FaultKind(-1);
    std::uint64_t rounded = m + (std::uint64_t(1) << 23);
    if (rounded < m) {
        rounded = std::uint64_t(1) << 63;
        ++exponent;
    }
    rounded &= ~((std::uint64_t(1) << 24) - 1);
    if (exponent < -128)
        return 0;
    if (exponent > 126) {
        *fault = FaultKind::Overflow;
        return 0;
    }
    const double magnitude = std::ldexp(double(rounded >> 24), exponent - 39);
    return negative ? -magnitude : magnitude;
}

TEST(Real48, AgreesWithBitLevelRounding)
{
    // Random significands, biased toward the hard ones: exact ties of the 40-bit
    // rounding, values next to them, ties of the rounding to a double, and runs of ones
    // that carry into the exponent; exponents across and beyond the Real48 range.
    std::mt19937_64 random(48);
    int mismatches = 0;
    for (int i = 0; i < 400000 && mismatches < 5; ++i) {
        std::uint64_t m = random() | (std::uint64_t(1) << 63);
        switch (random() % 6) {
        case 0: m = (m & ~std::uint64_t(0xffffff)) | 0x800000; break;
        case 1: m = (m & ~std::uint64_t(0xffffff)) | (0x800000 + random() % 3 - 1); break;
        case 2: m = (m & ~std::uint64_t(0xfff)) | 0x400 | (random() % 2 ? 0x800 : 0); break;
        case 3: m |= 0xffffff; break;
        case 4: m = (m & ~std::uint64_t(0x1fffff)) | (random() & 0x1fffff); break;
        default: break;
        }
        int exponent = int(random() % 400) - 200;
        if (random() % 4 == 0)
            exponent = int(random() % 7) - 3 + (random() % 2 ? 127 : -129);
        const bool negative = random() % 2;
        const Extended x = coretest::fromFields(negative, exponent + 16383, m);

        FaultKind expectedFault;
        const double expected = narrowByBits(m, exponent, negative, &expectedFault);
        FaultKind fault = FaultKind(-1);
        double got = 0;
        try {
            got = Real48(x).toDouble();
        } catch (const Fault &f) {
            fault = f.kind();
        }
        if (fault != expectedFault || std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(expected)) {
            ++mismatches;
            ADD_FAILURE() << "significand " << std::hex << m << std::dec << " exponent " << exponent;
        }
    }
}

} // namespace
