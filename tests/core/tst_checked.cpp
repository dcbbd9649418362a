/*
 * Checks that division, the store to double and the rounding to a 32-bit integer give the right
 * value, or throw a Fault of the right kind. Good results are compared directly; failing calls go
 * through a helper that turns the thrown kind into an optional, so one comparison shows both that
 * a fault came and which.
 */
#include "extendedtest.h"

#include "core/checked.h"

#include <gtest/gtest.h>

#include <optional>

using core::Extended;
using core::Fault;
using core::FaultKind;
using coretest::pow2;

namespace {

// Empty when f returns normally, so a missing fault fails the comparison too; exceptions of other
// types pass through.
template<typename F>
std::optional<FaultKind> faultOf(F f)
{
    try {
        f();
    } catch (const Fault &fault) {
        return fault.kind();
    }
    return std::nullopt;
}

TEST(Checked, FaultTexts)
{
    EXPECT_STREQ(Fault(FaultKind::DivisionByZero).what(), "Floating point division by zero");
    EXPECT_STREQ(Fault(FaultKind::Overflow).what(), "Floating point overflow");
    EXPECT_STREQ(Fault(FaultKind::InvalidOperation).what(), "Invalid floating point operation");
}

TEST(Checked, Division)
{
    EXPECT_EQ(core::divide(1, 4), 0.25);
    EXPECT_EQ(faultOf([] { core::divide(6, 0); }), FaultKind::DivisionByZero);
    EXPECT_EQ(faultOf([] { core::divide(-6, -0.0); }), FaultKind::DivisionByZero);
    // A zero divisor alone does not settle the kind: with a zero or NaN dividend the operation is
    // invalid.
    EXPECT_EQ(faultOf([] { core::divide(0, 0); }), FaultKind::InvalidOperation);
    EXPECT_EQ(faultOf([] { core::divide(coretest::quietNaN(), 0); }), FaultKind::InvalidOperation);
}

TEST(Checked, DoubleStoreOverflows)
{
    EXPECT_EQ(core::toDouble(Extended(1) / 3), 1.0 / 3);
    EXPECT_EQ(faultOf([] { core::toDouble(pow2(1024)); }), FaultKind::Overflow);
    EXPECT_EQ(core::toDouble(pow2(-1100)), 0.0); // underflow is not a fault
    EXPECT_EQ(core::toDouble(pow2(-1074) * 1.5), 0x1p-1073); // a subnormal double, halves to even
    // An infinity passed in is kept; overflow is for finite values such as 2^1024 above.
    EXPECT_TRUE(std::isinf(core::toDouble(coretest::infinity())));
}

TEST(Checked, RoundToInt32)
{
    const struct
    {
        Extended in;
        std::int32_t out;
    } cases[] = {
        {262.5, 262}, {287.5, 288}, {-0.5, 0}, {-1.5, -2}, {2.4999999, 2},
        {49.99999999999991, 50}, {2147483647.0, INT32_MAX}, {2147483647.49, INT32_MAX},
        {-2147483648.0, INT32_MIN}, {-2147483648.5, INT32_MIN},
        // next to a half, closer than a double can say: 0.5 + 2^−64 and −(0.5 − 2^−65)
        {Extended::fromSignificand(0x8000'0000'0000'0001, -64), 1},
        {-Extended::fromSignificand(0xffff'ffff'ffff'ffff, -65), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::roundToInt32(c.in), c.out) << c.in.toNearestDouble();

    // The limits apply after rounding half to even: 2147483647.5 goes to 2^31 and faults, while
    // −2147483648.5 above goes to −2^31 and fits.
    for (const Extended &bad : {Extended(2147483647.5), Extended(-2147483649.0), Extended(1e300),
                               coretest::quietNaN(), -coretest::infinity()})
        EXPECT_EQ(faultOf([bad] { core::roundToInt32(bad); }), FaultKind::InvalidOperation)
            << bad.toNearestDouble();
}

} // namespace
