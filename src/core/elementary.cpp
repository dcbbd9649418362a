#include "elementary.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace core::elementary {
namespace {

Extended nan()
{
    return Extended(std::numeric_limits<double>::quiet_NaN());
}

Extended infinity()
{
    return Extended(std::numeric_limits<double>::infinity());
}

// x·2^k, in steps that keep every factor a normal Extended (exact unless the result
// leaves the range).
Extended scaled(Extended x, int k)
{
    constexpr int Step = 8000;
    while (k > Step) {
        x = x * Extended::fromSignificand(1, Step);
        k -= Step;
    }
    while (k < -Step) {
        x = x * Extended::fromSignificand(1, -Step);
        k += Step;
    }
    return x * Extended::fromSignificand(1, k);
}

// ⌊log2 |x]⌋ for a finite nonzero x, up to one too many where the double nearest x is the
// next power of two (the callers' ranges allow for it). The double's exponent, after
// exact scaling by 2^±1000 into its range.
int exponentOf(Extended x)
{
    int k = 0;
    const Extended big = Extended::fromSignificand(1, 1000);
    const Extended small = Extended::fromSignificand(1, -1000);
    Extended a = x < 0 ? -x : x;
    while (a >= big) {
        a = a * small;
        k += 1000;
    }
    while (a < small) {
        a = a * big;
        k -= 1000;
    }
    int e = 0;
    std::frexp(a.toNearestDouble(), &e); // a = m·2^e, m in [½, 1)
    return k + e - 1;
}

// ln 2 in two parts: the first with 32 bits, so that k·Ln2High is exact for |k| < 2^32.
const Extended Ln2High = Extended::fromSignificand(0xb17217f8, -32);
const Extended Ln2Low = -Extended::fromSignificand(0xb8c21950d87131a0, -98);
const Extended InverseLn2 = Extended::fromSignificand(0xb8aa3b295c17f0bc, -63);
// π/2 in three parts, the first two with 32 bits each.
const Extended HalfPi1 = Extended::fromSignificand(0xc90fdaa2, -31);
const Extended HalfPi2 = Extended::fromSignificand(0x85a308d3, -65);
const Extended HalfPi3 = Extended::fromSignificand(0x98cc51701b839a25, -132);
const Extended TwoOverPi = Extended::fromSignificand(0xa2f9836e4e44152a, -64);

// 1/n! for n = 0 … N − 1, each the one before divided by n.
template<std::size_t N>
std::array<Extended, N> inverseFactorials()
{
    std::array<Extended, N> c{};
    c[0] = Extended(1);
    for (std::size_t n = 1; n < N; ++n)
        c[n] = c[n - 1] / Extended(int(n));
    return c;
}

const std::array<Extended, 30> InverseFactorial = inverseFactorials<30>();

// Σ sign^j·c[first + step·j]·z^j for j = 0 … count − 1, by Horner's rule.
Extended series(Extended z, std::size_t first, std::size_t step, std::size_t count, bool alternating)
{
    Extended sum;
    for (std::size_t j = count; j-- > 0;) {
        const Extended c = InverseFactorial[first + step * j];
        sum = sum * z + (alternating && (j & 1) ? -c : c);
    }
    return sum;
}

// sin r and cos r for |r| ≤ π/4 (a little beyond, after rounding): Taylor series to
// r^25/25! and r^24/24!, whose first omitted terms are below 2^−80 of the result.
Extended sinReduced(Extended r)
{
    return r * series(r * r, 1, 2, 12, true);
}

Extended cosReduced(Extended r)
{
    return series(r * r, 0, 2, 13, true);
}

// The argument reduced by π/2: x = q·π/2 + r, |r| ≤ π/4, and q mod 4; false beyond 2^30.
bool reduce(Extended x, Extended &r, int &quadrant)
{
    const Extended Limit = Extended::fromSignificand(1, 30);
    if (!(x < Limit && x > -Limit))
        return false;
    const Extended q = (x * TwoOverPi).nearestInteger();
    r = ((x - q * HalfPi1) - q * HalfPi2) - q * HalfPi3;
    const long long n = static_cast<long long>(q.toNearestDouble());
    quadrant = int(((n % 4) + 4) % 4);
    return true;
}

} // namespace

Extended pi()
{
    return Extended::fromSignificand(0xc90fdaa22168c235, -62);
}

Extended e()
{
    return Extended::fromSignificand(0xadf85458a2bb4a9b, -62);
}

Extended abs(Extended x)
{
    return x < 0 ? -x : x;
}

// One Newton step from the double's correctly rounded square root of the reduced
// argument, which already holds 53 bits: the step's error is below 2^−100, and the
// result is that of the step's three rounded operations.
Extended sqrt(Extended x)
{
    if (x.isNaN() || x < 0)
        return nan();
    if (x == 0 || !x.isFinite())
        return x;
    int k = exponentOf(x);
    if (k % 2 != 0)
        --k; // an even power: x = m·2^k with m in [1, 4), or just below
    const Extended m = scaled(x, -k);
    const Extended y0(std::sqrt(m.toNearestDouble()));
    const Extended y = (y0 + m / y0) * Extended::fromSignificand(1, -1);
    return scaled(y, k / 2);
}

// exp x = 2^k·exp r, k = x/ln 2 rounded, r = x − k·ln 2 in two parts (|r| ≤ ln 2/2 +
// rounding), exp r by its Taylor series to r^19/19! (the first omitted term below 2^−80).
Extended exp(Extended x)
{
    if (x.isNaN())
        return x;
    if (x > Extended(11357))
        return infinity();
    if (x < Extended(-11400))
        return Extended();
    const Extended k = (x * InverseLn2).nearestInteger();
    const Extended r = (x - k * Ln2High) - k * Ln2Low;
    return scaled(series(r, 0, 1, 20, false), int(k.toNearestDouble()));
}

// log x = k·ln 2 + log m, x = m·2^k with m in [√½, √2]; log m = 2·atanh s = 2·(s + s³/3 +
// s⁵/5 + …), s = (m − 1)/(m + 1), |s| ≤ 0.172, to s^29/29.
Extended log(Extended x)
{
    if (x.isNaN() || x < 0)
        return nan();
    if (x == 0)
        return -infinity();
    if (!x.isFinite())
        return x;
    int k = exponentOf(x);
    Extended m = scaled(x, -k);
    const Extended Sqrt2 = Extended::fromSignificand(0xb504f333f9de6484, -63);
    if (m > Sqrt2) {
        m = m * Extended::fromSignificand(1, -1);
        ++k;
    }
    const Extended s = (m - Extended(1)) / (m + Extended(1));
    const Extended z = s * s;
    Extended sum;
    for (int j = 14; j >= 0; --j)
        sum = sum * z + Extended(1) / Extended(2 * j + 1);
    const Extended logm = Extended(2) * s * sum;
    const Extended kk(k);
    return kk * Ln2High + (kk * Ln2Low + logm);
}

Extended sin(Extended x)
{
    Extended r;
    int quadrant = 0;
    if (x.isNaN() || !reduce(x, r, quadrant))
        return nan();
    switch (quadrant) {
    case 0: return sinReduced(r);
    case 1: return cosReduced(r);
    case 2: return -sinReduced(r);
    default: return -cosReduced(r);
    }
}

Extended cos(Extended x)
{
    Extended r;
    int quadrant = 0;
    if (x.isNaN() || !reduce(x, r, quadrant))
        return nan();
    switch (quadrant) {
    case 0: return cosReduced(r);
    case 1: return -sinReduced(r);
    case 2: return -cosReduced(r);
    default: return sinReduced(r);
    }
}

// sin/cos on the same reduction: the quadrant's pair in its order.
Extended tan(Extended x)
{
    Extended r;
    int quadrant = 0;
    if (x.isNaN() || !reduce(x, r, quadrant))
        return nan();
    const Extended s = sinReduced(r);
    const Extended c = cosReduced(r);
    return quadrant % 2 == 0 ? s / c : -c / s;
}

Extended integerPower(Extended x, std::uint64_t n)
{
    Extended result(1);
    while (n != 0) {
        if (n & 1)
            result = result * x;
        n >>= 1;
        if (n != 0)
            x = x * x;
    }
    return result;
}

Extended power(Extended x, Extended y)
{
    if (x.isNaN() || y.isNaN())
        return nan();
    const Extended IntegralLimit = Extended::fromSignificand(1, 62);
    if (y < IntegralLimit && y > -IntegralLimit && y.nearestInteger() == y) {
        const double yd = y.toNearestDouble(); // exact: an integer below 2^62
        const Extended result = integerPower(x, static_cast<std::uint64_t>(yd < 0 ? -yd : yd));
        return yd < 0 ? Extended(1) / result : result;
    }
    if (x == 0)
        return y > 0 ? Extended() : infinity();
    if (x < 0)
        return nan();
    return exp(y * log(x));
}

} // namespace core::elementary
