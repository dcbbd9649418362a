#pragma once

#include "point.h"
#include "raster.h"
#include "rect.h"
#include "rgb.h"

#include <string_view>

namespace plot {

// Drawing through pen, brush and font on a Raster, with the semantics the plot relies on:
//  - LineTo draws from the pen position to the point, one pixel wide and solid, without
//    the final pixel, clipped to the surface; the pen then stands on the point;
//  - Rectangle fills [x1, x2) × [y1, y2) with the brush and outlines it with the pen;
//  - TextOut puts the text's top-left corner at the point, on an opaque box in the brush
//    colour as wide as the text's advance and as high as the font, glyphs in the font
//    colour.
// The font is the baked label font (labelglyphs.h): the pixels Qt draws for DejaVu Sans,
// 11 pixels to the em, without antialiasing, the same on every machine and without Qt.
// Text is made of the label characters only (digits, '-', '*', space); any other is a
// programmer's mistake, asserted, and left out (no ink, no advance) in a release build.
class Canvas
{
public:
    explicit Canvas(Raster &surface) : m_surface(surface) {}

    Rgb penColor = {};
    Rgb brushColor = {255, 255, 255};
    Rgb fontColor = {};

    void MoveTo(int x, int y) { m_pen = Point{x, y}; }
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, std::string_view text);

    Point penPosition() const { return m_pen; }

    // The box that TextOut(x, y, text) covers.
    static Rect textBox(int x, int y, std::string_view text);

private:
    Raster &m_surface;
    Point m_pen;
};

} // namespace plot
