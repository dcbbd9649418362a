#pragma once

// The soft backend of core::Extended (see extended.h): the x87 80-bit format computed
// with integer operations, for processors without the x87 (aarch64, WebAssembly). Every
// member is inline and constexpr; no heap, no global state, no floating-point unit.
//
// A value is held as its 80-bit fields:
//
//   m_signExponent  bit 15 the sign, bits 0..14 the biased exponent E (bias 16383)
//   m_significand   64 bits with the leading bit explicit
//
//   E = 1 … 0x7ffe   normal: ±significand · 2^(E − 16383 − 63), leading bit set
//   E = 0            zero (significand 0) or subnormal: ±significand · 2^(1 − 16383 − 63)
//   E = 0x7fff       infinity (significand 2^63) or NaN (any other)
//
// Only these canonical encodings are ever made. Each operation works on the exact
// result, or on a 128-bit image of it whose lowest bit is sticky (set when anything
// nonzero lies below it), and rounds once, in pack(): to nearest, ties to even, at bit
// 64 of the image for a normal result, and at the subnormal position for a tiny one, as
// the x87 does when underflow is masked. The 64 bits below the kept ones hold at least a
// round bit and a sticky bit, which is all that rounding to nearest needs; they are never
// rounded twice.
//
// NaN's sign and payload are not the x87's (it yields the negative "indefinite"): the
// program only ever asks whether a value is NaN.

#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

// The hot steps are forced inline, where interleaving them is the speed of the sweeps and
// samples. A translation unit built with SPLINEPAD_UNFORCED_ARITHMETIC leaves the choice
// to the compiler: the web edition's report, whose copies of them would otherwise be a
// tenth of the page's download. The code is the same either way, only where it sits.
#ifdef SPLINEPAD_UNFORCED_ARITHMETIC
#define SPLINEPAD_HOT
#else
#define SPLINEPAD_HOT [[gnu::always_inline]]
#endif

namespace core {

class Extended
{
public:
    constexpr Extended() noexcept = default;

    // A double's 53-bit significand and its exponent: exact, subnormals included (they
    // are normal numbers here).
    constexpr Extended(double d) noexcept
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
        const bool negative = bits >> 63;
        const int field = int(bits >> 52) & 0x7ff;
        const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
        if (field == 0x7ff)
            *this = fraction ? nan() : infinity(negative);
        else if (field != 0) // the common case, directly: the exponent only changes bias
            *this = fields(negative, field - 1023 + Bias, (fraction | (std::uint64_t(1) << 52)) << 11);
        else
            *this = fromMagnitude(negative, fraction, -1074);
    }

    constexpr Extended(int i) noexcept
    {
        const std::uint64_t magnitude = i < 0 ? std::uint64_t(0) - std::uint64_t(i) : std::uint64_t(i);
        *this = fromMagnitude(i < 0, magnitude, 0);
    }

    static constexpr Extended fromSignificand(std::uint64_t significand, int exponent) noexcept
    {
        return fromMagnitude(false, significand, exponent);
    }

    constexpr double toNearestDouble() const noexcept
    {
        const std::uint64_t sign = std::uint64_t(negative()) << 63;
        // A normal double, the common case: 11 bits rounded off. The kept 53 bits hold the
        // leading one, so adding them to the exponent field less one carries a rounding
        // up into the next binade, and from the largest one into infinity, by itself.
        const int doubleField = biasedExponent() - Bias + 1023;
        if (unsigned(doubleField - 1) < 0x7fe) [[likely]] {
            std::uint64_t kept = m_significand >> 11;
            const std::uint64_t rest = m_significand & 0x7ff;
            kept += rest > 0x400 || (rest == 0x400 && (kept & 1));
            return std::bit_cast<double>(sign | ((std::uint64_t(doubleField - 1) << 52) + kept));
        }
        if (!isFinite())
            return isNaN() ? std::bit_cast<double>(std::uint64_t(0x7ff8'0000'0000'0000))
                           : std::bit_cast<double>(sign | 0x7ff0'0000'0000'0000);
        if (m_significand == 0)
            return std::bit_cast<double>(sign);
        const Unpacked u = unpacked();
        // The double's biased exponent; below 1 the double is subnormal and keeps fewer
        // bits: shift is how many of the 64 are dropped.
        int field = u.exponent - Bias + 1023;
        const int shift = field >= 1 ? 11 : 11 + (1 - field);
        std::uint64_t kept;
        bool up;
        if (shift < 64) {
            kept = u.significand >> shift;
            const std::uint64_t rest = u.significand & ((std::uint64_t(1) << shift) - 1);
            const std::uint64_t half = std::uint64_t(1) << (shift - 1);
            up = rest > half || (rest == half && (kept & 1));
        } else {
            kept = 0;
            up = shift == 64 && u.significand > Top; // exactly half rounds to the even 0
        }
        kept += up;
        if (field < 1) // a carry into bit 52 makes the smallest normal by itself
            return std::bit_cast<double>(sign | kept);
        if (kept >> 53) {
            kept >>= 1;
            ++field;
        }
        if (field >= 0x7ff)
            return std::bit_cast<double>(sign | 0x7ff0'0000'0000'0000);
        return std::bit_cast<double>(sign | (std::uint64_t(field) << 52) | (kept & ((std::uint64_t(1) << 52) - 1)));
    }

    // Halves to even, exactly, for every finite x; a zero result is +0, as the x87
    // backend's (x + 1.5·2^63) − 1.5·2^63 gives it.
    constexpr Extended nearestInteger() const noexcept
    {
        if (!isFinite() || m_significand == 0)
            return m_significand == 0 ? Extended() : *this;
        const Unpacked u = unpacked();
        const int e = u.exponent - Bias; // x = significand · 2^(e − 63)
        if (e >= 63)
            return *this;
        if (e < -1)
            return Extended();
        if (e == -1) // [1/2, 1): exactly one half goes to the even 0
            return u.significand > Top ? fromMagnitude(negative(), 1, 0) : Extended();
        const int dropped = 63 - e;
        std::uint64_t kept = u.significand >> dropped;
        const std::uint64_t rest = u.significand & ((std::uint64_t(1) << dropped) - 1);
        const std::uint64_t half = std::uint64_t(1) << (dropped - 1);
        kept += rest > half || (rest == half && (kept & 1));
        return kept ? fromMagnitude(negative(), kept, 0) : Extended();
    }

    constexpr bool isNaN() const noexcept { return biasedExponent() == MaxField && m_significand != Top; }
    constexpr bool isFinite() const noexcept { return biasedExponent() != MaxField; }

    // Each operation is a fast path for normal operands, inline, and the rest (zeros,
    // subnormals, ∞, NaN) out of line: the sweeps and samples meet normal numbers only,
    // and inline the compiler interleaves the independent updates of the wavefront (see
    // spline.cpp) as it does the x87's.
    SPLINEPAD_HOT friend constexpr Extended operator+(Extended a, Extended b) noexcept { return sum(a, b); }
    SPLINEPAD_HOT friend constexpr Extended operator-(Extended a, Extended b) noexcept
    {
        b.m_signExponent ^= SignBit;
        return sum(a, b);
    }

    SPLINEPAD_HOT friend constexpr Extended operator*(Extended a, Extended b) noexcept
    {
        if (!bothNormal(a, b)) [[unlikely]]
            return productOfOthers(a, b);
        return product(a.negative() != b.negative(), {a.biasedExponent(), a.m_significand},
                       {b.biasedExponent(), b.m_significand});
    }

    SPLINEPAD_HOT friend constexpr Extended operator/(Extended a, Extended b) noexcept
    {
        if (!bothNormal(a, b)) [[unlikely]]
            return quotientOfOthers(a, b);
        return quotient(a.negative() != b.negative(), {a.biasedExponent(), a.m_significand},
                        {b.biasedExponent(), b.m_significand});
    }

    friend constexpr Extended operator-(Extended a) noexcept
    {
        a.m_signExponent ^= SignBit;
        return a;
    }

    friend constexpr bool operator==(Extended a, Extended b) noexcept
    {
        if (a.isNaN() || b.isNaN())
            return false;
        if (a.m_significand == 0 && b.m_significand == 0)
            return true; // +0 == −0
        return a.m_signExponent == b.m_signExponent && a.m_significand == b.m_significand;
    }
    friend constexpr bool operator<(Extended a, Extended b) noexcept
    {
        if (a.isNaN() || b.isNaN() || (a.m_significand == 0 && b.m_significand == 0))
            return false;
        if (a.negative() != b.negative())
            return a.negative();
        return a.negative() ? b.magnitudeBelow(a) : a.magnitudeBelow(b);
    }
    friend constexpr bool operator>(Extended a, Extended b) noexcept { return b < a; }
    friend constexpr bool operator<=(Extended a, Extended b) noexcept { return a < b || a == b; }
    friend constexpr bool operator>=(Extended a, Extended b) noexcept { return b < a || a == b; }

private:
    friend class Divisor;

    // A 128-bit image of a result as two 64-bit halves: 128-bit integers are native on
    // 64-bit processors, but in WebAssembly (32-bit) every shift or product of them is a
    // library call.
    struct Image
    {
        std::uint64_t high;
        std::uint64_t low;
    };

    // The 128-bit product: one instruction where 128-bit integers are native, four 32-bit
    // partial products elsewhere.
    static constexpr Image multiply(std::uint64_t x, std::uint64_t y) noexcept
    {
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
        __extension__ typedef unsigned __int128 Wide;
        const Wide p = Wide(x) * y;
        return {std::uint64_t(p >> 64), std::uint64_t(p)};
#else
        constexpr std::uint64_t Mask = 0xffff'ffff;
        const std::uint64_t lowLow = (x & Mask) * (y & Mask), lowHigh = (x & Mask) * (y >> 32);
        const std::uint64_t highLow = (x >> 32) * (y & Mask), highHigh = (x >> 32) * (y >> 32);
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & Mask) + (highLow & Mask); // < 3·2^32
        return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & Mask)};
#endif
    }

    static constexpr int Bias = 16383;
    static constexpr int MaxField = 0x7fff;
    static constexpr std::uint16_t SignBit = 0x8000;
    static constexpr std::uint64_t Top = std::uint64_t(1) << 63;

    // A finite nonzero value as ±significand · 2^(exponent − Bias − 63) with the leading
    // bit of the significand set: a subnormal's exponent goes below 1.
    struct Unpacked
    {
        int exponent;
        std::uint64_t significand;
    };

    constexpr bool negative() const noexcept { return m_signExponent & SignBit; }
    constexpr int biasedExponent() const noexcept { return m_signExponent & MaxField; }

    constexpr Unpacked unpacked() const noexcept
    {
        const int field = biasedExponent();
        if (field != 0)
            return {field, m_significand};
        const int shift = std::countl_zero(m_significand);
        return {1 - shift, m_significand << shift};
    }

    // Orders magnitudes of the canonical encodings: the exponent field, then the
    // significand (a subnormal's field 0 sits below every normal's).
    constexpr bool magnitudeBelow(Extended b) const noexcept
    {
        return biasedExponent() != b.biasedExponent() ? biasedExponent() < b.biasedExponent()
                                                      : m_significand < b.m_significand;
    }

    static constexpr Extended fields(bool negative, int field, std::uint64_t significand) noexcept
    {
        Extended r;
        r.m_signExponent = std::uint16_t((negative ? SignBit : 0) | field);
        r.m_significand = significand;
        return r;
    }
    static constexpr Extended zero(bool negative) noexcept { return fields(negative, 0, 0); }
    static constexpr Extended infinity(bool negative) noexcept { return fields(negative, MaxField, Top); }
    static constexpr Extended nan() noexcept { return fields(false, MaxField, Top | (Top >> 1)); }

    // ⌊(high·2^64 + low) / d⌋ and its remainder, for d with its top bit set and high < d,
    // so that the quotient has 64 bits: long division in two digits of 32 bits, each
    // estimated from d's top digit and corrected against its lower one, which makes the
    // estimate exact as d has just these two digits. Only 64-bit divisions: processors
    // and WebAssembly have those, where a 128-bit one is a long library routine.
    static constexpr std::uint64_t divide128(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                             std::uint64_t &remainder) noexcept
    {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        // The processor's own 128-by-64-bit division, which the long division below
        // computes exactly: one instruction for the tests and benchmarks of this backend
        // on x86-64 (constant evaluation, and every other processor, take the long way).
        if (!std::is_constant_evaluated()) {
            std::uint64_t quotient, rest;
            asm("divq %4" : "=a"(quotient), "=d"(rest) : "a"(low), "d"(high), "rm"(d) : "cc");
            remainder = rest;
            return quotient;
        }
#endif
        constexpr std::uint64_t Digit = std::uint64_t(1) << 32;
        const std::uint64_t dHigh = d >> 32, dLow = d & (Digit - 1);
        const auto digit = [&](std::uint64_t top, std::uint64_t next) {
            // One quotient digit of (top·2^32 + next) / d, top < d; top becomes the remainder.
            std::uint64_t estimate = top / dHigh;
            std::uint64_t rest = top % dHigh;
            while (estimate >= Digit || estimate * dLow > ((rest << 32) | next)) {
                --estimate;
                rest += dHigh;
                if (rest >= Digit)
                    break;
            }
            top = ((top << 32) | next) - estimate * d; // exact modulo 2^64: it is below d
            return std::pair{estimate, top};
        };
        const auto [q1, r1] = digit(high, low >> 32);
        const auto [q0, r0] = digit(r1, low & (Digit - 1));
        remainder = r0;
        return (q1 << 32) | q0;
    }

    // v = ⌊(2^128 − 1)/d⌋ − 2^64 for d with its top bit set, so that 2^64 + v, a 65-bit
    // number, is 2^128/d from below to within one. (2^128 − 1) − 2^64·d is the 128-bit
    // number (~d, ~0), whose upper half ~d is below d.
    static constexpr std::uint64_t reciprocal(std::uint64_t d) noexcept
    {
        std::uint64_t unused = 0;
        return divide128(~d, ~std::uint64_t(0), d, unused);
    }

    // divide128() by v = reciprocal(d), in multiplications (Möller and Granlund's
    // division by an invariant integer). With u = high·2^64 + low, the upper half of
    // (2^64 + v)·high + low, plus one, is the quotient q give or take one. The remainder
    // u − q·d then lies in [max(2^64 − d, p) − 2^64, max(2^64 − d, p)), p the lower half
    // of that sum, so computed modulo 2^64 it exceeds p whenever it is negative: then q
    // is taken one down and d added back, which leaves the remainder in [0, 2d) in every
    // case (it was negative, or below 2^64 − d), and one step up, rarely taken, ends it.
    // quotient()'s dividends (low 0, or 2^63 with high < 2^63) never take that step: the
    // estimate is then never below the quotient, and neither 66 million random pairs nor
    // every pair of the same algorithm on words of 6 to 16 bits took it; it keeps the
    // division right for every dividend.
    static constexpr std::uint64_t divideBy(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                            std::uint64_t v, std::uint64_t &remainder) noexcept
    {
        const Image product = multiply(v, high);
        const std::uint64_t p = product.low + low;
        std::uint64_t q = product.high + high + 1 + (p < low); // modulo 2^64
        std::uint64_t r = low - q * d; // modulo 2^64
        // No branch: both ways are common, and a misprediction costs more than this.
        const std::uint64_t tooMany = std::uint64_t(0) - std::uint64_t(r > p);
        q += tooMany;
        r += tooMany & d;
        if (r >= d) [[unlikely]] {
            ++q;
            r -= d;
        }
        remainder = r;
        return q;
    }

    static constexpr bool bothNormal(Extended a, Extended b) noexcept
    {
        return unsigned(a.biasedExponent() - 1) < unsigned(MaxField - 1)
            && unsigned(b.biasedExponent() - 1) < unsigned(MaxField - 1);
    }

    SPLINEPAD_HOT static constexpr Extended product(bool negative, Unpacked x, Unpacked y) noexcept
    {
        // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128), exact.
        Image p = multiply(x.significand, y.significand);
        int exponent = x.exponent + y.exponent - Bias + 1;
        if (!(p.high >> 63)) {
            p = {(p.high << 1) | (p.low >> 63), p.low << 1};
            --exponent;
        }
        return pack(negative, exponent, p);
    }

    [[gnu::noinline]] static constexpr Extended productOfOthers(Extended a, Extended b) noexcept
    {
        const bool negative = a.negative() != b.negative();
        if (!a.isFinite() || !b.isFinite()) {
            if (a.isNaN() || b.isNaN() || a.m_significand == 0 || b.m_significand == 0)
                return nan(); // also 0 · ∞
            return infinity(negative);
        }
        if (a.m_significand == 0 || b.m_significand == 0)
            return zero(negative);
        return product(negative, a.unpacked(), b.unpacked());
    }

    SPLINEPAD_HOT static constexpr Extended quotient(bool negative, Unpacked x, Unpacked y) noexcept
    {
        // x/y lies in (1/2, 2). q = ⌊x·2^64/y⌋ below 1, ⌊x·2^63/y⌋ from 1 up, has 64 bits;
        // the remainder gives the round bit below them, and the rest of it the sticky bit.
        const bool atLeastOne = x.significand >= y.significand;
        std::uint64_t r = 0;
        const std::uint64_t q = atLeastOne ? divide128(x.significand >> 1, x.significand << 63, y.significand, r)
                                           : divide128(x.significand, 0, y.significand, r);
        return roundedQuotient(negative, x.exponent - y.exponent + Bias - (atLeastOne ? 0 : 1), q, r, y.significand);
    }

    // quotient() with the divisor's reciprocal v = reciprocal(y.significand) given: the
    // same q and r, by multiplications.
    SPLINEPAD_HOT static constexpr Extended quotientBy(bool negative, Unpacked x, Unpacked y,
                                                       std::uint64_t v) noexcept
    {
        const bool atLeastOne = x.significand >= y.significand;
        // x·2^64, shifted right by one from 1 up, without a branch: which way it goes
        // could not be predicted.
        const std::uint64_t high = x.significand >> int(atLeastOne);
        const std::uint64_t low = (x.significand & std::uint64_t(atLeastOne)) << 63;
        std::uint64_t r = 0;
        const std::uint64_t q = divideBy(high, low, y.significand, v, r);
        return roundedQuotient(negative, x.exponent - y.exponent + Bias - (atLeastOne ? 0 : 1), q, r, y.significand);
    }

    // The quotient q of the significands and its remainder r, rounded at the exponent.
    SPLINEPAD_HOT static constexpr Extended roundedQuotient(bool negative, int exponent, std::uint64_t q,
                                                            std::uint64_t r, std::uint64_t y) noexcept
    {
        // The round bit is 2r ≥ y; 2r = y never happens, as no quotient of two 64-bit
        // significands lies halfway between two 64-bit ones.
        const bool round = r >= y - r;
        const std::uint64_t rest = round ? r - (y - r) : r; // 2r − y, or 2r ≠ 0
        return pack(negative, exponent, {q, (std::uint64_t(round) << 63) | (rest != 0)});
    }

    [[gnu::noinline]] static constexpr Extended quotientOfOthers(Extended a, Extended b) noexcept
    {
        const bool negative = a.negative() != b.negative();
        if (a.isNaN() || b.isNaN())
            return nan();
        if (!a.isFinite())
            return b.isFinite() ? infinity(negative) : nan(); // ∞/∞
        if (!b.isFinite())
            return zero(negative);
        if (b.m_significand == 0)
            return a.m_significand == 0 ? nan() : infinity(negative); // 0/0, x/0
        if (a.m_significand == 0)
            return zero(negative);
        return quotient(negative, a.unpacked(), b.unpacked());
    }

    // ±magnitude · 2^exponent, rounded if it does not fit (never, for the callers' values).
    static constexpr Extended fromMagnitude(bool negative, std::uint64_t magnitude, int exponent) noexcept
    {
        if (magnitude == 0)
            return zero(negative);
        const int shift = std::countl_zero(magnitude);
        return pack(negative, exponent - shift + Bias + 63, {magnitude << shift, 0});
    }

    // The one rounding of every operation. image is the exact result's 128-bit image
    // with its leading bit at bit 127 and sticky lowest bit: the value is
    // ±(image / 2^64) · 2^(exponent − Bias − 63). Rounds at bit 64, or further up when
    // exponent < 1 (the subnormals' fixed scale 2^(1 − Bias − 63)); gives ±∞ from
    // exponent 0x7fff up, rounding included.
    SPLINEPAD_HOT static constexpr Extended pack(bool negative, int exponent, Image image) noexcept
    {
        if (unsigned(exponent - 1) >= unsigned(MaxField - 1)) [[unlikely]]
            return packOutside(negative, exponent, image);
        std::uint64_t kept = image.high;
        const std::uint64_t rest = image.low;
        if (rest > Top || (rest == Top && (kept & 1))) {
            if (++kept == 0) { // all ones rounded up: the next binade
                kept = Top;
                if (++exponent == MaxField)
                    return infinity(negative);
            }
        }
        return fields(negative, exponent, kept);
    }

    // pack() below the normal range, and above it.
    [[gnu::noinline]] static constexpr Extended packOutside(bool negative, int exponent, Image image) noexcept
    {
        if (exponent >= MaxField)
            return infinity(negative);
        // Shifted right by 1 − exponent, what falls off kept as a sticky lowest bit.
        const int shift = 1 - exponent;
        std::uint64_t kept, rest;
        if (shift < 64) {
            kept = image.high >> shift;
            rest = (image.high << (64 - shift)) | (image.low >> shift) | ((image.low << (64 - shift)) != 0);
        } else if (shift < 128) {
            kept = 0;
            rest = shift == 64 ? image.high | (image.low != 0)
                               : (image.high >> (shift - 64)) | ((image.high << (128 - shift)) != 0) | (image.low != 0);
        } else {
            kept = 0;
            rest = 1; // all below the round bit: sticky only
        }
        kept += rest > Top || (rest == Top && (kept & 1));
        // Rounding up to 2^63 makes the smallest normal, field 1, by itself.
        return fields(negative, int(kept >> 63), kept);
    }

    SPLINEPAD_HOT static constexpr Extended sum(Extended a, Extended b) noexcept
    {
        if (!bothNormal(a, b)) [[unlikely]]
            return sumOfOthers(a, b);
        return sumOfNumbers(a, b, a.biasedExponent(), b.biasedExponent());
    }

    [[gnu::noinline]] static constexpr Extended sumOfOthers(Extended a, Extended b) noexcept
    {
        if (!a.isFinite() || !b.isFinite()) {
            if (a.isNaN() || b.isNaN())
                return nan();
            if (!a.isFinite() && !b.isFinite())
                return a.negative() == b.negative() ? a : nan(); // ∞ − ∞
            return a.isFinite() ? b : a;
        }
        if (b.m_significand == 0)
            return a.m_significand == 0 ? zero(a.negative() && b.negative()) : a;
        if (a.m_significand == 0)
            return b;
        // A subnormal, field 0, is taken at the scale of field 1 without normalising, so
        // that both operands are on one grid.
        return sumOfNumbers(a, b, a.biasedExponent() ? a.biasedExponent() : 1, b.biasedExponent() ? b.biasedExponent() : 1);
    }

    // a + b for finite nonzero a and b, ea and eb the exponents of their scales.
    SPLINEPAD_HOT static constexpr Extended sumOfNumbers(Extended a, Extended b, int ea, int eb) noexcept
    {
        if (ea < eb) {
            std::swap(a, b);
            std::swap(ea, eb);
        }
        // The significands at the top of 128-bit images, b's shifted right by d: up to 64
        // every bit of b stays in the image, and at 65 the one lost is kept as a sticky
        // bit, far below the round bit even after the one place that a difference of
        // operands so far apart can lose. So the sum or difference is exact, bar that bit.
        const int d = ea - eb;
        // b below a quarter of a unit in a's last place (half of one in the binade below,
        // for a power of two taken down) leaves the rounded sum at a, a normal number.
        if (d >= 66)
            return a;
        const std::uint64_t x = a.m_significand, yb = b.m_significand;
        const Image y = d == 0 ? Image{yb, 0}
            : d < 64           ? Image{yb >> d, yb << (64 - d)}
            : d == 64          ? Image{0, yb}
                               : Image{0, (yb >> 1) | (yb & 1)};

        bool negative = a.negative();
        Image r;
        if (a.negative() == b.negative()) {
            r = {x + y.high, y.low};
            // Carried out of the image: halve it. A carry needs y.high > 0, so d ≤ 63 and the
            // lowest bit of the image, shifted out, is 0.
            if (r.high < x)
                return pack(negative, ea + 1, {Top | (r.high >> 1), (r.high << 63) | (r.low >> 1)});
        } else if (x > y.high || (x == y.high && y.low == 0)) {
            if (x == y.high)
                return zero(false); // exact cancellation is +0 when rounding to nearest
            r = {x - y.high - (y.low != 0), std::uint64_t(0) - y.low};
        } else {
            r = {y.high - x, y.low};
            negative = b.negative();
        }
        // Normalised: the leading bit to the top of the image.
        if (r.high >> 63)
            return pack(negative, ea, r);
        if (r.high) {
            const int shift = std::countl_zero(r.high);
            return pack(negative, ea - shift, {(r.high << shift) | (r.low >> (64 - shift)), r.low << shift});
        }
        const int shift = std::countl_zero(r.low);
        return pack(negative, ea - 64 - shift, {r.low << shift, 0});
    }

    std::uint64_t m_significand = 0;
    std::uint16_t m_signExponent = 0;
};

// A divisor prepared for many quotients (see extended.h): x / Divisor(d) is x / d to the
// bit. It keeps the reciprocal of a normal d's significand, so that each quotient is two
// multiplications and a correction where x / d is a 128-by-64-bit division: two 64-bit
// divisions and their corrections in the long way, or an instruction that takes tens of
// cycles on some x86 processors, on every step of a chain of updates (the sweeps divide
// by the same sums a hundred times).
class Divisor
{
public:
    constexpr Divisor() noexcept = default; // zero
    constexpr explicit Divisor(Extended d) noexcept
        : m_value(d), m_reciprocal(Extended::bothNormal(d, d) ? Extended::reciprocal(d.m_significand) : 0)
    {
    }

    constexpr Extended value() const noexcept { return m_value; }

    SPLINEPAD_HOT friend constexpr Extended operator/(Extended a, const Divisor &b) noexcept
    {
        return b.divide(a);
    }

private:
    SPLINEPAD_HOT constexpr Extended divide(Extended a) const noexcept
    {
        if (!Extended::bothNormal(a, m_value)) [[unlikely]]
            return Extended::quotientOfOthers(a, m_value);
        return Extended::quotientBy(a.negative() != m_value.negative(), {a.biasedExponent(), a.m_significand},
                                    {m_value.biasedExponent(), m_value.m_significand}, m_reciprocal);
    }

    Extended m_value;
    std::uint64_t m_reciprocal = 0;
};

} // namespace core
