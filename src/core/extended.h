#pragma once

// core::Extended, the arithmetic type of every formula: the x87 80-bit extended format,
// a 64-bit significand (its leading 1 explicit) and a 15-bit exponent, with gradual
// underflow below 2^−16382 and round to nearest, ties to even, after every operation.
// Doubles, Real48 values and ints widen into it exactly.
//
// It is a small value type with exactly what the formulas need, so that the same source
// computes the same bits on any processor. Three backends, chosen when the project is
// configured (-DSPLINEPAD_ARITHMETIC=x87|soft|mpfr):
//
//   x87   the processor's own long double (GCC or Clang on x86), every member inline;
//   soft  the format in integer arithmetic (64- and 128-bit), every member inline: the
//         default for every other processor (aarch64, WebAssembly);
//   mpfr  MPFR with a 64-bit precision, the x87 exponent range and subnormals emulated:
//         an option, and the independent reference of the tests.
//
// All offer:
//
//   Extended(), Extended(double), Extended(int)   zero, and exact widening
//   fromSignificand(s, e)                          exactly s·2^e, for constants given by
//                                                  their bits (never through a decimal
//                                                  literal, which the compiler would round
//                                                  in its own long double)
//   + − × ÷ (unchecked: see checked.h), unary −, == != < <= > >= (false on NaN)
//   toNearestDouble()                              round to nearest even, unchecked
//   nearestInteger()                               round to an integral value, halves
//                                                  to even, for |x| < 2^62
//   isNaN(), isFinite()
//
// and core::Divisor, a divisor prepared for many quotients: x / Divisor(d) gives x / d
// to the bit, faster where the backend can make use of d's being known in advance (the
// soft one keeps a reciprocal; the others only hold d).
#if defined(SPLINEPAD_ARITHMETIC_MPFR)
#include "extendedmpfr.h"
#elif defined(SPLINEPAD_ARITHMETIC_SOFT)
#include "extendedsoft.h"
#else
#include "extendedx87.h"
#endif

#if !defined(SPLINEPAD_ARITHMETIC_SOFT)
namespace core {

class Divisor
{
public:
    Divisor() noexcept = default; // zero
    explicit Divisor(Extended d) noexcept : m_value(d) {}
    Extended value() const noexcept { return m_value; }
    friend Extended operator/(Extended a, const Divisor &b) noexcept { return a / b.m_value; }

private:
    Extended m_value;
};

} // namespace core
#endif
