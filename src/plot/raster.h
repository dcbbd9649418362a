#pragma once

#include "point.h"
#include "rect.h"
#include "rgb.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plot {

// A 24-bit bitmap: width × height pixels of three bytes each, blue, green, red in address
// order, row 0 at the top, each row starting bytesPerLine() bytes after the one above it.
// The rows are padded to a multiple of four bytes, the layout of QImage::Format_BGR888,
// so that the edges can show a raster through a QImage over the same bytes. A new raster
// is black; the padding stays zero, so two rasters with the same pixels compare equal.
class Raster
{
public:
    Raster() = default;
    Raster(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::ptrdiff_t bytesPerLine() const { return m_stride; }
    Rect rect() const { return {0, 0, m_width, m_height}; }
    bool contains(int x, int y) const { return rect().contains(x, y); }
    bool contains(Point p) const { return rect().contains(p); }

    std::uint8_t *bits() { return m_bytes.data(); }
    const std::uint8_t *bits() const { return m_bytes.data(); }
    std::uint8_t *scanLine(int row) { return m_bytes.data() + row * m_stride; }
    const std::uint8_t *scanLine(int row) const { return m_bytes.data() + row * m_stride; }

    // The colour of pixel (x, y), which must lie on the raster.
    Rgb pixel(int x, int y) const
    {
        const std::uint8_t *p = scanLine(y) + 3 * x;
        return {p[2], p[1], p[0]};
    }

    friend bool operator==(const Raster &, const Raster &) = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::ptrdiff_t m_stride = 0;
    std::vector<std::uint8_t> m_bytes;
};

// Direct writes into a raster. Nothing here repaints a window.

// Sets pixel x of a row whose address is already looked up.
inline void setPixel(std::uint8_t *row, int x, Rgb c)
{
    std::uint8_t *p = row + 3 * x;
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
}

// The integer line from P1 to P2, both end pixels included. A segment with either end
// outside the surface is dropped whole: there is no clipping. Lines run left to right
// (the ends are exchanged when P2 lies left of P1); vertical lines keep their direction.
// Axis-parallel and 45° lines are set directly; the others by a midpoint loop whose minor
// coordinate advances only when the decision value is strictly positive. Every case ends
// exactly on P2 and sets one pixel per step of the major axis.
void PixelLine(Raster &surface, Point P1, Point P2, Rgb c);

} // namespace plot
