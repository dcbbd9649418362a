/*
 * Wraps the raster's pixel rows in a QImage that borrows them, stride included.
 */
#include "surfaceimage.h"

namespace qtplot {

QImage surfaceImage(const plot::Raster &surface)
{
    return QImage(surface.bits(), surface.width(), surface.height(), qsizetype(surface.bytesPerLine()),
                  QImage::Format_BGR888);
}

} // namespace qtplot
