#pragma once

#include "plot/plotimage.h"

#include <QList>
#include <QPoint>

#include <algorithm>

// A white 500 × 500 surface with the program's default world window, and ways to read it.
struct SurfaceFixture
{
    plot::PlotImage image;

    SurfaceFixture()
    {
        image.SetupImage(500, 500);
        image.FillImage(255, 255, 255);
        image.SetWindow(-5, 5, -6, 6);
    }

    plot::Rgb pixel(int col, int row) const
    {
        const uchar *p = image.surface().constScanLine(row) + 3 * col;
        return {p[2], p[1], p[0]};
    }

    // Every pixel that is no longer white, in row-major order.
    QList<QPoint> painted() const
    {
        QList<QPoint> out;
        for (int row = 0; row < image.height(); ++row)
            for (int col = 0; col < image.width(); ++col)
                if (pixel(col, row) != plot::colors::Surface)
                    out.append(QPoint(col, row));
        return out;
    }

    static QList<QPoint> sorted(QList<QPoint> points)
    {
        std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        return points;
    }
};
