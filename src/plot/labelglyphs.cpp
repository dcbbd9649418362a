/*
 * Finds glyphs by a linear scan and measures labels from their advances; characters without a
 * glyph add no width.
 */
#include "labelglyphs.h"

namespace plot {

const LabelGlyph *LabelGlyphs::find(char c) const
{
    for (const LabelGlyph &g : glyphs)
        if (g.character == c)
            return &g;
    return nullptr;
}

int LabelGlyphs::width(std::string_view text) const
{
    int advance = 0;
    for (char c : text)
        if (const LabelGlyph *g = find(c))
            advance += g->advance;
    // Adding 32, half of 64, does the rounding: an advance of 480 gives 512 / 64 = 8.
    return (advance + 32) / 64;
}

} // namespace plot
