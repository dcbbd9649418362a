/*
 * Keeps an editable copy of a session's points, finds and moves their handles, and turns them into
 * curves or commands. reset() fills the view, the function and both point lists; after it, only
 * startedFrom() looks at a session again. The points stay in the session's order and are sorted in
 * a fresh copy when needed, so an index means the same handle throughout.
 */
#include "exploration.h"

#include "plot/overlaycurves.h"

#include <algorithm>

namespace model {
namespace {

constexpr int LastPixel = Session::SurfaceSize - 1;

// Each coordinate is clamped on its own: column −3 becomes 0 and the row is kept if it is in
// range.
Exploration::Pixel onSurface(Exploration::Pixel p)
{
    return {std::clamp(p.col, 0, LastPixel), std::clamp(p.row, 0, LastPixel)};
}

} // namespace

void Exploration::reset(const Session &session)
{
    m_view = session.Draw2D().viewport();
    // Empty overlays go in merely to get the session's function back in the form the overlays
    // take.
    m_function = withFunction({}, session).settings.function;
    const core::TCurve &P = session.Points();
    m_start.assign(P.begin(), P.begin() + session.PointCount());
    m_points = m_start;
    m_moved = false;
}

bool Exploration::startedFrom(const Session &session) const
{
    // Lists of different length compare unequal. The coordinates are compared exactly, and against
    // m_start, so moving handles does not change the answer.
    const core::TCurve &P = session.Points();
    return std::equal(m_start.begin(), m_start.end(), P.begin(), P.begin() + session.PointCount(),
                      [](const core::TPoint3D &a, const core::TPoint3D &b) { return a.x == b.x && a.y == b.y; });
}

// The same continuous position as the overlays give a world point, so that a handle sits
// on the curves through it.
plot::PixelPointF Exploration::centre(std::size_t i) const
{
    const core::TPoint3D &p = m_points.at(i);
    return plot::toPixelF(m_view, p.x, p.y);
}

// A point in the list has had its cross drawn, so its pixel is in the int32 range and
// ToPixelX/Y do not fault.
Exploration::Pixel Exploration::pixel(std::size_t i) const
{
    const core::TPoint3D &p = m_points.at(i);
    return onSurface({m_view.ToPixelX(p.x), m_view.ToPixelY(p.y)});
}

std::optional<std::size_t> Exploration::handleAt(double x, double y, double radius) const
{
    std::optional<std::size_t> nearest;
    // Distances are compared squared. With radius 5, a handle 3 columns and 4 rows away has d = 25
    // and still counts; the <= also lets a later handle win a tie.
    double best = radius * radius;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const plot::PixelPointF c = centre(i);
        const double d = (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y);
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void Exploration::moveTo(std::size_t i, Pixel to)
{
    // The point takes the world position of the clamped pixel, so even a move to its own pixel can
    // change typed coordinates. m_moved stays set until the next reset().
    const Pixel p = onSurface(to);
    core::TPoint3D &point = m_points.at(i);
    point.x = m_view.ToWorldX(p.col);
    point.y = m_view.ToWorldY(p.row);
    m_moved = true;
}

void Exploration::moveBy(std::size_t i, int columns, int rows)
{
    // The start is already clamped: a point at column −40 moved by 1 lands on column 1, not −39.
    const Pixel from = pixel(i);
    moveTo(i, {from.col + columns, from.row + rows});
}

std::vector<core::TPoint3D> Exploration::inOrderOfX() const
{
    std::vector<core::TPoint3D> sorted = m_points;
    std::ranges::stable_sort(sorted, {}, &core::TPoint3D::x);
    return sorted;
}

std::vector<Command> Exploration::applyCommands(plot::Rgb curveColor) const
{
    std::vector<Command> commands;
    if (curveColor != plot::colors::DefaultCurve) {
        Command color;
        color.kind = Command::Kind::Color;
        color.color = curveColor;
        commands.push_back(color);
    }
    for (const core::TPoint3D &p : inOrderOfX()) {
        Command point;
        point.kind = Command::Kind::Point;
        point.x = p.x;
        point.y = p.y;
        commands.push_back(point);
    }
    Command draw;
    draw.kind = Command::Kind::Draw;
    commands.push_back(draw);
    return commands;
}

Exploration::Frame Exploration::frame(plot::Overlays which) const
{
    const std::vector<core::TPoint3D> sorted = inOrderOfX();
    // Set before the copies are made, so that both passes and the exact spline use the session's
    // function.
    which.settings.function = m_function;
    // Each row is switched off in one of the two copies, so an overlay is computed once, from the
    // point order it needs.
    plot::Overlays byX = which, asSet = which;
    for (std::size_t row = 0; row < plot::OverlayCount; ++row)
        (plot::OverlayTable[row].inOrderSet ? byX : asSet).shown[row] = false;
    Frame f{plot::exactSplineShape(m_view, sorted, which.settings), plot::overlayShapes(m_view, sorted, byX)};
    // The two passes fill different rows, so merging them overwrites no shape of the first pass.
    if (asSet.any()) {
        plot::OverlayShapes ordered = plot::overlayShapes(m_view, m_points, asSet);
        for (std::size_t row = 0; row < plot::OverlayCount; ++row)
            if (ordered[row])
                f.overlays[row] = std::move(ordered[row]);
    }
    return f;
}

} // namespace model
