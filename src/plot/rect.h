#pragma once

#include "point.h"

#include <algorithm>

namespace plot {

// A block of pixels: columns left … left + width − 1, rows top … top + height − 1. Empty
// when either extent is zero or negative.
struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(int x, int y) const
    {
        return left <= x && x - left < width && top <= y && y - top < height;
    }
    constexpr bool contains(Point p) const { return contains(p.x, p.y); }
    // The pixels both cover (empty when they share none).
    constexpr Rect intersected(const Rect &r) const
    {
        const int l = std::max(left, r.left);
        const int t = std::max(top, r.top);
        const int w = std::min(left + width, r.left + r.width) - l;
        const int h = std::min(top + height, r.top + r.height) - t;
        return w > 0 && h > 0 ? Rect{l, t, w, h} : Rect{};
    }

    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

} // namespace plot
