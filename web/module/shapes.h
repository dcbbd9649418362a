// What both sessions hand to JavaScript from the plot: the surface's bytes and the
// overlays' and curves' lines, in continuous surface pixels.

#pragma once

#include "model/session.h"
#include "plot/overlays.h"
#include "plot/raster.h"

#include <emscripten/val.h>

#include <cstdint>
#include <vector>

namespace web {

// The surface's packed RGB bytes (rows top first: what a PNG or a canvas takes), kept in
// buffer, as a view of the module's memory: valid until the next call into the module.
emscripten::val rgbView(std::vector<std::uint8_t> &buffer, const plot::Raster &surface);

// Overlay shapes as the painters take them: by row of the overlay table, null or
// { legend, lines }; and the lines of a spline drawn under them (Explore's), all copied
// out of the module's memory together.
struct ShapesValue
{
    emscripten::val spline;
    emscripten::val overlays;
};
ShapesValue shapesValue(const plot::OverlayShapes &shapes, const std::vector<plot::Polyline> &spline = {});

// The overlays for the points the session has set (the first PointCount of its
// points), in continuous surface pixels.
plot::OverlayShapes sessionOverlayShapes(const model::Session &session, const plot::Overlays &which);

} // namespace web
