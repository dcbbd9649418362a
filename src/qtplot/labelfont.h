#pragma once

#include <QFont>

namespace qtplot {

// The label font as Qt draws it: DejaVu Sans, 11 pixels to the em, regular, without
// antialiasing or hinting, loaded from the program's own resources so that the labels
// come out the same on every machine. The plot layer draws its labels from glyphs baked
// from this font (plot/labelglyphs.h); the overlay legend draws with it directly.
// Needs a QGuiApplication.
const QFont &labelFont();

} // namespace qtplot
