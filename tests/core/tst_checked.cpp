#include "core/checked.h"

#include <gtest/gtest.h>

#include <optional>

using core::Extended;
using core::Fault;
using core::FaultKind;

namespace {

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
    EXPECT_EQ(core::divide(1, 4), 0.25L);
    EXPECT_EQ(faultOf([] { core::divide(6, 0); }), FaultKind::DivisionByZero);
    EXPECT_EQ(faultOf([] { core::divide(-6, -0.0L); }), FaultKind::DivisionByZero);
    EXPECT_EQ(faultOf([] { core::divide(0, 0); }), FaultKind::InvalidOperation);
}

TEST(Checked, DoubleStoreOverflows)
{
    EXPECT_EQ(core::toDouble(1.0L / 3), 1.0 / 3);
    EXPECT_EQ(faultOf([] { core::toDouble(std::ldexp(1.0L, 1024)); }), FaultKind::Overflow);
    EXPECT_EQ(core::toDouble(std::ldexp(1.0L, -1100)), 0.0); // underflow is not a fault
}

TEST(Checked, RoundToInt32)
{
    const struct
    {
        Extended in;
        std::int32_t out;
    } cases[] = {
        {262.5L, 262}, {287.5L, 288}, {-0.5L, 0}, {-1.5L, -2}, {2.4999999L, 2},
        {49.99999999999991L, 50}, {2147483647.0L, INT32_MAX}, {2147483647.49L, INT32_MAX},
        {-2147483648.0L, INT32_MIN}, {-2147483648.5L, INT32_MIN},
        {0x1.0000000000000002p-1L, 1}, {-0x1.fffffffffffffffep-2L, 0}, // next to a half
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::roundToInt32(c.in), c.out) << double(c.in);

    for (const Extended bad : {2147483647.5L, -2147483649.0L, 1e300L,
                               std::numeric_limits<Extended>::quiet_NaN(),
                               -std::numeric_limits<Extended>::infinity()})
        EXPECT_EQ(faultOf([bad] { core::roundToInt32(bad); }), FaultKind::InvalidOperation)
            << double(bad);
}

} // namespace
