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
        throw Fault(a == 0 || a.isNaN() ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return a / b;
}

// a / b by a prepared divisor: the same result and faults.
[[gnu::always_inline]] inline Extended divide(Extended a, const Divisor &b)
{
    if (b.value() == 0) [[unlikely]]
        throw Fault(a == 0 || a.isNaN() ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return a / b;
}

// Store into a double: round to nearest even; a finite value too large for a double
// is an overflow.
inline double toDouble(Extended x)
{
    const double d = x.toNearestDouble();
    if (std::isinf(d) && x.isFinite()) [[unlikely]]
        throw Fault(FaultKind::Overflow);
    return d;
}

// Convert to a 32-bit signed integer: round to nearest, halves to the even neighbour,
// on the extended value. NaN or a result outside the int32 range is an invalid operation.
// Outside ±(2^31 + 1) the result cannot fit, so those values never reach the rounding
// (which is only defined below 2^62). The integer then leaves through a double, which
// holds it exactly.
inline std::int32_t roundToInt32(Extended x)
{
    constexpr double Limit = 0x1p31 + 1;
    if (!(x > -Limit && x < Limit)) [[unlikely]] // also NaN
        throw Fault(FaultKind::InvalidOperation);
    const Extended r = x.nearestInteger();
    if (!(r >= INT32_MIN && r <= INT32_MAX)) [[unlikely]]
        throw Fault(FaultKind::InvalidOperation);
    return static_cast<std::int32_t>(r.toNearestDouble());
}

} // namespace core
