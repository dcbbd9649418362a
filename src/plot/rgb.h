#pragma once

#include <cstdint>

namespace plot {

// A colour triple. On the canvas it is packed as red + 256·green + 65536·blue; written
// straight into the surface its bytes go, in address order, blue, green, red.
struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr std::uint32_t packed() const { return r + 256u * g + 65536u * b; }
    static constexpr Rgb fromPacked(std::uint32_t v)
    {
        return {std::uint8_t(v & 0xff), std::uint8_t((v >> 8) & 0xff), std::uint8_t((v >> 16) & 0xff)};
    }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colors {
inline constexpr Rgb Surface{255, 255, 255};
inline constexpr Rgb Axes{200, 0, 0};
inline constexpr Rgb Marker{0, 150, 0};
inline constexpr Rgb DefaultCurve{0, 0, 200};
} // namespace colors

} // namespace plot
