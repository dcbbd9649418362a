#include "pagesession.h"

#include "shapes.h"

#include "model/splineformula.h"
#include "model/splinereport.h"
#include "script/sessionfile.h"

#include <optional>

namespace web {

using emscripten::val;

val PageSession::click(int col, int row, int button)
{
    model::Command c = command(model::Command::Kind::Click);
    c.col = col;
    c.row = row;
    c.button = button == 1 ? model::Command::Button::Middle
        : button == 2      ? model::Command::Button::Right
                           : model::Command::Button::Left;
    return run(c);
}

val PageSession::point(double x, double y)
{
    model::Command c = command(model::Command::Kind::Point);
    c.x = x;
    c.y = y;
    return run(c);
}

val PageSession::color(int r, int g, int b)
{
    model::Command c = command(model::Command::Kind::Color);
    c.color = plot::Rgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
    return run(c);
}

int PageSession::curveColor() const
{
    const plot::Rgb c = m_log.session().curveColor();
    return (c.r << 16) | (c.g << 8) | c.b;
}

std::string PageSession::sessionText() const
{
    return script::sessionText(m_log.commands());
}

std::string PageSession::redoText() const
{
    const std::vector<model::Command> redo = m_log.redoCommands();
    return redo.empty() ? std::string() : script::sessionText(redo);
}

bool PageSession::resume(const std::string &text, const std::string &redoText)
{
    const script::Script script = script::parseScript(text);
    if (!script.ok())
        return false;
    const script::Script redo = script::parseScript(redoText); // no commands if not a script
    for (const model::Command &c : script.commands)
        m_log.run(c);
    for (const model::Command &c : redo.commands)
        m_log.run(c);
    for (std::size_t i = 0; i < redo.commands.size(); ++i)
        m_log.undo();
    return true;
}

std::uintptr_t PageSession::fileBuffer(std::size_t size)
{
    m_file.assign(size, '\0');
    return reinterpret_cast<std::uintptr_t>(m_file.data());
}

val PageSession::open(const std::string &name, double size)
{
    if (size > double(script::MaxSessionFileBytes))
        return message({model::Message::Kind::Error, script::sessionFileTooLarge(name)});
    std::string error;
    const std::optional<std::vector<model::Command>> commands = script::readSessionText(m_file, name, error);
    m_file.clear();
    if (!commands)
        return message({model::Message::Kind::Error, error});
    m_log.restart(*commands, name);
    return val::null();
}

val PageSession::rgb()
{
    return rgbView(m_rgb, m_log.session().Draw2D().surface());
}

val PageSession::details(double left, double right) const
{
    const model::SplineReport report = model::SplineReport::build(m_log.session(), {left, right});
    val v = val::object();
    v.set("report", report.toJson());
    if (report.draw) {
        const model::SplineReport::Draw &d = *report.draw;
        v.set("verdict", d.verdict);
        if (!d.pointsInOrder)
            v.set("hint", model::messages::PointsOutOfOrder);
        if (d.fault)
            v.set("faultWhy", d.fault->why);
        // The other end conditions, in the report's order: { why } when there is
        // none, else how far it strays from the exact natural spline ({ distance,
        // at }, in surface pixels and at which x; unset without an exact spline).
        if (d.endConditions) {
            const model::SplineReport::EndConditions &e = *d.endConditions;
            val conditions = val::array();
            for (const model::SplineReport::EndSpline *spline : {&e.notAKnot, &e.clamped, &e.periodic}) {
                val c = val::object();
                if (spline->failure != core::EndFailure::None) {
                    c.set("why", std::string(core::endFailureText(spline->failure)));
                } else if (spline->maxPixelDistance) {
                    c.set("distance", *spline->maxPixelDistance);
                    c.set("at", spline->distanceAt);
                }
                conditions.call<void>("push", c);
            }
            v.set("endConditions", conditions);
        }
    }
    const model::SplineFormula formula = model::SplineFormula::of(report);
    if (formula.exists())
        v.set("formulaHtml", formula.html());
    else
        v.set("formulaProblem", formula.problem());
    return v;
}

std::string PageSession::formula(int format) const
{
    const model::SplineFormula f = model::SplineFormula::of(model::SplineReport::build(m_log.session()));
    return f.exists() ? f.format(model::SplineFormula::Format(format)) : std::string();
}

val PageSession::overlays(int shown, double left, double right) const
{
    return shapesValue(sessionOverlayShapes(m_log.session(), overlaysOf(shown, left, right))).overlays;
}

void PageSession::exploreRefresh()
{
    if (!m_exploration.startedFrom(m_log.session()))
        exploreReset();
}

val PageSession::explorePoint(int i) const
{
    const core::TPoint3D &p = m_exploration.points().at(std::size_t(i));
    const model::Exploration::Pixel at = m_exploration.pixel(std::size_t(i));
    const plot::PixelPointF c = m_exploration.centre(std::size_t(i));
    val v = val::object();
    v.set("x", p.x);
    v.set("y", p.y);
    v.set("col", at.col);
    v.set("row", at.row);
    v.set("cx", c.x);
    v.set("cy", c.y);
    return v;
}

int PageSession::exploreHandleAt(double x, double y, double radius) const
{
    const std::optional<std::size_t> i = m_exploration.handleAt(x, y, radius);
    return i ? int(*i) : -1;
}

val PageSession::exploreFrame(int shown, double left, double right) const
{
    const model::Exploration::Frame frame = m_exploration.frame(overlaysOf(shown, left, right));
    const ShapesValue shapes = shapesValue(frame.overlays, frame.spline.lines);
    val v = val::object();
    v.set("spline", shapes.spline);
    v.set("overlays", shapes.overlays);
    return v;
}

void PageSession::exploreApply()
{
    m_log.restart(m_exploration.applyCommands(m_log.session().curveColor()));
    exploreReset();
}

plot::Overlays PageSession::overlaysOf(int shown, double left, double right)
{
    plot::Overlays which;
    for (std::size_t i = 0; i < plot::OverlayCount; ++i)
        which.shown[i] = (shown >> i) & 1;
    which.settings.slopes = {left, right};
    return which;
}

val PageSession::message(const model::Message &m)
{
    val v = val::object();
    v.set("kind", m.kind == model::Message::Kind::Error ? "error" : "information");
    v.set("text", m.text);
    return v;
}

model::Command PageSession::command(model::Command::Kind kind) const
{
    model::Command c;
    c.kind = kind;
    c.line = std::ptrdiff_t(m_log.commands().size()) + 1;
    return c;
}

val PageSession::run(const model::Command &c)
{
    const model::Outcome outcome = m_log.run(c);
    return outcome ? message(*outcome) : val::null();
}

} // namespace web
