/*
 * Moves sign, exponent and fraction between the double a Real48 is kept as and its 48-bit pattern,
 * without rounding, and picks the fault when narrow() rejects a value.
 */
#include "real48.h"

#include "fault.h"

#include <bit>
#include <cmath>

namespace core {
namespace {

constexpr int DoubleBias = 1023;
constexpr int Real48Bias = 129;

} // namespace

void Real48::narrowingFault(double d)
{
    throw Fault(std::isnan(d) ? FaultKind::InvalidOperation : FaultKind::Overflow);
}

std::uint64_t Real48::bits() const noexcept
{
    // Zero's double exponent field is 0, which the rebiasing below would turn into −894.
    if (m_value == 0.0)
        return 0;
    const std::uint64_t d = std::bit_cast<std::uint64_t>(m_value);
    const std::uint64_t sign = d >> 63;
    const int exponent = int((d >> 52) & 0x7ff) - DoubleBias;
    const std::uint64_t fraction = (d & ((std::uint64_t(1) << 52) - 1)) >> 13; // 39 bits
    // narrow() leaves exponents −128 to 126, so this field stays within 1 to 255; 1.0 gives 0x81.
    return (sign << 47) | (fraction << 8) | std::uint64_t(exponent + Real48Bias);
}

Real48 Real48::fromBits(std::uint64_t bits) noexcept
{
    Real48 r;
    const int field = int(bits & 0xff);
    // Sign and fraction are dropped here, so such a pattern reads back from bits() as 0.
    if (field == 0)
        return r;
    const std::uint64_t sign = (bits >> 47) & 1;
    const std::uint64_t fraction = (bits >> 8) & ((std::uint64_t(1) << 39) - 1);
    const std::uint64_t d = (sign << 63) | (std::uint64_t(field - Real48Bias + DoubleBias) << 52)
        | (fraction << 13);
    r.m_value = std::bit_cast<double>(d);
    return r;
}

} // namespace core
