#pragma once

#include "command.h"
#include "session.h"

#include "core/curve.h"
#include "plot/overlays.h"
#include "plot/viewport.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace model {

// The Explore panel's point list: the session's points, some of them moved, and what a
// frame draws for them. It never touches the session; Apply turns it into the commands
// of a script that the command log opens (applyCommands).
//
// A handle moves from surface pixel to surface pixel, and a moved point is what a click
// on its pixel would record: (ToWorldX(column), ToWorldY(row)) of the session's world
// window. Applied as `point X Y`, such a point (its shortest digits read back to the
// same double) maps back to the same pixel, so Apply draws the same crosses and curve as
// clicking the moved points would. Points not moved keep their coordinates to the bit,
// typed ones included. Columns and rows stay on the surface, 0 … SurfaceSize − 1.
//
// The live curves are those of the points in order of x, as Apply sets them, but for the
// overlays through points in any order (plot::Overlay::inOrderSet), which follow the
// handles in the session's order; the handles keep their numbers (the session's order)
// while they move past one another.
class Exploration
{
public:
    // A surface pixel; row 0 is the top.
    struct Pixel
    {
        int col = 0;
        int row = 0;
        friend bool operator==(Pixel, Pixel) = default;
    };

    // One frame: the natural spline through the points in order of x (exact, as the
    // "exact" overlay computes it) and the overlays asked for, by row of
    // plot::OverlayTable (in order of x, or as set for a row inOrderSet); all in
    // continuous surface pixels.
    struct Frame
    {
        plot::OverlayShape spline;
        plot::OverlayShapes overlays;
    };

    Exploration() = default;
    explicit Exploration(const Session &session) { reset(session); }

    // Starts again from the session's points and world window (Reset).
    void reset(const Session &session);
    // Whether the session's point list is the one this started from.
    bool startedFrom(const Session &session) const;

    const std::vector<core::TPoint3D> &points() const { return m_points; }
    bool moved() const { return m_moved; }
    const plot::Viewport &viewport() const { return m_view; }

    // Where point i's handle is drawn, in continuous surface pixels (its pixel's centre
    // for a clicked or moved point).
    plot::PixelPointF centre(std::size_t i) const;
    // The pixel a click would have recorded point i from (for a typed point, the pixel
    // its cross is drawn at), clamped to the surface: where keyboard moves start.
    Pixel pixel(std::size_t i) const;
    // The handle nearest to the continuous surface position (x, y) within radius
    // pixels, if any; of two at the same distance the later one, which is drawn on top.
    std::optional<std::size_t> handleAt(double x, double y, double radius) const;

    // Moves point i to the world point of a click at the pixel, clamped to the surface.
    void moveTo(std::size_t i, Pixel to);
    void moveBy(std::size_t i, int columns, int rows);

    // The points in order of x; points of equal x keep their order.
    std::vector<core::TPoint3D> inOrderOfX() const;
    // The script Apply opens: the curve colour when it is not the start-up one (so the
    // applied curve keeps it), a point for each point in order of x, then draw.
    std::vector<Command> applyCommands(plot::Rgb curveColor) const;

    Frame frame(plot::Overlays which) const;

private:
    plot::Viewport m_view;
    std::optional<plot::FunctionCurve> m_function; // the session's, for the function overlay
    std::vector<core::TPoint3D> m_start; // the session's points, as reset() found them
    std::vector<core::TPoint3D> m_points;
    bool m_moved = false;
};

} // namespace model
