#include "session.h"

#include "numbertext.h"
#include "sessionstate.h"

#include "core/checked.h"
#include "core/fault.h"
#include "core/splinedraw.h"

#include <variant>

namespace model {
namespace {

// Runs one command; a fault stops it where it stands and becomes the message the user sees.
template<typename Command>
Outcome guarded(Command &&command)
{
    try {
        return command();
    } catch (const core::Fault &fault) {
        return faultMessage(fault.kind());
    }
}

} // namespace

plot::Overlays withFunction(plot::Overlays which, const Session &session)
{
    if (const std::optional<FunctionSetting> &f = session.function())
        which.settings.function = plot::FunctionCurve{f->expression, f->a, f->b};
    else
        which.settings.function.reset();
    return which;
}

Session::Session()
{
    SetDraw2D();
}

void Session::SetDraw2D()
{
    m_draw2D.SetupImage(SurfaceSize, SurfaceSize);
    m_draw2D.FillImage(plot::colors::Surface.r, plot::colors::Surface.g, plot::colors::Surface.b);
    plot::Viewport &v = m_draw2D.viewport();
    v.XMin = plot::StartWindow.XMin;
    v.XMax = plot::StartWindow.XMax;
    v.YMin = plot::StartWindow.YMin;
    v.YMax = plot::StartWindow.YMax;
    m_draw2D.SetWindow(v.XMin, v.XMax, v.YMin, v.YMax);
    drawAxes();
    m_pointCount = 0;
    m_curveColor = plot::colors::DefaultCurve;
}

void Session::drawAxes()
{
    const plot::Viewport &v = m_draw2D.viewport();
    m_draw2D.XAxis(v.XMin, v.XMax, 0, plot::colors::Axes);
    m_draw2D.YAxis(v.YMin, v.YMax, 0, plot::colors::Axes);
}

Outcome Session::run(const Command &command)
{
    switch (command.kind) {
    case Command::Kind::Click:
        return SetPoint(command.col, command.row);
    case Command::Kind::Point:
        return SetWorldPoint(command.x, command.y);
    case Command::Kind::Draw:
        return Cubic_Spline();
    case Command::Kind::Clear:
        return ClearImage();
    case Command::Kind::Color:
        return ChangeColor(command.color);
    case Command::Kind::ColorCancel:
        return ChangeColor(std::nullopt);
    case Command::Kind::Function:
        return SetFunction({expressionText(command.row), command.x, command.y, command.col, command.spacing});
    }
    return std::nullopt;
}

Outcome Session::SetPoint(int col, int row)
{
    return enterPoint([&] {
        core::TPoint3D P;
        P.x = m_draw2D.viewport().ToWorldX(col);
        P.y = m_draw2D.viewport().ToWorldY(row);
        return P;
    });
}

Outcome Session::SetWorldPoint(double x, double y)
{
    return enterPoint([&] {
        core::TPoint3D P;
        P.x = x;
        P.y = y;
        return P;
    });
}

// The body shared by both ways of entering a point, from the full-list check on.
Outcome Session::enterPoint(const std::function<core::TPoint3D()> &worldPoint)
{
    if (m_pointCount >= core::CurveCapacity)
        return messages::PointListFull;
    return guarded([&]() -> Outcome {
        const core::TPoint3D P = worldPoint();
        m_draw2D.DrawCross(P, MarkerArm, plot::colors::Marker);
        m_points[m_pointCount].x = P.x;
        m_points[m_pointCount].y = P.y;
        ++m_pointCount;
        return std::nullopt;
    });
}

Outcome Session::Cubic_Spline()
{
    if (m_pointCount < 2)
        return messages::TooFewPoints;
    if (m_pointCount > core::NaturalSpline::MaxNodes)
        return messages::TooManyPoints;
    m_lastDrawPointCount = m_pointCount;
    return guarded([&]() -> Outcome {
        drawSpline();
        // The curve is drawn as the formulas make it, but with x not increasing it does
        // not interpolate the points as a spline should: say so, after the fact.
        for (int i = 1; i < m_pointCount; ++i)
            if (!(m_points[i - 1].x < m_points[i].x))
                return messages::PointsOutOfOrder;
        return std::nullopt;
    });
}

// The Draw command: nodes into the Real48 arrays, the moments, 200 sampling steps from
// the first node to the last (core::SplineDraw), the samples joined in the curve colour.
// Earlier curves and markers stay.
void Session::drawSpline()
{
    core::SplineDraw draw;
    draw.run(m_spline, m_points, m_pointCount - 1);
    m_draw2D.DrawCurve(draw.Curve, std::uint16_t(draw.at.k + 1), m_curveColor);
}

Outcome Session::ClearImage()
{
    return guarded([&]() -> Outcome {
        m_draw2D.FillImage(plot::colors::Surface.r, plot::colors::Surface.g, plot::colors::Surface.b);
        drawAxes();
        m_pointCount = 0;
        m_lastDrawPointCount = 0;
        m_function.reset();
        return std::nullopt;
    });
}

std::variant<std::vector<core::TPoint3D>, Message> Session::functionPoints(const FunctionSetting &function) const
{
    constexpr int Fewest = FewestFunctionNodes;
    if (function.n < Fewest || function.n > core::NaturalSpline::MaxNodes)
        return Message{Message::Kind::Information,
                       texts::Id::FunctionCountOutOfRange,
                       {{"low", std::to_string(Fewest)},
                        {"high", std::to_string(core::NaturalSpline::MaxNodes)},
                        {"count", std::to_string(function.n)}}};
    const plot::Viewport &v = m_draw2D.viewport();
    if (!(function.a < function.b && function.a >= v.XMin && function.b <= v.XMax))
        return Message{Message::Kind::Information,
                       texts::Id::FunctionIntervalOutOfRange,
                       {{"low", displayNumber(v.XMin)}, {"high", displayNumber(v.XMax)}}};
    auto parsed = core::Expression::parse(function.expression);
    if (const auto *error = std::get_if<core::Expression::Error>(&parsed))
        return Message{Message::Kind::Information, texts::Id::FunctionUnreadable,
                       {{"why", error->english(), {}, error->text()}}};
    const core::Expression &f = std::get<core::Expression>(parsed);

    const std::vector<core::Extended> nodes =
        core::functionNodes(function.a, function.b, function.n, function.spacing);
    std::vector<core::TPoint3D> points(nodes.size());
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        points[k].x = nodes[k].toNearestDouble();
        points[k].y = f(core::Extended(points[k].x)).toNearestDouble(); // f at the point as it is set
        if (!std::isfinite(points[k].y))
            return Message{Message::Kind::Information,
                           texts::Id::FunctionUndefined,
                           {{"x", displayNumber(points[k].x)},
                            {"node", std::to_string(k + 1)},
                            {"count", std::to_string(nodes.size())}}};
    }
    return points;
}

Outcome Session::SetFunction(const FunctionSetting &function)
{
    auto checked = functionPoints(function);
    if (const auto *refused = std::get_if<Message>(&checked))
        return *refused;
    const auto &points = std::get<std::vector<core::TPoint3D>>(checked);

    // Nothing half-set: a point whose cross faults takes the session back as it was.
    const SessionState before(*this);
    ClearImage();
    for (const core::TPoint3D &p : points)
        if (Outcome refused = SetWorldPoint(p.x, p.y)) {
            before.restore(*this);
            return refused;
        }
    m_function = function;
    return Cubic_Spline();
}

// Cancelling the dialog changes nothing: the indicator keeps showing the colour the next
// curve is drawn in, even before any colour was accepted.
Outcome Session::ChangeColor(std::optional<plot::Rgb> accepted)
{
    if (accepted)
        m_curveColor = *accepted;
    return std::nullopt;
}

} // namespace model
