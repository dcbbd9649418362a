#pragma once

#include "extended.h"
#include "fault.h"

#include <cmath>
#include <cstdint>

// Checked operations: the places where the arithmetic can fault. The faults are raised
// here, explicitly, rather than by hardware traps or <cfenv> flags, which the optimiser
// is free to move around. Underflow and inexact results are not faults.
namespace core {

// a / b. x / 0 with x != 0 is a division by zero; 0 / 0 (and NaN / 0) is an invalid
// operation, as the x87 reports them.
inline Extended divide(Extended a, Extended b)
{
    if (b == 0) [[unlikely]]
        throw Fault(a == 0 || std::isnan(a) ? FaultKind::InvalidOperation
                                            : FaultKind::DivisionByZero);
    return a / b;
}

// Store into a double: round to nearest even; a finite value too large for a double
// is an overflow.
inline double toDouble(Extended x)
{
    const double d = static_cast<double>(x);
    if (std::isinf(d) && !std::isinf(x)) [[unlikely]]
        throw Fault(FaultKind::Overflow);
    return d;
}

// Convert to a 32-bit signed integer: round to nearest, halves to the even neighbour,
// on the extended value. NaN or a result outside the int32 range is an invalid operation.
//
// The rounding is done by adding and taking away 1.5·2^63 rather than by std::nearbyint,
// whose long double version saves and restores the whole FPU environment on every call
// (and the cast of a long double to int then switches the x87 rounding mode twice): the
// two cost more than all the rest of a Draw's mapping. For |x| < 2^62 the sum lies in
// [2^63, 2^64), where consecutive Extended values are 1 apart, so the addition rounds x
// to an integer in the default mode (nearest, ties to even, as nearbyint in that mode)
// and the subtraction is exact; 1.5·2^63 is even, so "even" means the same for both.
// Outside ±(2^31 + 1) the result cannot fit, so those values never reach the addition.
// The integer then leaves through a double, which holds it exactly.
inline std::int32_t roundToInt32(Extended x)
{
    constexpr Extended Shift = 0x1.8p63L;
    constexpr Extended Limit = 0x1p31L + 1;
    if (!(x > -Limit && x < Limit)) [[unlikely]] // also NaN
        throw Fault(FaultKind::InvalidOperation);
    const Extended r = (x + Shift) - Shift;
    if (!(r >= Extended(INT32_MIN) && r <= Extended(INT32_MAX))) [[unlikely]]
        throw Fault(FaultKind::InvalidOperation);
    return static_cast<std::int32_t>(static_cast<double>(r));
}

} // namespace core
