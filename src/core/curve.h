#pragma once

#include <array>

namespace core {

// A point of the plane in world coordinates; z is carried along but never used.
struct TPoint3D
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The fixed buffer of the point list and of a sampled curve: entries 0 … 800.
inline constexpr int CurveCapacity = 801;
using TCurve = std::array<TPoint3D, CurveCapacity>;

} // namespace core
