#pragma once

// The MPFR backend of core::Extended (see extended.h): a build option, and the independent
// reference that the tests hold the other backends to. Every value is an MPFR number of precision 64 with its significand
// stored inline (MPFR's custom interface), so a value is 40 bytes and no operation touches
// the heap. Each operation rounds to nearest, ties to even, within the x87 exponent range
// (emin −16444, emax 16384 in MPFR's convention of a significand in [1/2, 1)), then
// mpfr_subnormalize cuts the precision of a result in the subnormal range as the x87
// does: the bits come out as the x87's would.

#include <mpfr.h>

#include <bit>
#include <cstdint>

static_assert(GMP_NUMB_BITS == 64, "the mpfr backend keeps the 64-bit significand in one limb");

namespace core {

class Extended
{
public:
    static constexpr mpfr_prec_t Precision = 64;
    static constexpr mpfr_exp_t Emin = -16444;
    static constexpr mpfr_exp_t Emax = 16384;

    Extended() noexcept { set(1, MPFR_ZERO_KIND, 0, 0); }

    // A double's 53-bit significand, shifted up to fill the limb: exact, subnormals
    // included.
    Extended(double d) noexcept
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
        const int sign = bits >> 63 ? -1 : 1;
        const int field = int(bits >> 52) & 0x7ff;
        const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
        if (field == 0x7ff)
            set(sign, fraction ? MPFR_NAN_KIND : MPFR_INF_KIND, 0, 0);
        else if (field != 0)
            set(sign, MPFR_REGULAR_KIND, field - 1022, (fraction | (std::uint64_t(1) << 52)) << 11);
        else if (fraction == 0)
            set(sign, MPFR_ZERO_KIND, 0, 0);
        else
            setMagnitude(sign, fraction, -1074);
    }

    Extended(int i) noexcept
    {
        const std::uint64_t magnitude = i < 0 ? std::uint64_t(0) - std::uint64_t(i) : std::uint64_t(i);
        setMagnitude(i < 0 ? -1 : 1, magnitude, 0);
    }

    Extended(const Extended &other) noexcept { copy(other); }
    Extended &operator=(const Extended &other) noexcept
    {
        copy(other);
        return *this;
    }

    // Exactly significand·2^exponent; the value must be one the x87 format holds.
    static Extended fromSignificand(std::uint64_t significand, int exponent) noexcept
    {
        Extended r;
        r.setMagnitude(1, significand, exponent);
        return r;
    }

    double toNearestDouble() const noexcept
    {
        // In the normal range of a double, round the limb to 53 bits by hand (ties to even,
        // a carry moves the exponent); MPFR for the rest (zeros, infinities, NaN,
        // subnormal and overflowing results).
        const mpfr_exp_t e = m_x->_mpfr_exp;
        if (e >= -1021 && e <= 1024) {
            const std::uint64_t limb = m_limb;
            std::uint64_t kept = limb >> 11;
            const std::uint64_t dropped = limb & 0x7ff;
            kept += dropped > 0x400 || (dropped == 0x400 && (kept & 1));
            std::int64_t exponent = e - 1 + 1023;
            if (kept >> 53) {
                kept >>= 1;
                ++exponent;
            }
            if (exponent < 0x7ff) {
                const std::uint64_t sign = m_x->_mpfr_sign < 0 ? std::uint64_t(1) << 63 : 0;
                return std::bit_cast<double>(sign | (std::uint64_t(exponent) << 52) | (kept & ((std::uint64_t(1) << 52) - 1)));
            }
        }
        return mpfr_get_d(m_x, MPFR_RNDN);
    }

    Extended nearestInteger() const noexcept
    {
        Extended r;
        mpfr_rint(r.m_x, m_x, MPFR_RNDN); // halves to even
        return r;
    }

    bool isNaN() const noexcept { return mpfr_nan_p(m_x); }
    bool isFinite() const noexcept { return mpfr_number_p(m_x); }

    friend Extended operator+(const Extended &a, const Extended &b) noexcept
    {
        Extended r = prepared();
        r.settle(mpfr_add(r.m_x, a.m_x, b.m_x, MPFR_RNDN));
        return r;
    }
    friend Extended operator-(const Extended &a, const Extended &b) noexcept
    {
        Extended r = prepared();
        r.settle(mpfr_sub(r.m_x, a.m_x, b.m_x, MPFR_RNDN));
        return r;
    }
    friend Extended operator*(const Extended &a, const Extended &b) noexcept
    {
        Extended r = prepared();
        r.settle(mpfr_mul(r.m_x, a.m_x, b.m_x, MPFR_RNDN));
        return r;
    }
    friend Extended operator/(const Extended &a, const Extended &b) noexcept
    {
        Extended r = prepared();
        r.settle(mpfr_div(r.m_x, a.m_x, b.m_x, MPFR_RNDN));
        return r;
    }
    friend Extended operator-(const Extended &a) noexcept
    {
        Extended r(a);
        mpfr_neg(r.m_x, a.m_x, MPFR_RNDN); // exact
        return r;
    }

    friend bool operator==(const Extended &a, const Extended &b) noexcept { return mpfr_equal_p(a.m_x, b.m_x); }
    friend bool operator<(const Extended &a, const Extended &b) noexcept { return mpfr_less_p(a.m_x, b.m_x); }
    friend bool operator<=(const Extended &a, const Extended &b) noexcept { return mpfr_lessequal_p(a.m_x, b.m_x); }
    friend bool operator>(const Extended &a, const Extended &b) noexcept { return mpfr_greater_p(a.m_x, b.m_x); }
    friend bool operator>=(const Extended &a, const Extended &b) noexcept { return mpfr_greaterequal_p(a.m_x, b.m_x); }

private:
    // MPFR's exponent range belongs to a thread: the first operation on each thread sets
    // it to the x87 range, once.
    static inline thread_local bool t_rangeSet = false;
    static void setRange() noexcept;

    static Extended prepared() noexcept
    {
        if (!t_rangeSet) [[unlikely]]
            setRange();
        return Extended();
    }

    // A result with fewer than 64 significant bits' worth of range below it is, for the
    // x87, subnormal: round it again to the bits that are left (MPFR knows from the
    // ternary value which way the first rounding went, so nothing is rounded twice).
    void settle(int ternary) noexcept
    {
        if (std::uint64_t(m_x->_mpfr_exp - Emin) < std::uint64_t(Precision - 1)) [[unlikely]]
            mpfr_subnormalize(m_x, ternary, MPFR_RNDN);
    }

    void set(int sign, mpfr_kind_t kind, mpfr_exp_t exponent, std::uint64_t limb) noexcept
    {
        m_limb = limb;
        mpfr_custom_init_set(m_x, kind, exponent, Precision, &m_limb);
        MPFR_SIGN(m_x) = sign; // the kind carries no sign for zero
    }

    // ±magnitude·2^exponent, the magnitude's leading 1 moved to the top of the limb.
    void setMagnitude(int sign, std::uint64_t magnitude, int exponent) noexcept
    {
        if (magnitude == 0) {
            set(sign, MPFR_ZERO_KIND, 0, 0);
            return;
        }
        const int shift = std::countl_zero(magnitude);
        set(sign, MPFR_REGULAR_KIND, mpfr_exp_t(exponent) + 64 - shift, magnitude << shift);
    }

    void copy(const Extended &other) noexcept
    {
        m_x[0] = other.m_x[0];
        m_limb = other.m_limb;
        mpfr_custom_move(m_x, &m_limb);
    }

    mpfr_t m_x;
    mp_limb_t m_limb;
};

} // namespace core
