#pragma once

#include <QImage>
#include <QPointF>
#include <QtGlobal>

#include <vector>

namespace app {

// How the surface is shown on a screen whose device pixel ratio is s (QT_SCALE_FACTOR, or
// a high-DPI screen), and which surface pixel lies under the pointer there. One rule
// serves both, so a press always lands on the pixel the user sees under the pointer:
//
//   device pixel p (p = 0, 1, … from the window's edge) shows surface pixel
//   floor((p + ½) / s), the one its centre falls in (nearest neighbour).
//
// At s = 1 that is p itself; at an integer s each surface pixel is an s × s block, so the
// surface stays crisp. At s = 1.5 the surface pixels are alternately 2 and 1 device
// pixels wide (and high): still crisp, never blended, slightly uneven.
class SurfaceScaling
{
public:
    explicit SurfaceScaling(qreal ratio) : m_ratio(ratio) {}

    // The surface pixel shown at device pixel p (for p ≥ 0).
    int surfacePixel(int device) const;
    // The surface pixel under a pointer at logical position `at` (device pixels / s, as
    // the window reports it).
    QPoint pixelAt(QPointF at) const;
    // The surface drawn in device pixels by the rule above, its device pixel ratio set to
    // s, so that QPainter puts it on the window 1:1 in device pixels.
    QImage scaled(const QImage &surface) const;

private:
    qreal m_ratio;
};

} // namespace app
