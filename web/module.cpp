// The bindings of the model for WebAssembly (embind): what the node renderer
// (splinepad-render.mjs) and the page call. Everything they compute comes from the same
// sources as the desktop's; JavaScript only moves bytes, files and events.

#include "app/formlayout.h"
#include "app/keytable.h"
#include "cli/optionvalues.h"
#include "cli/replay.h"
#include "cli/usage.h"
#include "model/commandlog.h"
#include "model/exploration.h"
#include "model/message.h"
#include "model/splineformula.h"
#include "model/splinereport.h"
#include "plot/overlays.h"
#include "plot/viewport.h"
#include "script/sessionfile.h"
#include "shell/version.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using emscripten::val;

// The surface as packed RGB rows, top row first: what a PNG or a canvas takes.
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

// The surface's packed RGB bytes, kept in buffer, as a view of the module's memory: valid
// until the next call into the module.
val rgbView(std::vector<std::uint8_t> &buffer, const plot::Raster &surface)
{
    buffer = packedRgb(surface);
    return val(emscripten::typed_memory_view(buffer.size(), buffer.data()));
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

// Overlay shapes as the painters take them: by row of the overlay table, null or
// { legend, lines }; and the lines of a spline drawn under them (Explore's), all copied
// out of the module's memory together.
struct ShapesValue
{
    val spline;
    val overlays;
};
ShapesValue shapesValue(const plot::OverlayShapes &shapes, const std::vector<plot::Polyline> &spline = {})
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

// The overlays for the points the session has set (the first PointCount of its
// points), in continuous surface pixels.
plot::OverlayShapes sessionOverlayShapes(const model::Session &session, const plot::Overlays &which)
{
    const core::TCurve &P = session.Points();
    return plot::overlayShapes(session.Draw2D().viewport(), {P.begin(), P.begin() + session.PointCount()}, which);
}

// One run of splinepad-render on a script: the caller writes the script's bytes into
// text(size) (the bytes may be anything, as in a file), then calls run().
class ScriptRun
{
public:
    // The address of a buffer of size bytes in the module's memory for the script.
    std::uintptr_t text(std::size_t size)
    {
        m_text.assign(size, '\0');
        return reinterpret_cast<std::uintptr_t>(m_text.data());
    }

    // True when the script parsed and ran; stderr() holds what it said either way.
    bool run(const std::string &where)
    {
        const auto line = [this](const std::string &text) { m_stderr += text + '\n'; };
        return m_replay.run(m_text, where, line, line);
    }

    // --slopes' value for the clamped spline of the report and the formula; false (and
    // nothing set) when it is not one.
    bool setSlopes(const std::string &text)
    {
        const std::optional<core::EndSlopes> slopes = cli::slopesValue(text);
        if (slopes)
            m_slopes = *slopes;
        return slopes.has_value();
    }

    // The shapes of the overlays --overlays lists (a valid list), for the points the
    // script left, with the slopes set: as shapesValue's overlays.
    val overlays(const std::string &list) const
    {
        plot::Overlays which = plot::Overlays::parse(list).value_or(plot::Overlays{});
        which.settings.slopes = m_slopes;
        return shapesValue(sessionOverlayShapes(m_replay.session(), which)).overlays;
    }

    const std::string &stderrText() const { return m_stderr; }
    std::string reportJson() { return report().toJson(); }
    // The last Draw's formula in the format --formula's path names: { text }, or
    // { error } (the error's text) when there is none to write.
    val formula(const std::string &path)
    {
        const model::SplineFormula f = model::SplineFormula::of(report());
        val v = val::object();
        if (f.exists())
            v.set("text", f.format(cli::formulaFormat(path).value_or(model::SplineFormula::Format::Text)));
        else
            v.set("error", cli::say::noFormula(f.problem()));
        return v;
    }
    int width() const { return m_replay.session().Draw2D().width(); }
    int height() const { return m_replay.session().Draw2D().height(); }
    val rgb() { return rgbView(m_rgb, m_replay.session().Draw2D().surface()); }

private:
    // The report and the formula come from the same numbers, made once.
    const model::SplineReport &report()
    {
        if (!m_report)
            m_report = model::SplineReport::build(m_replay.session(), m_slopes);
        return *m_report;
    }

    std::string m_text;
    std::string m_stderr;
    std::vector<std::uint8_t> m_rgb;
    cli::Replay m_replay;
    core::EndSlopes m_slopes;
    std::optional<model::SplineReport> m_report;
};

// The command line's facts (cli/usage.h) as JSON, for the JavaScript that parses it.
std::string usageJson()
{
    nlohmann::json options = nlohmann::json::array();
    for (const cli::Option &option : cli::Options) {
        options.push_back({{"shortName", option.shortName},
                           {"longName", option.longName},
                           {"valueName", option.valueName},
                           {"description", option.longName == cli::OverlaysOption.longName
                                               ? cli::overlaysOptionHelp()
                                               : std::string(option.description)}});
    }
    return nlohmann::json{
        {"programName", cli::ProgramName},
        {"version", shell::Version},
        {"exit", {{"success", cli::ExitSuccess}, {"ioError", cli::ExitIoError}, {"usage", cli::ExitUsage}}},
        {"description", cli::description()},
        {"options", options},
        {"scriptArgument", {{"name", cli::ScriptArgument}, {"syntax", cli::ScriptArgumentSyntax},
                            {"description", cli::ScriptArgumentHelp}}},
        {"say", {{"onlyOneScript", cli::say::onlyOneScript()},
                 {"outputRequired", cli::say::outputRequired()},
                 {"badOverlays", cli::say::badOverlays()},
                 {"badSlopes", cli::say::badSlopes()},
                 {"badFormulaFile", cli::say::badFormulaFile()},
                 {"reportNeedsName", cli::say::reportNeedsName()}}},
    }
        .dump();
}

// The page's session: the command log, as the desktop's panel keeps it. Each command
// returns null, or { kind: "information" | "error", text } for the one message box the
// desktop would show.
class PageSession
{
public:
    val click(int col, int row, int button)
    {
        model::Command c = command(model::Command::Kind::Click);
        c.col = col;
        c.row = row;
        c.button = button == 1 ? model::Command::Button::Middle
            : button == 2      ? model::Command::Button::Right
                               : model::Command::Button::Left;
        return run(c);
    }
    val point(double x, double y)
    {
        model::Command c = command(model::Command::Kind::Point);
        c.x = x;
        c.y = y;
        return run(c);
    }
    val draw() { return run(command(model::Command::Kind::Draw)); }
    val clear() { return run(command(model::Command::Kind::Clear)); }
    val color(int r, int g, int b)
    {
        model::Command c = command(model::Command::Kind::Color);
        c.color = plot::Rgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
        return run(c);
    }
    val colorCancel() { return run(command(model::Command::Kind::ColorCancel)); }

    bool canUndo() const { return m_log.canUndo(); }
    bool canRedo() const { return m_log.canRedo(); }
    void undo() { m_log.undo(); }
    void redo() { m_log.redo(); }

    // The colour of the next curve as 0xRRGGBB.
    int curveColor() const
    {
        const plot::Rgb c = m_log.session().curveColor();
        return (c.r << 16) | (c.g << 8) | c.b;
    }
    int commandCount() const { return int(m_log.commands().size()); }

    // The log as a session file's text: what Save writes and the page keeps in storage.
    std::string sessionText() const { return script::sessionText(m_log.commands()); }
    // The commands Redo gives back, as a script, kept beside the session text; empty
    // when there are none.
    std::string redoText() const
    {
        const std::vector<model::Command> redo = m_log.redoCommands();
        return redo.empty() ? std::string() : script::sessionText(redo);
    }

    // Replays a kept session's commands quietly, so that they can all be undone, then
    // its redo list (redoText), undone again so that Redo gives it back: a reload. False
    // (nothing changed) when the session's text is not a script; a redo text that is not
    // one is left out.
    bool resume(const std::string &text, const std::string &redoText)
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

    // The address of a buffer of size bytes for a file's bytes, for open().
    std::uintptr_t fileBuffer(std::size_t size)
    {
        m_file.assign(size, '\0');
        return reinterpret_cast<std::uintptr_t>(m_file.data());
    }

    // Opens the session file whose bytes are in fileBuffer() as the desktop opens a file
    // (undoably); the error message, naming the file, when it is not a script; null
    // when opened. A file larger than maxSessionFileBytes() is refused unread: pass an
    // empty buffer and its size.
    val open(const std::string &name, double size)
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

    val rgb() { return rgbView(m_rgb, m_log.session().Draw2D().surface()); }

    // What the Spline Details panel shows, with the clamped spline's end slopes (left,
    // right): { report } (the text --report writes), and with a last Draw its verdict,
    // the out-of-order hint when its x do not increase, why a fault struck, and its
    // formula as HTML or why there is none.
    val details(double left, double right) const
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

    // The last Draw's formula as text (0), LaTeX (1) or CSV (2); empty when there is none.
    std::string formula(int format) const
    {
        const model::SplineFormula f = model::SplineFormula::of(model::SplineReport::build(m_log.session()));
        return f.exists() ? f.format(model::SplineFormula::Format(format)) : std::string();
    }

    // The overlays of the rows whose bits are set in shown (bit i for row i of the
    // overlay table), for the current points, in continuous surface pixels: as
    // shapesValue's overlays.
    val overlays(int shown, double left, double right) const
    {
        return shapesValue(sessionOverlayShapes(m_log.session(), overlaysOf(shown, left, right))).overlays;
    }

    // --- Explore: the points moved on a copy (model::Exploration), never on the session.

    // Starts again from the session's points (Reset, and after Apply).
    void exploreReset() { m_exploration.reset(m_log.session()); }
    // After a command: the session's points again, unless they are still those the
    // exploration started from.
    void exploreRefresh()
    {
        if (!m_exploration.startedFrom(m_log.session()))
            exploreReset();
    }
    int explorePointCount() const { return int(m_exploration.points().size()); }
    bool exploreMoved() const { return m_exploration.moved(); }
    // Point i: { x, y } in the world, { col, row } of its pixel, { cx, cy } its handle's
    // centre in continuous surface pixels.
    val explorePoint(int i) const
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
    // The handle within radius surface pixels of (x, y), or -1.
    int exploreHandleAt(double x, double y, double radius) const
    {
        const std::optional<std::size_t> i = m_exploration.handleAt(x, y, radius);
        return i ? int(*i) : -1;
    }
    void exploreMoveTo(int i, int col, int row) { m_exploration.moveTo(std::size_t(i), {col, row}); }
    void exploreMoveBy(int i, int columns, int rows) { m_exploration.moveBy(std::size_t(i), columns, rows); }
    // The live curves for the moved points: { spline: lines, overlays: as overlays() },
    // in continuous surface pixels (shapesValue).
    val exploreFrame(int shown, double left, double right) const
    {
        const model::Exploration::Frame frame = m_exploration.frame(overlaysOf(shown, left, right));
        const ShapesValue shapes = shapesValue(frame.overlays, frame.spline.lines);
        val v = val::object();
        v.set("spline", shapes.spline);
        v.set("overlays", shapes.overlays);
        return v;
    }
    // Apply: the moved points in order of x and a Draw, opened as one undoable step.
    void exploreApply()
    {
        m_log.restart(m_exploration.applyCommands(m_log.session().curveColor()));
        exploreReset();
    }

private:
    static plot::Overlays overlaysOf(int shown, double left, double right)
    {
        plot::Overlays which;
        for (std::size_t i = 0; i < plot::OverlayCount; ++i)
            which.shown[i] = (shown >> i) & 1;
        which.settings.slopes = {left, right};
        return which;
    }

    static val message(const model::Message &m)
    {
        val v = val::object();
        v.set("kind", m.kind == model::Message::Kind::Error ? "error" : "information");
        v.set("text", m.text);
        return v;
    }

    model::Command command(model::Command::Kind kind) const
    {
        model::Command c;
        c.kind = kind;
        c.line = std::ptrdiff_t(m_log.commands().size()) + 1;
        return c;
    }

    val run(const model::Command &c)
    {
        const model::Outcome outcome = m_log.run(c);
        return outcome ? message(*outcome) : val::null();
    }

    model::CommandLog m_log;
    model::Exploration m_exploration;
    std::vector<std::uint8_t> m_rgb;
    std::string m_file;
};

// The windows' form (app/formlayout.h) as JSON, for the page's layout and texts.
std::string formJson()
{
    namespace form = app::form;
    const auto rect = [](const form::Rect &r) { return nlohmann::json{r.left, r.top, r.width, r.height}; };
    return nlohmann::json{
        {"draw2DTitle", form::Draw2DTitle},
        {"draw2D", rect(form::Draw2D)},
        {"panelTitle", form::Control_PanelTitle},
        {"panel", rect(form::Control_Panel)},
        {"instruction", {{"text", form::StaticText1Caption}, {"rect", rect(form::StaticText1)},
                         {"pixelSize", form::InstructionPixelSize}}},
        {"clear", {{"text", form::Button1Caption}, {"rect", rect(form::Button1)}}},
        {"draw", {{"text", form::Button2Caption}, {"rect", rect(form::Button2)}}},
        {"exit", {{"text", form::Button3Caption}, {"rect", rect(form::Button3)}}},
        {"copyright", {{"text", form::StaticText9Caption}, {"rect", rect(form::StaticText9)}}},
        {"credit", {{"text", form::StaticText10Caption}, {"rect", rect(form::StaticText10)},
                    {"pixelSize", form::CreditPixelSize}}},
        {"indicator", rect(form::ColorIndicator)},
        {"curveColor", {{"text", form::Button4Caption}, {"rect", rect(form::Button4)}}},
        {"messageTitle", form::MessageTitle},
        {"helpTitle", form::HelpTitle},
        {"detailsTitle", form::DetailsTitle},
        {"enterPointTitle", form::EnterPointTitle},
        {"startWindow", {plot::StartWindow.XMin, plot::StartWindow.XMax, plot::StartWindow.YMin, plot::StartWindow.YMax}},
        {"surfaceSize", model::Session::SurfaceSize},
        {"defaultCurve", {plot::colors::DefaultCurve.r, plot::colors::DefaultCurve.g, plot::colors::DefaultCurve.b}},
    }
        .dump();
}

// The desktop's keys (app/keytable.h) as JSON, [[command, key], ...] in the help's
// order, for the page's key table.
std::string keysJson()
{
    nlohmann::json keys = nlohmann::json::array();
    for (const auto &[command, key] : app::keytable::ByCommand)
        keys.push_back({command, key});
    return keys.dump();
}

// A world coordinate typed into Enter Point, read as the desktop's dialog reads it:
// { value } or { why } (what is wrong with it).
val worldCoordinate(const std::string &text)
{
    std::string why;
    val v = val::object();
    if (const std::optional<double> value = script::parseWorldCoordinate(text, &why))
        v.set("value", *value);
    else
        v.set("why", why);
    return v;
}

bool overlaysValid(const std::string &list)
{
    return plot::Overlays::parse(list).has_value();
}

// The overlay table's rows for the page's check boxes and pens: JSON, [{ name, label,
// color: [r, g, b], width, dash: "solid" | "dashed" | "dash-dotted" }, ...].
std::string overlayTableJson()
{
    nlohmann::json rows = nlohmann::json::array();
    for (const plot::Overlay &row : plot::OverlayTable) {
        const plot::OverlayPen &pen = row.pen;
        rows.push_back({{"name", row.name}, {"label", row.label}, {"color", {pen.color.r, pen.color.g, pen.color.b}},
                        {"width", pen.width},
                        {"dash", pen.dash == plot::OverlayPen::Dash::Solid    ? "solid"
                                 : pen.dash == plot::OverlayPen::Dash::Dashed ? "dashed"
                                                                              : "dash-dotted"}});
    }
    return rows.dump();
}

// The clamped spline's end slopes as --slopes reads them from "A,B": [A, B], or null.
val slopesValue(const std::string &text)
{
    const std::optional<core::EndSlopes> slopes = cli::slopesValue(text);
    if (!slopes)
        return val::null();
    val v = val::array();
    v.call<void>("push", slopes->left);
    v.call<void>("push", slopes->right);
    return v;
}

bool formulaFileValid(const std::string &path)
{
    return cli::formulaFormat(path).has_value();
}

} // namespace

EMSCRIPTEN_BINDINGS(splinepad)
{
    emscripten::class_<ScriptRun>("ScriptRun")
        .constructor<>()
        .function("text", &ScriptRun::text)
        .function("run", &ScriptRun::run)
        .function("setSlopes", &ScriptRun::setSlopes)
        .function("stderrText", &ScriptRun::stderrText)
        .function("reportJson", &ScriptRun::reportJson)
        .function("formula", &ScriptRun::formula)
        .function("overlays", &ScriptRun::overlays)
        .function("width", &ScriptRun::width)
        .function("height", &ScriptRun::height)
        .function("rgb", &ScriptRun::rgb);
    emscripten::class_<PageSession>("PageSession")
        .constructor<>()
        .function("click", &PageSession::click)
        .function("point", &PageSession::point)
        .function("draw", &PageSession::draw)
        .function("clear", &PageSession::clear)
        .function("color", &PageSession::color)
        .function("colorCancel", &PageSession::colorCancel)
        .function("canUndo", &PageSession::canUndo)
        .function("canRedo", &PageSession::canRedo)
        .function("undo", &PageSession::undo)
        .function("redo", &PageSession::redo)
        .function("curveColor", &PageSession::curveColor)
        .function("commandCount", &PageSession::commandCount)
        .function("sessionText", &PageSession::sessionText)
        .function("redoText", &PageSession::redoText)
        .function("resume", &PageSession::resume)
        .function("fileBuffer", &PageSession::fileBuffer)
        .function("open", &PageSession::open)
        .function("rgb", &PageSession::rgb)
        .function("details", &PageSession::details)
        .function("formula", &PageSession::formula)
        .function("overlays", &PageSession::overlays)
        .function("exploreReset", &PageSession::exploreReset)
        .function("exploreRefresh", &PageSession::exploreRefresh)
        .function("explorePointCount", &PageSession::explorePointCount)
        .function("exploreMoved", &PageSession::exploreMoved)
        .function("explorePoint", &PageSession::explorePoint)
        .function("exploreHandleAt", &PageSession::exploreHandleAt)
        .function("exploreMoveTo", &PageSession::exploreMoveTo)
        .function("exploreMoveBy", &PageSession::exploreMoveBy)
        .function("exploreFrame", &PageSession::exploreFrame)
        .function("exploreApply", &PageSession::exploreApply);
    emscripten::function("overlayTableJson", &overlayTableJson);
    emscripten::function("slopesValue", &slopesValue);
    emscripten::function("formJson", &formJson);
    emscripten::function("keysJson", &keysJson);
    emscripten::function("maxSessionFileBytes", +[] { return double(script::MaxSessionFileBytes); });
    emscripten::function("worldCoordinate", &worldCoordinate);
    emscripten::function("usageJson", &usageJson);
    emscripten::function("overlaysValid", &overlaysValid);
    emscripten::function("formulaFileValid", &formulaFileValid);
    emscripten::function("outputIsScript", +[](const std::string &path) { return cli::say::outputIsScript(path); });
    emscripten::function("cannotRead", +[](const std::string &path, const std::string &reason) {
        return cli::say::cannotRead(path, reason);
    });
    emscripten::function("withHelpHint", +[](const std::string &text) { return cli::say::withHelpHint(text); });
    emscripten::function("errorLine", +[](const std::string &text) { return cli::error(text); });
}
