#pragma once

#include <cstdint>

namespace plot {

// A colour triple. Written straight into a Raster its bytes go, in address order, blue,
// green, red.
struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colors {
inline constexpr Rgb Surface{255, 255, 255};
inline constexpr Rgb Axes{200, 0, 0};
inline constexpr Rgb Marker{0, 150, 0};
inline constexpr Rgb DefaultCurve{0, 0, 200};
} // namespace colors

} // namespace plot
