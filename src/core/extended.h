#pragma once

#include <limits>

namespace core {

// The arithmetic type of every formula: x87 80-bit extended precision, a 64-bit
// significand and a 15-bit exponent. Doubles and Real48 values widen into it exactly.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "splinepad needs long double to be the x87 80-bit extended format");
static_assert(std::numeric_limits<Extended>::is_iec559, "extended arithmetic must be IEEE");

} // namespace core
