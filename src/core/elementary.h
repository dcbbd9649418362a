#pragma once

#include "extended.h"

#include <cstdint>

// The elementary functions of a typed function f(x), in Extended, from + − × ÷ and
// comparisons alone: so every arithmetic backend (x87, soft, MPFR) gives the same bits,
// where the x87's std::sinl, a soft library's and MPFR's correctly rounded mpfr_sin would
// differ in the last bits. Each is within a few units in the last place of Extended
// (2^−63 relative) over the arguments a function on the surface meets; the spline errors
// they are compared with are above 10^−12.
//
// An argument where the function is undefined gives NaN (log or sqrt of a negative
// number), a pole ±∞ (log 0); a result beyond the range gives ±∞ or 0, as the
// arithmetic's own operations do. sin, cos and tan reduce their argument by π/2 in three
// parts (Cody and Waite), exact to about 2^−96 relative for |x| up to 2^30; beyond it
// they give NaN rather than digits that no longer depend on x.
namespace core::elementary {

Extended pi();
Extended e();

Extended sqrt(Extended x);
Extended exp(Extended x);
Extended log(Extended x);
Extended sin(Extended x);
Extended cos(Extended x);
Extended tan(Extended x);
Extended abs(Extended x);
// x^n by repeated squaring (x^0 = 1).
Extended integerPower(Extended x, std::uint64_t n);
// x^y: repeated squaring for an integral y (any sign of x), exp(y·log x) for x > 0
// otherwise; 0^y is 0 for y > 0, 1 for y = 0 and ∞ for y < 0; a negative x with a y
// that is not an integer is NaN.
Extended power(Extended x, Extended y);

} // namespace core::elementary
