#pragma once

#include "viewport.h"

#include "core/curve.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

namespace plot {

// Which comparison curves to draw over the surface.
struct Overlays
{
    bool exact = false; // the exact natural spline: direct solve, double precision
    bool polynomial = false; // the interpolating polynomial through all the points
    bool linear = false; // the broken line through the points

    bool any() const { return exact || polynomial || linear; }
    friend bool operator==(const Overlays &, const Overlays &) = default;

    // The names "exact", "polynomial", "linear", as the renderer's --overlays takes them.
    static QStringList names();
    // A comma-separated list of those names (each at most once, any order); nullopt for
    // an unknown or repeated name or an empty list.
    static std::optional<Overlays> parse(const QString &list);
};

// Paints comparison curves through the points over a surface shown at the painter's
// origin, 1:1 (pixel (column, row) of the surface covers [column, column + 1) ×
// [row, row + 1) of the painter): each curve in its own colour and dash pattern, clipped
// to the surface, and a legend in the top-left corner naming those drawn. It paints on
// whatever the painter paints on (the drawing window, an image); it never touches the
// surface itself. Curves follow the points in the order they were set, as Draw takes
// them; where a curve does not exist (points sharing x) the legend says so.
class OverlayPainter
{
public:
    static void paint(QPainter &painter, const Viewport &view, QSize surface,
                      const std::vector<core::TPoint3D> &points, Overlays which);
};

} // namespace plot
