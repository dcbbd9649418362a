/*
 * Allocates zeroed bitmap rows and sets the pixels of integer lines in them. PixelLine tests both
 * ends once, up front, so its loops write through row addresses without further bounds checks. It
 * then orders the ends left to right, which leaves the sign and size of dy to choose among the
 * loops.
 */
#include "raster.h"

#include <cassert>
#include <utility>

namespace plot {

// The row length is rounded up to four bytes: width 5 needs 15 bytes and gets (15 + 3) / 4 * 4 =
// 16.
Raster::Raster(int width, int height)
    : m_width(width), m_height(height), m_stride((std::ptrdiff_t(width) * 3 + 3) / 4 * 4)
{
    assert(width >= 0 && height >= 0);
    m_bytes.assign(std::size_t(m_stride) * std::size_t(height), 0);
}

void PixelLine(Raster &surface, Point P1, Point P2, Rgb c)
{
    const int W = surface.width();
    const int H = surface.height();
    if (P1.x < 0 || P1.x >= W || P2.x < 0 || P2.x >= W
        || P1.y < 0 || P1.y >= H || P2.y < 0 || P2.y >= H)
        return;

    // The coordinates now lie within the surface, so none of the differences overflows.
    int dx = P2.x - P1.x;
    // Exchanging the ends makes dx non-negative, so x only ever grows, and a line sets the same
    // pixels whichever end is given first.
    if (dx < 0) {
        std::swap(P1, P2);
        dx = -dx;
    }
    const int dy = P2.y - P1.y;
    int x = P1.x;
    int y = P1.y;
    const int x2 = P2.x;
    const int y2 = P2.y;

    std::uint8_t *const bits = surface.bits();
    const std::ptrdiff_t stride = surface.bytesPerLine();
    auto rowAt = [bits, stride](int r) { return bits + r * stride; };

    std::uint8_t *row = rowAt(y);
    setPixel(row, x, c);
    if (dx == 0 && dy == 0)
        return;

    if (dx == 0 && dy > 0) { // vertical down
        while (y < y2)
            setPixel(rowAt(++y), x, c);
    } else if (dx == 0) { // vertical up
        while (y > y2)
            setPixel(rowAt(--y), x, c);
    } else if (dy == 0) { // horizontal
        while (x < x2)
            setPixel(row, ++x, c);
    } else if (dx == dy) { // diagonal down
        while (x < x2)
            setPixel(rowAt(++y), ++x, c);
    } else if (dx == -dy) { // diagonal up
        while (x < x2)
            setPixel(rowAt(--y), ++x, c);
    } else if (dy > 0 && dx < dy) { // steep down: step y, x follows
        const int a = dy;
        // The sign of e tells whether the true line has passed the midpoint between the two
        // candidate pixels; doubling keeps it an integer. On a tie (e == 0) the minor coordinate
        // stays.
        int e = 2 * dx - a;
        while (y < y2) {
            ++y;
            if (e > 0) {
                ++x;
                e += 2 * (dx - a);
            } else {
                e += 2 * dx;
            }
            setPixel(rowAt(y), x, c);
        }
    } else if (dy > 0) { // shallow down: step x, y follows
        const int a = dy;
        // From (0, 0) to (5, 2) e starts at 4 − 5 = −1 and runs 3, −3, 1, −5, −1, setting (1, 0),
        // (2, 1), (3, 1), (4, 2), (5, 2).
        int e = 2 * a - dx;
        while (x < x2) {
            ++x;
            if (e > 0) {
                ++y;
                row = rowAt(y);
                e += 2 * (a - dx);
            } else {
                e += 2 * a;
            }
            setPixel(row, x, c);
        }
    } else if (dx < -dy) { // steep up
        const int a = -dy;
        int e = 2 * dx - a;
        while (y > y2) {
            --y;
            if (e > 0) {
                ++x;
                e += 2 * (dx - a);
            } else {
                e += 2 * dx;
            }
            setPixel(rowAt(y), x, c);
        }
    } else { // shallow up
        const int a = -dy;
        int e = 2 * a - dx;
        while (x < x2) {
            ++x;
            if (e > 0) {
                --y;
                row = rowAt(y);
                e += 2 * (a - dx);
            } else {
                e += 2 * a;
            }
            setPixel(row, x, c);
        }
    }
}

} // namespace plot
