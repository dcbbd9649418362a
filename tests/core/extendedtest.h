#pragma once

#include "core/extended.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>

// Helpers of the core tests that build Extended values by their bits, the same way on
// every backend.
namespace coretest {

using core::Extended;

// 2^k, exactly (k ≥ −16445).
inline Extended pow2(int k)
{
    return Extended::fromSignificand(1, k);
}

inline Extended infinity()
{
    return std::numeric_limits<double>::infinity();
}

inline Extended quietNaN()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// The value with the given 80-bit fields: sign, biased exponent (1 … 0x7ffe, 0 for the
// subnormals, 0x7fff for ∞ and NaN) and the 64-bit significand with its explicit
// leading bit.
inline Extended fromFields(bool negative, int biasedExponent, std::uint64_t significand)
{
    if (biasedExponent == 0x7fff) // the significand without its leading bit tells ∞ from NaN
        return significand << 1 ? quietNaN() : negative ? -infinity() : infinity();
    const Extended magnitude = Extended::fromSignificand(significand, (biasedExponent ? biasedExponent : 1) - 16383 - 63);
    return negative ? -magnitude : magnitude;
}

// The 80-bit fields of x, found with nothing but the operations every backend has:
// scaling by powers of two is exact, so x is brought into [2^63, 2^64), where its
// significand is an integer that the nearest double and the exact rest give in two
// parts. Infinity and NaN have the exponent 0x7fff (NaN with a nonzero fraction).
struct Fields
{
    bool negative;
    int biasedExponent;
    std::uint64_t significand;
    friend bool operator==(const Fields &, const Fields &) = default;
};

inline Fields fieldsOf(Extended x)
{
    if (x.isNaN())
        return {false, 0x7fff, 0xc000'0000'0000'0000};
    const bool negative = x < 0 || (x == 0 && 1 / x < 0);
    Extended m = negative ? -x : x;
    if (!m.isFinite())
        return {negative, 0x7fff, std::uint64_t(1) << 63};
    if (m == 0)
        return {negative, 0, 0};

    // |x| = m·2^s throughout; steps of 2^8192, 2^4096, … 2^1 bring m into [2^63, 2^64), or
    // below 2^63 at the subnormals' scale 2^−16445, in a few dozen exact scalings (the
    // random comparisons of tests/arithmetic take millions of these).
    constexpr int SubnormalScale = -16382 - 63;
    int s = 0;
    const Extended low = pow2(63), high = pow2(64);
    for (int k = 8192; k >= 1; k /= 2) {
        const Extended step = pow2(k);
        while (m >= low * step) {
            m = m / step;
            s += k;
        }
        while (m * step < high && s - k >= SubnormalScale) {
            m = m * step;
            s -= k;
        }
    }

    const double head = m.toNearestDouble(); // may round up to 2^64
    const double rest = (m - Extended(head)).toNearestDouble(); // exact: |rest| ≤ 2^10
    const std::uint64_t significand = head == 0x1p64
        ? std::uint64_t(0) - std::uint64_t(-rest)
        : std::uint64_t(head) + std::uint64_t(std::int64_t(rest));
    return {negative, m < low ? 0 : s + 63 + 16383, significand};
}

} // namespace coretest

namespace core {

// How GoogleTest shows an Extended in a failure: the nearest double, then the 80-bit
// fields (sign and biased exponent, significand), which tell apart values that share
// their nearest double. Without it GoogleTest prints the object's bytes, which on MPFR
// include a pointer and so differ from run to run.
inline void PrintTo(const Extended &x, std::ostream *os)
{
    const coretest::Fields f = coretest::fieldsOf(x);
    char text[64];
    std::snprintf(text, sizeof text, "%.17g [%04x %016llx]", x.toNearestDouble(),
                  unsigned(f.biasedExponent | (f.negative ? 0x8000 : 0)), (unsigned long long)f.significand);
    *os << text;
}

} // namespace core
