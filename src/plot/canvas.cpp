#include "canvas.h"

#include "labelglyphs.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace plot {

void Canvas::LineTo(int x, int y)
{
    // Bresenham from the pen to (x, y), the final pixel left out; pixels off the surface
    // are skipped one by one.
    const Rect bounds = m_surface.rect();
    long long cx = m_pen.x, cy = m_pen.y;
    const long long dx = std::llabs(x - cx), dy = -std::llabs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    long long err = dx + dy;
    while (cx != x || cy != y) {
        if (bounds.contains(int(cx), int(cy)))
            setPixel(m_surface.scanLine(int(cy)), int(cx), penColor);
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    m_pen = Point{x, y};
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // A reversed pair of corners stands for the same rectangle.
    const Rect area = Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)}
                          .intersected(m_surface.rect());
    if (area.isEmpty())
        return;
    // Two patterns of the visible part of a row, one for the outline's top and bottom
    // rows and one for the rows between (outline at the two ends, brush inside), copied
    // row by row.
    const int first = area.left;
    const int count = area.width;
    std::vector<std::uint8_t> edge(3 * std::size_t(count));
    std::vector<std::uint8_t> inside(3 * std::size_t(count));
    for (int x = first; x < first + count; ++x) {
        setPixel(edge.data(), x - first, penColor);
        setPixel(inside.data(), x - first, x == x1 || x == x2 - 1 ? penColor : brushColor);
    }
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::vector<std::uint8_t> &pattern = y == y1 || y == y2 - 1 ? edge : inside;
        std::memcpy(m_surface.scanLine(y) + 3 * first, pattern.data(), pattern.size());
    }
}

Rect Canvas::textBox(int x, int y, std::string_view text)
{
    return {x, y, BakedLabelGlyphs.width(text), BakedLabelGlyphs.height};
}

// Each glyph's bitmap at the whole pixel its running advance falls in, as Qt places
// one-colour glyphs; pixels off the surface are left out.
void Canvas::TextOut(int x, int y, std::string_view text)
{
    const Rect box = textBox(x, y, text).intersected(m_surface.rect());
    for (int row = box.top; row < box.top + box.height; ++row)
        for (int col = box.left; col < box.left + box.width; ++col)
            setPixel(m_surface.scanLine(row), col, brushColor);
    int advance = 0; // in 1/64 pixel
    for (const char c : text) {
        const LabelGlyph *glyph = BakedLabelGlyphs.find(c);
        assert(glyph && "a label character");
        if (!glyph)
            continue;
        const int left = x + advance / 64 + glyph->left;
        const int top = y + glyph->top;
        for (int r = 0; r < glyph->height; ++r) {
            for (int k = 0; k < glyph->width; ++k) {
                if (glyph->ink[r * glyph->width + k] == '#' && m_surface.contains(left + k, top + r))
                    setPixel(m_surface.scanLine(top + r), left + k, fontColor);
            }
        }
        advance += glyph->advance;
    }
}

} // namespace plot
