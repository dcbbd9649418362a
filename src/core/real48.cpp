#include "real48.h"

#include "fault.h"

#include <bit>
#include <cstring>

namespace core {
namespace {

constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;
constexpr int Real48Bias = 129;
constexpr int DroppedBits = 64 - Real48::SignificandBits; // 24 low significand bits
constexpr std::uint64_t DroppedMask = (std::uint64_t(1) << DroppedBits) - 1;
constexpr std::uint64_t HalfUlp = std::uint64_t(1) << (DroppedBits - 1);
constexpr int MinExponent = -128; // smallest magnitude 2^−128
constexpr int MaxExponent = 126;  // largest magnitude just below 2^127

struct ExtendedParts
{
    std::uint64_t significand; // explicit leading bit at bit 63
    std::uint16_t signExponent;
};

} // namespace

double Real48::narrow(Extended x)
{
    ExtendedParts parts;
    std::memcpy(&parts, &x, sizeof parts);
    const bool negative = parts.signExponent & 0x8000;
    const int field = parts.signExponent & 0x7fff;
    std::uint64_t m = parts.significand;

    if (field == 0x7fff) [[unlikely]] // infinity or NaN
        throw Fault((m << 1) == 0 ? FaultKind::Overflow : FaultKind::InvalidOperation);
    if (field == 0 || m == 0) // zero, or a denormal far below 2^−128
        return 0.0;

    int exponent = field - ExtendedBias;
    // Round the magnitude to 40 bits, ties away from zero: add half a unit of the last
    // kept place and cut. A carry out of bit 63 makes the significand 2^64 = 1.0·2^(e+1).
    std::uint64_t rounded = m + HalfUlp;
    if (rounded < m) {
        rounded = std::uint64_t(1) << 63;
        ++exponent;
    }
    rounded &= ~DroppedMask;

    if (exponent < MinExponent)
        return 0.0;
    if (exponent > MaxExponent) [[unlikely]]
        throw Fault(FaultKind::Overflow);

    // The double: the 39 fraction bits go to the top of its 52-bit fraction.
    const std::uint64_t fraction = (rounded << 1) >> 12;
    const std::uint64_t bits = (std::uint64_t(negative) << 63)
        | (std::uint64_t(exponent + DoubleBias) << 52) | fraction;
    return std::bit_cast<double>(bits);
}

std::uint64_t Real48::bits() const noexcept
{
    if (m_value == 0.0)
        return 0;
    const std::uint64_t d = std::bit_cast<std::uint64_t>(m_value);
    const std::uint64_t sign = d >> 63;
    const int exponent = int((d >> 52) & 0x7ff) - DoubleBias;
    const std::uint64_t fraction = (d & ((std::uint64_t(1) << 52) - 1)) >> 13; // 39 bits
    return (sign << 47) | (fraction << 8) | std::uint64_t(exponent + Real48Bias);
}

Real48 Real48::fromBits(std::uint64_t bits) noexcept
{
    Real48 r;
    const int field = int(bits & 0xff);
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
