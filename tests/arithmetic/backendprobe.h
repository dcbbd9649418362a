#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// What the comparison of the arithmetic backends asks of each: one table of entry points
// in backend-neutral terms (80-bit fields, bit patterns), built from backendprobe.cpp
// once per backend. The configured core's is linked into the test; each other core's
// comes from a shared module whose own symbols are hidden (splinepad_backend_module), so
// the cores never meet.
namespace probe {

// An 80-bit value by its fields: the sign and 15-bit biased exponent, and the 64-bit
// significand with its explicit leading bit.
struct Bits80
{
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    friend bool operator==(const Bits80 &, const Bits80 &) = default;
};

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide, // unchecked: x / 0 gives infinity or NaN
    CheckedDivide, // core::divide
    ToDouble, // core::toDouble of a (b unused)
    RoundToInt32, // core::roundToInt32 of a
    NarrowToReal48, // Real48(a).bits()
    Less, // a < b, a <= b, a == b as bits 0, 1, 2
    DivideByDivisor, // a / core::Divisor(b), unchecked
    CheckedDivideByDivisor, // core::divide(a, core::Divisor(b))
};

// The result of one operation: an 80-bit value, or the bits of a double, an int32, a
// Real48 or the comparisons in value.significand; fault is the FaultKind raised, or −1.
struct Result
{
    Bits80 value;
    int fault = -1;
    friend bool operator==(const Result &, const Result &) = default;
};

using Points = std::vector<std::pair<double, double>>;

// A Draw of the points on the node arrays of a fresh NaturalSpline: the moments M_0 … M_n
// (Real48 bits), the samples completed (double bits of x and y) and the fault that
// stopped it, or −1.
struct Drawn
{
    std::vector<std::uint64_t> moments;
    std::vector<std::uint64_t> sampleX;
    std::vector<std::uint64_t> sampleY;
    int fault = -1;
    friend bool operator==(const Drawn &, const Drawn &) = default;
};

struct Backend
{
    const char *name;
    Result (*apply)(Operation op, Bits80 a, Bits80 b);
    Drawn (*draw)(const Points &points); // the program's Draw (core::SplineDraw)
    Drawn (*referenceDraw)(const Points &points); // referencedraw.h
};

#define SPLINEPAD_PROBE_EXPORT __attribute__((visibility("default")))
SPLINEPAD_PROBE_EXPORT const Backend &x87Backend();
SPLINEPAD_PROBE_EXPORT const Backend &softBackend();
SPLINEPAD_PROBE_EXPORT const Backend &mpfrBackend();

} // namespace probe
