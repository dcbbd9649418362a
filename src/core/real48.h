#pragma once

#include "extended.h"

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
    explicit Real48(Extended x) : m_value(narrow(x)) {}

    operator Extended() const noexcept { return m_value; }
    double toDouble() const noexcept { return m_value; }

    std::uint64_t bits() const noexcept;
    static Real48 fromBits(std::uint64_t bits) noexcept;

    static constexpr int SignificandBits = 40;

private:
    static double narrow(Extended x);

    double m_value = 0.0;
};

} // namespace core
