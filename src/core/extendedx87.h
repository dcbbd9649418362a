#pragma once

// The x87 backend of core::Extended (see extended.h): a long double in a class, every
// member inline and constexpr where the language allows, so that the compiler sees the
// same code as with a bare long double.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

static_assert(std::numeric_limits<long double>::digits == 64
                  && std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 backend needs long double to be the x87 80-bit extended format: "
              "configure with -DSPLINEPAD_ARITHMETIC=soft");
static_assert(std::numeric_limits<long double>::is_iec559, "extended arithmetic must be IEEE");

namespace core {

class Extended
{
public:
    constexpr Extended() noexcept = default;
    constexpr Extended(double d) noexcept : m_value(d) {}
    constexpr Extended(int i) noexcept : m_value(i) {}

    static constexpr Extended fromSignificand(std::uint64_t significand, int exponent) noexcept
    {
        long double v = static_cast<long double>(significand); // exact: 64 bits
        if (!std::is_constant_evaluated())
            return raw(std::ldexp(v, exponent));
        for (; exponent > 0; --exponent)
            v *= 2;
        for (; exponent < 0; ++exponent)
            v /= 2; // exact for the normal constants the code builds at compile time
        return raw(v);
    }

    constexpr double toNearestDouble() const noexcept { return static_cast<double>(m_value); }

    // Adding and taking away 1.5·2^63 rather than std::nearbyint, whose long double
    // version saves and restores the whole FPU environment on every call. For |x| < 2^62
    // the sum lies in [2^63, 2^64), where consecutive values are 1 apart, so the addition
    // rounds x to an integer in the default mode (nearest, ties to even) and the
    // subtraction is exact; 1.5·2^63 is even, so "even" means the same for both.
    Extended nearestInteger() const noexcept
    {
        constexpr long double Shift = 0x1.8p63L;
        return raw((m_value + Shift) - Shift);
    }

    bool isNaN() const noexcept { return std::isnan(m_value); }
    bool isFinite() const noexcept { return std::isfinite(m_value); }

    friend constexpr Extended operator+(Extended a, Extended b) noexcept { return raw(a.m_value + b.m_value); }
    friend constexpr Extended operator-(Extended a, Extended b) noexcept { return raw(a.m_value - b.m_value); }
    friend constexpr Extended operator*(Extended a, Extended b) noexcept { return raw(a.m_value * b.m_value); }
    friend constexpr Extended operator/(Extended a, Extended b) noexcept { return raw(a.m_value / b.m_value); }
    friend constexpr Extended operator-(Extended a) noexcept { return raw(-a.m_value); }

    friend constexpr bool operator==(Extended a, Extended b) noexcept { return a.m_value == b.m_value; }
    friend constexpr bool operator<(Extended a, Extended b) noexcept { return a.m_value < b.m_value; }
    friend constexpr bool operator<=(Extended a, Extended b) noexcept { return a.m_value <= b.m_value; }
    friend constexpr bool operator>(Extended a, Extended b) noexcept { return a.m_value > b.m_value; }
    friend constexpr bool operator>=(Extended a, Extended b) noexcept { return a.m_value >= b.m_value; }

private:
    static constexpr Extended raw(long double v) noexcept
    {
        Extended e;
        e.m_value = v;
        return e;
    }

    long double m_value = 0;
};

} // namespace core
