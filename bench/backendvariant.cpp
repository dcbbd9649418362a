// The table of backendvariant.h for the core this file is built with.
#include "backendvariant.h"

#include "benchpoints.h"

#include "core/extended.h"
#include "model/session.h"

#include <bit>
#include <cstdint>
#include <string>

namespace bench {
namespace {

using core::Extended;

DrawBench *makeDrawBench(int N, const char **message);
void destroy(DrawBench *b);
bool draw(DrawBench *b);
void solveMoments(DrawBench *b);
double firstMoment(const DrawBench *b);
double operations(Operation op);

} // namespace

// Complete only here, so code that goes through the table handles it by pointer. The spline is a
// separate member, so solving its moments again leaves the session as the last Draw left it.
class DrawBench
{
public:
    model::Session session;
    core::NaturalSpline spline;
    int N = 0;
};

namespace {

// The caller owns the result and must pass it to destroy. *message is written only on failure,
// when nullptr is returned.
DrawBench *makeDrawBench(int N, const char **message)
{
    auto *b = new DrawBench;
    b->N = N;
    bench::clickPoints(b->session, N);
    if (const model::Outcome o = b->session.Cubic_Spline()) {
        // Static, because the caller reads the text after the session is deleted; the next failure
        // overwrites it.
        static std::string text;
        text = o->english();
        *message = text.c_str();
        delete b;
        return nullptr;
    }
    b->spline = b->session.spline();
    return b;
}

void destroy(DrawBench *b)
{
    delete b;
}

bool draw(DrawBench *b)
{
    return !b->session.Cubic_Spline();
}

void solveMoments(DrawBench *b)
{
    // The argument is the last node's index: 51 points give 50.
    b->spline.SolveMoments(b->N - 1);
}

double firstMoment(const DrawBench *b)
{
    // Index 1 is the first interior node; a natural spline's moment at index 0 is zero whatever
    // the sweeps do.
    return b->spline.SplineM[1].toDouble();
}

// Running values from 1, changed by operands of both signs in [1/2, 2) with scrambled
// 53-bit significands: after the first pass every significand is full, and the values
// stay far from overflow and the subnormals over the 64 passes.
double operations(Operation op)
{
    constexpr int Lanes = 64;
    Extended x[Lanes], y[Lanes];
    for (int i = 0; i < Lanes; ++i) {
        const std::uint64_t scrambled = std::uint64_t(i + 1) * 0x9e37'79b9'7f4a'7c15;
        const std::uint64_t sign = std::uint64_t(i % 2) << 63;
        // Biased exponent 1022 gives [1/2, 1) and 1023 gives [1, 2). Lanes 0 to 3 get +1022,
        // −1022, +1023, −1023, and the pattern repeats.
        const std::uint64_t exponent = std::uint64_t(1022 + (i / 2) % 2) << 52;
        x[i] = Extended(1);
        y[i] = Extended(std::bit_cast<double>(sign | exponent | (scrambled >> 12)));
    }
    // 4096 / 64 = 64 passes. Each lane depends only on its own previous result, and the switch
    // runs once per 64 operations.
    for (int pass = 0; pass < OperationsPerCall / Lanes; ++pass) {
        switch (op) {
        case Operation::Add: for (int i = 0; i < Lanes; ++i) x[i] = x[i] + y[i]; break;
        case Operation::Subtract: for (int i = 0; i < Lanes; ++i) x[i] = x[i] - y[i]; break;
        case Operation::Multiply: for (int i = 0; i < Lanes; ++i) x[i] = x[i] * y[i]; break;
        case Operation::Divide: for (int i = 0; i < Lanes; ++i) x[i] = x[i] / y[i]; break;
        }
    }
    double sum = 0;
    for (int i = 0; i < Lanes; ++i)
        sum += x[i].toNearestDouble();
    return sum;
}

} // namespace

#if defined(SPLINEPAD_ARITHMETIC_MPFR)
const Variant &mpfrVariant()
{
    // The initialisers follow Variant's field order; destroy and solveMoments have the same type,
    // so swapping them would still compile.
    static const Variant variant{"mpfr", makeDrawBench, destroy, draw, solveMoments, firstMoment, operations};
    return variant;
}
#elif defined(SPLINEPAD_ARITHMETIC_SOFT)
const Variant &softVariant()
{
    static const Variant variant{"soft", makeDrawBench, destroy, draw, solveMoments, firstMoment, operations};
    return variant;
}
#else
const Variant &x87Variant()
{
    static const Variant variant{"x87", makeDrawBench, destroy, draw, solveMoments, firstMoment, operations};
    return variant;
}
#endif

} // namespace bench
