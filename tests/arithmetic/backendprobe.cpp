// The probe of one backend (see backendprobe.h), built once for each.
#include "backendprobe.h"
#include "referencedraw.h"

#include "../core/extendedtest.h"

#include "core/checked.h"
#include "core/fault.h"
#include "core/real48.h"
#include "core/spline.h"
#include "core/splinedraw.h"

#include <bit>
#include <cmath>
#include <limits>

namespace probe {
namespace {

using core::Extended;
using core::Real48;

// Inverse of fields(): bit 15 of signExponent is the sign and the low 15 bits the biased exponent,
// so 0xbfff splits into a set sign and exponent 0x3fff.
Extended widen(Bits80 b)
{
    return coretest::fromFields(b.signExponent >> 15, b.signExponent & 0x7fff, b.significand);
}

Bits80 fields(Extended x)
{
    const coretest::Fields f = coretest::fieldsOf(x);
    return {std::uint16_t((f.negative ? 0x8000 : 0) | f.biasedExponent), f.significand};
}

// Both operands are widened before the switch, even for operations that use only a, so b must
// always hold fields that fromFields accepts.
Result apply(Operation op, Bits80 a80, Bits80 b80)
{
    const Extended a = widen(a80), b = widen(b80);
    Result r;
    try {
        switch (op) {
        case Operation::Add: r.value = fields(a + b); break;
        case Operation::Subtract: r.value = fields(a - b); break;
        case Operation::Multiply: r.value = fields(a * b); break;
        case Operation::Divide: r.value = fields(a / b); break;
        case Operation::CheckedDivide: r.value = fields(core::divide(a, b)); break;
        case Operation::ToDouble: {
            // A NaN's sign and payload are left out, here as in fieldsOf: the program only
            // ever asks whether a value is NaN.
            const double d = core::toDouble(a);
            r.value.significand = std::bit_cast<std::uint64_t>(std::isnan(d) ? std::numeric_limits<double>::quiet_NaN() : d);
            break;
        }
        // Going through uint32 zero-extends a negative result: −1 is stored as 0x00000000ffffffff,
        // not as 64 set bits.
        case Operation::RoundToInt32: r.value.significand = std::uint32_t(core::roundToInt32(a)); break;
        case Operation::NarrowToReal48: r.value.significand = Real48(a).bits(); break;
        case Operation::DivideByDivisor: r.value = fields(a / core::Divisor(b)); break;
        case Operation::CheckedDivideByDivisor: r.value = fields(core::divide(a, core::Divisor(b))); break;
        // The shifts bind tighter than |, so 1 against 2 gives 1 + 2 = 3, equal values give 2 + 4
        // = 6, and a NaN operand gives 0.
        case Operation::Less: r.value.significand = (a < b) | (a <= b) << 1 | (a == b) << 2; break;
        }
    } catch (const core::Fault &f) {
        // A fault leaves its kind alone in the result, with value back at zero, so two backends
        // that raise the same fault compare equal.
        r = Result{};
        r.fault = int(f.kind());
    }
    return r;
}

// The program's Draw, as Session::drawSpline runs it, up to the pixels.
Drawn draw(const Points &points)
{
    Drawn out;
    const int n = int(points.size()) - 1;
    core::TCurve P{};
    for (int i = 0; i <= n; ++i)
        P[i] = {points[i].first, points[i].second, 0};
    // Declared outside the try block, so that the moments and samples reached before a fault can
    // still be read after it.
    core::NaturalSpline s;
    core::SplineDraw d;
    try {
        d.run(s, P, n);
    } catch (const core::Fault &f) {
        out.fault = int(f.kind());
    }
    for (int j = 0; j <= n; ++j)
        out.moments.push_back(s.SplineM[j].bits());
    // Stops at the samples completed, so Curve entries that a fault left unwritten are not
    // compared. Bit patterns, unlike ==, also tell −0.0 from 0.0.
    for (int k = 0; k < d.samplesComputed(); ++k) {
        out.sampleX.push_back(std::bit_cast<std::uint64_t>(d.Curve[k].x));
        out.sampleY.push_back(std::bit_cast<std::uint64_t>(d.Curve[k].y));
    }
    return out;
}

} // namespace

#if defined(SPLINEPAD_ARITHMETIC_MPFR)
const Backend &mpfrBackend()
{
    static const Backend backend{"mpfr", apply, draw, referenceDraw};
    return backend;
}
#elif defined(SPLINEPAD_ARITHMETIC_SOFT)
const Backend &softBackend()
{
    static const Backend backend{"soft", apply, draw, referenceDraw};
    return backend;
}
#else
// The x87 table is the default, built when neither arithmetic macro is defined; each build defines
// just one of the three functions.
const Backend &x87Backend()
{
    static const Backend backend{"x87", apply, draw, referenceDraw};
    return backend;
}
#endif

} // namespace probe
