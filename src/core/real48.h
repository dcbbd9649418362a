#pragma once

#include "extended.h"

#include <bit>
#include <cstdint>

namespace core {

// Real48: the 48-bit storage format of the interpolation's working arrays.
//
//   bit 47      sign
//   bits 8..46  39 fraction bits below an implicit leading 1 (a 40-bit significand)
//   bits 0..7   exponent field e, value = ±1.f · 2^(e − 129); e = 0 means zero
//
// So the magnitudes run from 2^−128 up to, but excluding, 2^127. No arithmetic is done
// in this format (compare qfloat16): a value widens exactly to Extended when read, and
// is narrowed only when stored. Narrowing rounds the 64-bit significand to 40 bits, to
// nearest with ties away from zero; a magnitude below 2^−128 after rounding becomes
// zero, one of 2^127 or more is a "Floating point overflow" fault, NaN an invalid
// operation.
//
// In memory the value is kept as the double it equals (every Real48 value is exactly a
// double), which makes widening a plain load; bits() gives the 48-bit pattern.
class Real48
{
public:
    constexpr Real48() noexcept = default;
    [[gnu::always_inline]] explicit Real48(Extended x) : m_value(narrow(x)) {}

    operator Extended() const noexcept { return m_value; }
    double toDouble() const noexcept { return m_value; }

    std::uint64_t bits() const noexcept;
    static Real48 fromBits(std::uint64_t bits) noexcept;

private:
    static double narrow(Extended x);
    [[noreturn]] static void narrowingFault(double d);

    double m_value = 0.0;
};

// Narrowing sits on the critical path of every Gauss–Seidel update, so it is inline and
// avoids taking the 80-bit value apart in memory. It goes through the double d nearest
// x (53 bits, ties to even) and the exact remainder x − d, |x − d| ≤ half a unit of d's
// last place. Of d's 13 fraction bits below the 40 kept ones, a value above half (0x1000)
// rounds the magnitude up and one below rounds it down, whatever the remainder; exactly
// half is a tie of x itself, to be rounded away from zero, only when the remainder is
// zero, and otherwise decided by which side of d the value x lies. If d was itself
// rounded up across the 40-bit boundary, its dropped bits are 0 and cutting them gives
// the rounded-up value, as it should. A unit added to the 40-bit significand carries into
// the exponent by itself. This is bit for bit the rounding described above.
[[gnu::always_inline]] inline double Real48::narrow(Extended x)
{
    constexpr std::uint64_t DroppedMask = 0x1fff; // the 13 double bits below the 40 kept
    constexpr std::uint64_t Half = 0x1000;
    constexpr std::uint64_t Unit = 0x2000;
    constexpr unsigned DoubleBias = 1023;
    constexpr unsigned TooLarge = DoubleBias + 127; // exponent field of 2^127
    constexpr unsigned TooSmall = DoubleBias - 128; // exponent field of 2^−128

    const double d = x.toNearestDouble();
    std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    if (((bits >> 52) & 0x7ff) >= TooLarge) [[unlikely]] // also infinity and NaN
        narrowingFault(d);

    // Adding Half − 1 carries into the kept bits exactly when the dropped ones exceed
    // Half: no branch, since up and down come equally often and could not be predicted.
    const std::uint64_t dropped = bits & DroppedMask;
    bits = (bits + (Half - 1)) & ~DroppedMask;
    if (dropped == Half) [[unlikely]] {
        const Extended rest = x - Extended(d); // exact
        if (x < 0 ? rest <= 0 : rest >= 0)
            bits += Unit;
    }

    const unsigned field = unsigned(bits >> 52) & 0x7ff;
    if (field < TooSmall)
        return 0.0;
    if (field >= TooLarge) [[unlikely]]
        narrowingFault(d);
    return std::bit_cast<double>(bits);
}

} // namespace core
