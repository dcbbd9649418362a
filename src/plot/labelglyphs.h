#pragma once

#include <span>
#include <string_view>

namespace plot {

// One character of the axis labels as the label font draws it: DejaVu Sans, 11 pixels to
// the em, one colour, unhinted, no kerning. Each glyph is a fixed bitmap; a label is its
// characters' bitmaps side by side, each placed at the pixel floor(a / 64) to the right of
// the label's left edge, where a is the sum of the advances before it in 1/64 pixel. The
// label's box is round(sum of all advances / 64) wide and the font's height high.
struct LabelGlyph
{
    char character = 0;
    int advance = 0; // in 1/64 pixel
    // The ink's top-left corner relative to the glyph's pen pixel on the box's top row.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // width × height characters, row by row from the top: '#' ink, '.' none.
    const char *ink = "";
};

// The whole label font: the thirteen characters labels are made of (0–9, '-', '*' and the
// space), baked from Qt's rendering by splinepad-bake-label-glyphs into
// bakedlabelglyphs.cpp, which is generated and committed so that no build needs Qt.
struct LabelGlyphs
{
    int height = 0; // the box height of every label, in pixels
    std::span<const LabelGlyph> glyphs;

    // The glyph of c, or nullptr when c is not one of the label characters.
    const LabelGlyph *find(char c) const;
    // The label's box width in pixels: the sum of the advances, rounded half up.
    int width(std::string_view text) const;
};

extern const LabelGlyphs BakedLabelGlyphs;

} // namespace plot
