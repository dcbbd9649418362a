#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

class QImage;

// Bakes the label font into the plot layer's glyph table (plot/labelglyphs.h), so that the
// plot layer draws Qt's label pixels without Qt. Needs a QGuiApplication.
namespace glyphbaker {

// The characters labels are made of: tick numbers, their minus sign, "*10" and the blanks.
inline constexpr char LabelCharacters[] = " *-0123456789";

// A label as Qt draws it with qtplot::labelFont(): the text's top-left corner at (x, y),
// on an opaque box in the brush colour as wide as the text's advance and as high as the
// font, one-colour glyphs in the font colour, the baseline at y + ascent. This is what
// the baked table reproduces, and what the tests compare it with.
void drawLabel(QImage &image, int x, int y, const QString &text, QColor brush, QColor font);

// The source of plot/bakedlabelglyphs.cpp: every label character's advance (in 1/64
// pixel, as Qt lays text out) and its bitmap as drawLabel draws it alone.
QByteArray bakedSource();

} // namespace glyphbaker
