#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace plot {

// Which comparison curves to draw over the surface (qtplot::OverlayPainter paints them).
struct Overlays
{
    bool exact = false; // the exact natural spline: direct solve, double precision
    bool polynomial = false; // the interpolating polynomial through all the points
    bool linear = false; // the broken line through the points

    bool any() const { return exact || polynomial || linear; }
    friend bool operator==(const Overlays &, const Overlays &) = default;

    // The names "exact", "polynomial", "linear", as the renderer's --overlays takes them.
    static std::array<std::string_view, 3> names();
    // A comma-separated list of those names (each at most once, any order); nullopt for
    // an unknown or repeated name or an empty list.
    static std::optional<Overlays> parse(std::string_view list);
};

} // namespace plot
