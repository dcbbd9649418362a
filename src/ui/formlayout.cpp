/*
 * Grows each control to its text, then pushes others right and down to keep the form's gaps. Sizes
 * are settled first, then lefts, then tops, because the downward pass asks which controls share
 * columns after the moves across. Each pass visits controls by their original coordinate, so
 * whatever pushes a control (given non-empty rectangles) already stands in its final place.
 */
#include "formlayout.h"

#include <algorithm>
#include <numeric>

namespace ui::form {
namespace {

// The last column inside the rectangle, not the first beyond it: left 6 and width 10 give 15.
int right(const Rect &r)
{
    return r.left + r.width - 1;
}

int bottom(const Rect &r)
{
    return r.top + r.height - 1;
}

bool overlap(int a0, int a1, int b0, int b1) // closed ranges
{
    return a0 <= b1 && b0 <= a1;
}

} // namespace

Grown grown(std::span<const Rect> places, std::span<const Size> needed, Size client)
{
    const std::size_t n = places.size();
    std::vector<Rect> now(places.begin(), places.end());
    for (std::size_t i = 0; i < n && i < needed.size(); ++i) {
        now[i].width = std::max(now[i].width, needed[i].width);
        now[i].height = std::max(now[i].height, needed[i].height);
    }
    const std::span<const Rect> was = places;
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return was[a].left < was[b].left; });
    // A control at 16, right of one that ended at 9 and now ends at 13, moves to 13 + 16 - 9 = 20;
    // the largest such demand wins.
    for (const std::size_t c : order)
        for (std::size_t p = 0; p < n; ++p)
            if (right(was[p]) < was[c].left && overlap(was[p].top, bottom(was[p]), was[c].top, bottom(was[c])))
                now[c].left = std::max(now[c].left, right(now[p]) + was[c].left - right(was[p]));
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return was[a].top < was[b].top; });
    for (const std::size_t c : order)
        for (std::size_t p = 0; p < n; ++p)
            if (bottom(was[p]) < was[c].top && overlap(now[p].left, right(now[p]), now[c].left, right(now[c])))
                now[c].top = std::max(now[c].top, bottom(now[p]) + was[c].top - bottom(was[p]));
    // The client grows by as much as the furthest edge moved: 89 to 97 widens 100 to 108.
    int wasRight = 0, wasBottom = 0, farRight = 0, farBottom = 0;
    for (std::size_t i = 0; i < n; ++i) {
        wasRight = std::max(wasRight, right(was[i]));
        wasBottom = std::max(wasBottom, bottom(was[i]));
        farRight = std::max(farRight, right(now[i]));
        farBottom = std::max(farBottom, bottom(now[i]));
    }
    return {now, {std::max(client.width, client.width + farRight - wasRight),
                  std::max(client.height, client.height + farBottom - wasBottom)}};
}

} // namespace ui::form
