#include "surfacescaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace app {

int SurfaceScaling::surfacePixel(int device) const
{
    return int(std::floor((device + 0.5) / m_ratio));
}

// The device pixel is the one at·s falls in. A platform reports device pixel p as p / s,
// which at·s gives back only to within a few units of the last place (601 / 1.5 · 1.5 may
// come out just below 601): the tolerance, far below any real fraction of a device pixel
// a platform reports (1/256 at the finest), absorbs that.
QPoint SurfaceScaling::pixelAt(QPointF at) const
{
    constexpr double Tolerance = 1e-9;
    const auto device = [this](qreal logical) { return int(std::floor(logical * m_ratio + Tolerance)); };
    return {surfacePixel(device(at.x())), surfacePixel(device(at.y()))};
}

QImage SurfaceScaling::scaled(const QImage &surface) const
{
    const int width = int(std::ceil(surface.width() * m_ratio));
    const int height = int(std::ceil(surface.height() * m_ratio));
    const int bytesPerPixel = surface.depth() / 8;
    std::vector<int> column(width);
    for (int p = 0; p < width; ++p)
        column[p] = std::min(surfacePixel(p), surface.width() - 1);

    QImage shown(width, height, surface.format());
    for (int q = 0; q < height; ++q) {
        const uchar *from = surface.constScanLine(std::min(surfacePixel(q), surface.height() - 1));
        uchar *to = shown.scanLine(q);
        for (int p = 0; p < width; ++p)
            std::memcpy(to + p * bytesPerPixel, from + column[p] * bytesPerPixel, bytesPerPixel);
    }
    shown.setDevicePixelRatio(m_ratio);
    return shown;
}

} // namespace app
