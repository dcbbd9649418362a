#pragma once

#include "plot/raster.h"

#include <QImage>

namespace qtplot {

// A read-only QImage (Format_BGR888) over the raster's own bytes, for painting or
// encoding it without a copy. It is valid while the raster lives and keeps its size;
// QImage copies the bytes first if anyone paints on it.
QImage surfaceImage(const plot::Raster &surface);

} // namespace qtplot
