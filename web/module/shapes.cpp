#include "shapes.h"

#include <optional>

namespace web {

using emscripten::val;

namespace {

// The surface as packed RGB rows, top row first.
std::vector<std::uint8_t> packedRgb(const plot::Raster &surface)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(surface.width()) * std::size_t(surface.height()) * 3);
    for (int row = 0; row < surface.height(); ++row) {
        for (int col = 0; col < surface.width(); ++col) {
            const plot::Rgb c = surface.pixel(col, row);
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    }
    return rgb;
}

// Groups of polylines, each line a Float64Array [x0, y0, x1, y1, ...] in continuous
// surface pixels, for the painters' loops (which index them as they would an array).
// Numbers, not text: a frame of Explore with every overlay has some 10,000 points, and
// writing them as JSON then parsing them took most of the frame. The numbers are copied
// out of the module's memory at once, into one array the lines are views of: a view of
// the module's memory itself would be detached by the next call that grows it.
std::vector<val> lineArrays(const std::vector<const std::vector<plot::Polyline> *> &groups)
{
    std::vector<double> xy;
    for (const std::vector<plot::Polyline> *lines : groups)
        for (const plot::Polyline &line : *lines)
            for (const plot::PixelPointF &p : line)
                xy.insert(xy.end(), {p.x, p.y});
    const val all = val::global("Float64Array").new_(val(emscripten::typed_memory_view(xy.size(), xy.data())));
    std::vector<val> arrays;
    std::size_t begin = 0;
    for (const std::vector<plot::Polyline> *lines : groups) {
        val group = val::array();
        for (const plot::Polyline &line : *lines) {
            const std::size_t end = begin + 2 * line.size();
            group.call<void>("push", all.call<val>("subarray", begin, end));
            begin = end;
        }
        arrays.push_back(group);
    }
    return arrays;
}

} // namespace

val rgbView(std::vector<std::uint8_t> &buffer, const plot::Raster &surface)
{
    buffer = packedRgb(surface);
    return val(emscripten::typed_memory_view(buffer.size(), buffer.data()));
}

ShapesValue shapesValue(const plot::OverlayShapes &shapes, const std::vector<plot::Polyline> &spline)
{
    std::vector<const std::vector<plot::Polyline> *> groups{&spline};
    for (const std::optional<plot::OverlayShape> &shape : shapes)
        if (shape)
            groups.push_back(&shape->lines);
    const std::vector<val> lines = lineArrays(groups);
    std::size_t group = 1;
    val rows = val::array();
    for (const std::optional<plot::OverlayShape> &shape : shapes) {
        if (shape) {
            val row = val::object();
            row.set("legend", shape->legend);
            row.set("lines", lines[group++]);
            rows.call<void>("push", row);
        } else {
            rows.call<void>("push", val::null());
        }
    }
    return {lines[0], rows};
}

plot::OverlayShapes sessionOverlayShapes(const model::Session &session, const plot::Overlays &which)
{
    const core::TCurve &P = session.Points();
    return plot::overlayShapes(session.Draw2D().viewport(), {P.begin(), P.begin() + session.PointCount()},
                               model::withFunction(which, session));
}

} // namespace web
