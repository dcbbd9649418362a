#pragma once

#include "expression.h"
#include "extended.h"

#include <cstdint>
#include <vector>

namespace core {

// The nodes at which a typed function is sampled to set the points.
enum class NodeSpacing : std::uint8_t {
    Equal, // x_k = A + k·(B − A)/(n − 1), k = 0 … n − 1: both ends included
    Chebyshev, // x_k = (A + B)/2 − (B − A)/2·cos((2k + 1)·π/(2n)): the zeros of T_n on
               // [A, B], ascending, which keep the interpolating polynomial's error from
               // growing at the ends as equal spacing's does (Runge's phenomenon)
};

// The n nodes in ascending x, in Extended (the last equal node is B itself).
std::vector<Extended> functionNodes(Extended a, Extended b, int n, NodeSpacing spacing);

} // namespace core
