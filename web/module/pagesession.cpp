/*
 * Lets the page drive a session through JavaScript values. Clicks, points, functions and colours
 * become commands that run() passes to the command log m_log, answering null or a message to show,
 * while opening or resuming replaces the log's contents as a whole. Files and links arrive in two
 * steps, first fileBuffer() and then open() or openLink(), which read m_file. Explore works on
 * m_exploration, apart from the log until exploreApply() writes it back, and exploreRefresh()
 * brings it in step with the session. PageCursor and PageTrace turn key presses into cursor moves
 * and steps through the tones.
 */
#include "pagesession.h"

#include "script/examples.h"
#include "script/link.h"

#include "shapes.h"

#include "model/splinedetails.h"
#include "model/surfacedescription.h"
#include "model/splineformula.h"
#include "model/splinereport.h"
#include "script/sessionfile.h"
#include "texts/catalog.h"
#include "ui/functiondialog.h"
#include "ui/explorereadout.h"
#include "ui/mousebutton.h"

#include <algorithm>
#include <cmath>

#include <optional>

namespace web {

using emscripten::val;

val PageSession::click(int col, int row, int button)
{
    // Everything is recorded as a command, so the click becomes part of the session's text and can
    // be replayed from it.
    model::Command c = command(model::Command::Kind::Click);
    c.col = col;
    c.row = row;
    // The button as a pointer event numbers it: 0 the primary, 1 the middle, 2 the secondary.
    c.button = ui::clickButton(button == 0   ? ui::MouseButton::Primary
                               : button == 1 ? ui::MouseButton::Middle
                               : button == 2 ? ui::MouseButton::Secondary
                                             : ui::MouseButton::Other);
    return run(c);
}

val PageSession::point(double x, double y)
{
    model::Command c = command(model::Command::Kind::Point);
    c.x = x;
    c.y = y;
    return run(c);
}

val PageSession::function(double a, double b, int n, bool chebyshev, const std::string &expression)
{
    model::Command c = model::functionCommand(a, b, n, chebyshev ? core::NodeSpacing::Chebyshev : core::NodeSpacing::Equal,
                                              expression);
    // model::functionCommand makes the command here instead of command(), so its line is set by
    // the same rule: one past the commands already in the log.
    c.line = std::ptrdiff_t(m_log.commands().size()) + 1;
    return run(c);
}

val PageSession::functionFields(const std::string &expression, const std::string &from, const std::string &to,
                                const std::string &nodes, bool chebyshev) const
{
    // Reads the typed fields against the current session and runs nothing. The result is a
    // variant, either a complete setting or the problem found with one field.
    const auto read = ui::readFunctionFields(
        m_log.session(),
        {expression, from, to, nodes, chebyshev ? core::NodeSpacing::Chebyshev : core::NodeSpacing::Equal}, ",");
    val v = val::object();
    if (const auto *f = std::get_if<model::FunctionSetting>(&read)) {
        val setting = val::array();
        // Same order as the arguments of function(): a, b, n, chebyshev, expression. A caller can
        // hand the array on as it is, so the two must stay in step.
        for (const val &item : {val(f->a), val(f->b), val(f->n), val(f->spacing == core::NodeSpacing::Chebyshev),
                                val(f->expression)})
            setting.call<void>("push", item);
        v.set("setting", setting);
        return v;
    }
    // Indexed by the number of p.field, so these names must follow the order of that enumeration;
    // a new field needs its name at the matching position.
    static constexpr const char *Fields[] = {"expression", "from", "to", "nodes", "spacing"};
    const ui::FunctionProblem &p = std::get<ui::FunctionProblem>(read);
    val problem = val::object();
    problem.set("field", std::string(Fields[int(p.field)]));
    problem.set("text", p.text);
    v.set("problem", problem);
    return v;
}

val PageSession::color(int r, int g, int b)
{
    model::Command c = command(model::Command::Kind::Color);
    // Each component should be 0 to 255. The casts keep the low 8 bits, so 256 would turn into 0.
    c.color = plot::Rgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
    return run(c);
}

int PageSession::curveColor() const
{
    const plot::Rgb c = m_log.session().curveColor();
    // Packs the colour as 0xRRGGBB, so 255, 128, 0 gives 0xFF8000. This is the colour the session
    // holds, not passed through ui::plotColor.
    return (c.r << 16) | (c.g << 8) | c.b;
}

std::string PageSession::sessionText() const
{
    return script::sessionText(m_log.commands());
}

std::string PageSession::redoText() const
{
    const std::vector<model::Command> redo = m_log.redoCommands();
    // With nothing to redo the text is empty, not a script without commands. resume() takes this
    // text back as its redoText.
    return redo.empty() ? std::string() : script::sessionText(redo);
}

namespace {

// An object of JavaScript's, not null (whose typeof is "object" too).
bool isObject(const val &v)
{
    return !v.isNull() && v.typeOf().as<std::string>() == "object";
}

// A script's commands: none for a text that is not a script.
std::vector<model::Command> commandsOf(const std::string &text)
{
    script::Script script = script::parseScript(text);
    // Failure is not reported: a redo text that does not parse costs the redo steps alone, and the
    // log it belongs to is still restored.
    return script.ok() ? std::move(script.commands) : std::vector<model::Command>();
}

// Writes one log in the shape readKeptLog() checks for: text, redo and name as strings, opened as
// a number. A key changed here must change there too.
val keptLog(const model::CommandLog::History::Log &log)
{
    val v = val::object();
    v.set("text", script::sessionText(log.commands));
    v.set("opened", double(log.opened));
    v.set("redo", log.redo.empty() ? std::string() : script::sessionText(log.redo));
    v.set("name", log.path.string());
    return v;
}

// A log of keptLogs(), if it reads as one.
std::optional<model::CommandLog::History::Log> readKeptLog(const val &v)
{
    // isObject has to come first, since reading a property of null or undefined throws in
    // JavaScript. The types are checked before any as<>() conversion relies on them.
    if (!isObject(v) || !v["text"].isString() || !v["opened"].isNumber() || !v["redo"].isString() || !v["name"].isString())
        return std::nullopt;
    const script::Script script = script::parseScript(v["text"].as<std::string>());
    const double opened = v["opened"].as<double>();
    // Written as a negated comparison so that NaN is refused along with negative numbers; opened <
    // 0 would let NaN through.
    if (!script.ok() || !(opened >= 0))
        return std::nullopt;
    // The cap of 1e9 keeps the conversion to std::size_t in range even where that has 32 bits, as
    // a double beyond its range has no defined result.
    return model::CommandLog::History::Log{script.commands, std::size_t(std::min(opened, 1e9)),
                                           commandsOf(v["redo"].as<std::string>()), v["name"].as<std::string>()};
}

// Kept logs' list (keptLogs' earlier or later), if every one reads.
bool readKeptLogs(const val &list, std::vector<model::CommandLog::History::Log> &logs)
{
    if (!list.isArray())
        return false;
    const unsigned count = list["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        std::optional<model::CommandLog::History::Log> log = readKeptLog(list[i]);
        // Stops at the first log that does not read, with those before it already added to logs.
        // The caller has to discard them, as resume() does.
        if (!log)
            return false;
        logs.push_back(std::move(*log));
    }
    return true;
}

} // namespace

val PageSession::keptLogs() const
{
    const model::CommandLog::History history = m_log.history();
    // Null means there is nothing to keep beyond what sessionText() and redoText() already give:
    // no other logs, no opened commands and no name.
    if (history.earlier.empty() && history.later.empty() && history.current.opened == 0 && history.current.path.empty())
        return val::null();
    val earlier = val::array(), later = val::array();
    for (const model::CommandLog::History::Log &log : history.earlier)
        earlier.call<void>("push", keptLog(log));
    for (const model::CommandLog::History::Log &log : history.later)
        later.call<void>("push", keptLog(log));
    val v = val::object();
    v.set("earlier", earlier);
    v.set("later", later);
    // For the current log only opened and name are stored. Its commands and redo steps are left
    // out because they travel separately as the two texts resume() takes.
    v.set("opened", double(history.current.opened));
    v.set("name", history.current.path.string());
    return v;
}

bool PageSession::resume(const std::string &text, const std::string &redoText, const val &kept)
{
    const script::Script script = script::parseScript(text);
    // The current log's text is the one part that must parse. If it does not, the session is left
    // exactly as it was.
    if (!script.ok())
        return false;
    model::CommandLog::History history;
    // Starts with nothing opened and no name, values that stand if kept is null or does not read.
    history.current = {script.commands, 0, commandsOf(redoText), {}};
    // The kept part counts as a whole or not at all. The checks run left to right, so the lists
    // are read only once kept is known to be an object with a proper opened and name.
    if (isObject(kept) && kept["opened"].isNumber() && kept["name"].isString()
        && readKeptLogs(kept["earlier"], history.earlier) && readKeptLogs(kept["later"], history.later)) {
        // Brings any number into 0 to 1e9 before the conversion: -5 becomes 0 and 2e9 becomes 1e9.
        // NaN also becomes 0, because both comparisons fail for it and std::max then returns its
        // first argument.
        history.current.opened = std::size_t(std::max(0.0, std::min(kept["opened"].as<double>(), 1e9)));
        history.current.path = kept["name"].as<std::string>();
    } else {
        // The lists may be partly filled when a later entry failed to read, for instance all of
        // earlier and half of later. Clearing both leaves just the current log.
        history.earlier.clear();
        history.later.clear();
    }
    m_log.restore(std::move(history));
    // A message from before belongs to the replaced log and must not be taken for this one's.
    m_lastMessage.reset();
    return true;
}

std::uintptr_t PageSession::fileBuffer(std::size_t size)
{
    // Gives the buffer exactly the length asked for, which is what open() and openLink() later
    // read as the content. The address returned is into m_file itself, so it holds until the next
    // call here, or until one of those two clears the buffer.
    m_file.assign(size, '\0');
    return reinterpret_cast<std::uintptr_t>(m_file.data());
}

val PageSession::open(const std::string &name, double size)
{
    // The size is passed apart from the buffer and tested first, so a file over the limit can be
    // refused without its bytes having been copied in.
    if (size > double(script::MaxSessionFileBytes))
        return message(model::writtenError(script::sessionFileTooLarge(name)));
    std::string error;
    const std::optional<std::vector<model::Command>> commands = script::readSessionText(m_file, name, error);
    // Done before the result is looked at, so the bytes are dropped whether or not the file could
    // be read, and the next file needs a new fileBuffer() call.
    m_file.clear();
    // A file that cannot be read returns its message here, before restart, so the current session
    // and its last message stay.
    if (!commands)
        return message(model::writtenError(error));
    m_log.restart(*commands, name);
    m_lastMessage.reset();
    return val::null();
}

val PageSession::openLink(const std::string &unpacked)
{
    // Any word other than whole and tooLarge counts as damaged, so an unexpected value ends in an
    // error and not in reading m_file as a complete link.
    const script::Unpacked how = unpacked == "whole"    ? script::Unpacked::Whole
                                 : unpacked == "tooLarge" ? script::Unpacked::TooLarge
                                                          : script::Unpacked::Damaged;
    std::string error;
    const std::optional<std::vector<model::Command>> commands = script::readLinkText(how, m_file, error);
    m_file.clear();
    if (!commands)
        return message(model::writtenError(error));
    m_log.restart(*commands, "");
    m_lastMessage.reset();
    return val::null();
}

val PageSession::openExample(int index)
{
    const std::vector<script::Example> &all = script::examples();
    // An index outside the list changes nothing and answers null, the same answer as an example
    // that opens without a message.
    if (index < 0 || std::size_t(index) >= all.size())
        return val::null();
    const script::Example &example = all[std::size_t(index)];
    m_log.restart(example.commands);
    // Commands given to restart do not pass through run(), so the message the example's last draw
    // has to show is fetched separately and kept as the last one. open() instead resets the last
    // message.
    const model::Outcome said = script::lastDrawMessage(example.commands);
    m_lastMessage = said;
    return said ? message(*said) : val::null();
}

val PageSession::rgb()
{
    return rgbView(m_rgb, m_log.session().Draw2D().surface());
}

namespace {

val arrayOf(std::initializer_list<val> items)
{
    val a = val::array();
    for (const val &item : items)
        a.call<void>("push", item);
    return a;
}

} // namespace

namespace {

// One plot of the Details content as the page paints it (PageSession::details).
val plotValue(const model::SplineDetails::Plot &p)
{
    val plot = val::object();
    plot.set("title", p.title);
    plot.set("note", p.note);
    plot.set("markers", p.markers);
    plot.set("summary", model::plotSummary(p));
    const model::SplineDetails::Plot::Axes axes = p.axes();
    // Without axes there is nothing to draw, so lines, axes, xLabels and yTicks are left out and
    // the title, note, markers and summary remain. A reader must check for the keys.
    if (!axes.empty) {
        // The drawn x and y (log10 on a log scale) of each vertex, null where it has none.
        val lines = val::array();
        for (const auto &line : p.lines) {
            val points = val::array();
            for (const auto &point : line) {
                // Both coordinates are tested before any drawing question, so infinities and NaN
                // never reach drawnX or drawnY.
                const bool finite = std::isfinite(point[0]) && std::isfinite(point[1]);
                // A vertex gives [x, y], [x, null] or null. With both scales logarithmic, (0.01,
                // 1) gives [-2, 0]; (0.01, 0) has a place across but no height and gives [-2,
                // null]; (0, 1) has no place across and gives null. Null entries keep each vertex
                // at its own index.
                points.call<void>("push", !finite ? val::null()
                                          : p.drawable(point) ? arrayOf({val(p.drawnX(point[0])), val(p.drawnY(point[1]))})
                                          : p.logX && point[0] <= 0 ? val::null()
                                                                    : arrayOf({val(p.drawnX(point[0])), val::null()}));
            }
            lines.call<void>("push", points);
        }
        plot.set("lines", lines);
        val ticks = val::array();
        for (const auto &[y, label] : axes.yTicks)
            ticks.call<void>("push", arrayOf({val(y), val(label)}));
        plot.set("axes", arrayOf({val(axes.xMin), val(axes.xMax), val(axes.yMin), val(axes.yMax)}));
        plot.set("xLabels", arrayOf({val(axes.xMinLabel), val(axes.xMaxLabel)}));
        plot.set("yTicks", ticks);
        if (axes.zeros)
            plot.set("zeros", texts::tr(texts::Id::DetailsPlotZeros));
    }
    // A plot without named curves gets neither curves nor curveOf, so their absence is the sign
    // that its lines are not told apart by colour.
    if (!p.curves.empty()) {
        val curves = val::array(), curveOf = val::array();
        for (const model::SplineDetails::Plot::Curve &c : p.curves) {
            val curve = val::object();
            curve.set("name", c.name);
            curve.set("color", arrayOf({val(c.color.r), val(c.color.g), val(c.color.b)}));
            curves.call<void>("push", curve);
        }
        for (const std::size_t k : p.curveOf)
            curveOf.call<void>("push", double(k));
        plot.set("curves", curves);
        plot.set("curveOf", curveOf);
    }
    return plot;
}

} // namespace

val PageSession::details(double left, double right) const
{
    // The report is built anew from the session and the two end slopes at each call. Nothing is
    // cached, so the content cannot lag behind the log, at the cost of the work being repeated.
    const model::SplineReport report = model::SplineReport::build(m_log.session(), {left, right});
    const model::SplineDetails details = model::SplineDetails::of(report);
    val v = val::object();
    v.set("verdict", details.verdict);
    // The fault and the hint are optional, and their keys are missing, not null, when there is
    // none.
    if (details.faultHtml)
        v.set("faultHtml", *details.faultHtml);
    if (details.hint)
        v.set("hint", *details.hint);
    v.set("numbersHtml", details.numbersHtml);
    v.set("formulaExists", model::SplineFormula::of(report).exists());
    const auto plotsOf = [](const auto &list) {
        val plots = val::array();
        for (const model::SplineDetails::Plot &p : list)
            plots.call<void>("push", plotValue(p));
        return plots;
    };
    v.set("plots", plotsOf(details.plots));
    v.set("errorPlots", plotsOf(details.errorPlots));
    return v;
}

std::string PageSession::detailsPlotTable(int k, double left, double right) const
{
    const model::SplineDetails details = model::SplineDetails::of(model::SplineReport::build(m_log.session(), {left, right}));
    // k counts through the plots list and not errorPlots. at() throws for an index past the end,
    // and a negative k turns into a huge one and throws as well.
    return model::plotTableHtml(details.plots.at(std::size_t(k)));
}

std::string PageSession::formula(int format) const
{
    // Unlike details(), this passes no end slopes to the report. format must be the number of one
    // of SplineFormula's formats, as the cast does not check it; where no formula exists the
    // answer is an empty string.
    const model::SplineFormula f = model::SplineFormula::of(model::SplineReport::build(m_log.session()));
    return f.exists() ? f.format(model::SplineFormula::Format(format)) : std::string();
}

val PageSession::overlays(int shown, double left, double right) const
{
    return shapesValue(sessionOverlayShapes(m_log.session(), overlaysOf(shown, left, right))).overlays;
}

void PageSession::exploreRefresh()
{
    // Starts over only when the session is no longer the one the exploration began from, so
    // handles already moved survive a refresh that finds nothing new. The other explore methods do
    // not check this, so call it before them when the session may have changed.
    if (!m_exploration.startedFrom(m_log.session()))
        exploreReset();
}

std::string PageSession::exploreDescription() const
{
    return model::exploreDescription(m_exploration);
}

std::string PageSession::exploreReadout(int i) const
{
    // A negative i stands for no handle, matching the -1 that exploreHandleAt() returns when it
    // finds none, so its result can be passed straight on.
    return ui::exploreReadout(m_exploration, i < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(i)));
}

val PageSession::explorePoint(int i) const
{
    // i must be the index of an existing handle; -1 from exploreHandleAt() has to be filtered out
    // first, as it is not treated specially here.
    const plot::PixelPointF c = m_exploration.centre(std::size_t(i));
    val v = val::object();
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
    // Spline and overlays come from one frame, so both show the handles at the same positions.
    const model::Exploration::Frame frame = m_exploration.frame(overlaysOf(shown, left, right));
    const ShapesValue shapes = shapesValue(frame.overlays, frame.spline.lines);
    val v = val::object();
    v.set("spline", shapes.spline);
    v.set("overlays", shapes.overlays);
    return v;
}

void PageSession::exploreApply()
{
    // The commands are made, with the session's present curve colour, before restart replaces the
    // log they are taken alongside.
    m_log.restart(m_exploration.applyCommands(m_log.session().curveColor()));
    m_lastMessage.reset();
    // Has to follow the restart, so that the exploration begins again from the session just
    // written and not from the one it replaced.
    exploreReset();
}

plot::Overlays PageSession::overlaysOf(int shown, double left, double right)
{
    plot::Overlays which;
    // Bit i of shown switches row i: 5 is binary 101 and shows rows 0 and 2. Bits beyond the
    // table's last row are ignored.
    for (std::size_t i = 0; i < plot::OverlayCount; ++i)
        which.shown[i] = (shown >> i) & 1;
    which.settings.slopes = {left, right};
    return which;
}

val PageSession::message(const model::Message &m)
{
    val v = val::object();
    v.set("kind", m.kind == model::Message::Kind::Error ? "error" : "information");
    v.set("text", m.text());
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
    // Stored even when the command had nothing to say, so an earlier message does not outlive the
    // next command.
    m_lastMessage = outcome;
    return outcome ? message(*outcome) : val::null();
}

std::string PageSession::cursorReadout(int col, int row) const
{
    return ui::keyboardCursorReadout(m_log.session().Draw2D().viewport(), {col, row});
}

val PageCursor::press(const std::string &key, bool shift, bool otherModifiers)
{
    val v = val::object();
    const std::optional<ui::KeyboardCursor::Key> k = ui::keyboardCursorKey(key);
    // A key the cursor does not know, or one held with another modifier, leaves the cursor
    // untouched and is reported as not handled, so the caller can let it have its usual effect.
    if (!k || otherModifiers) {
        v.set("handled", false);
        v.set("setPoint", val::null());
        return v;
    }
    const ui::KeyboardCursor::Action action = m_cursor.press(*k, shift);
    v.set("handled", action.handled);
    // The place is only reported. No point is set here; the caller must pass col and row on to the
    // session itself.
    if (action.setPoint) {
        val at = val::object();
        at.set("col", action.setPoint->col);
        at.set("row", action.setPoint->row);
        v.set("setPoint", at);
    } else {
        v.set("setPoint", val::null());
    }
    return v;
}

val PageCursor::state() const
{
    val v = val::object();
    v.set("shown", m_cursor.shown());
    v.set("col", m_cursor.at().col);
    v.set("row", m_cursor.at().row);
    v.set("readoutAtTop", m_cursor.readoutAtTop());
    v.set("arm", ui::KeyboardCursor::Arm);
    v.set("gap", ui::KeyboardCursor::Gap);
    return v;
}

val PageTrace::start(const PageSession &session)
{
    const model::ToneSequence sequence = session.toneSequence();
    // The stepper gets the very tones sent to the page, so the index that press() returns points
    // into the same array. A new start() is needed once the session's curve changes.
    m_stepper.start(sequence.tones);
    val tones = val::array();
    for (const model::Tone &t : sequence.tones) {
        val tone = val::object();
        tone.set("time", t.time);
        tone.set("duration", t.duration);
        tone.set("frequency", t.frequency);
        tone.set("pan", t.pan);
        tone.set("node", t.node);
        tone.set("x", t.x);
        tone.set("y", t.y);
        tones.call<void>("push", tone);
    }
    val look = val::object();
    look.set("toneLevel", model::tones::ToneLevel);
    look.set("tickLevel", model::tones::TickLevel);
    look.set("ramp", model::tones::Ramp);
    look.set("tickDuration", model::tones::TickDuration);
    look.set("stepDuration", model::tones::StepDuration);
    val v = val::object();
    v.set("tones", tones);
    v.set("problem", sequence.problem ? PageSession::message(*sequence.problem) : val::null());
    v.set("text", ui::tracePlayingText(sequence.tones));
    v.set("look", look);
    return v;
}

val PageTrace::press(const std::string &key, bool shift, bool otherModifiers)
{
    // Stays as constructed when the key is unknown or another modifier is held, and its fields are
    // then reported as they are.
    ui::TraceStepper::Action action;
    if (!otherModifiers) {
        // Escape is tested first and goes to the stepper's own escape(); shift makes no difference
        // to it.
        if (key == "Escape")
            action = m_stepper.escape();
        else if (const std::optional<ui::KeyboardCursor::Key> k = ui::keyboardCursorKey(key))
            action = m_stepper.press(*k, shift);
    }
    val v = val::object();
    v.set("handled", action.handled);
    v.set("tone", action.tone ? val(int(*action.tone)) : val::null());
    v.set("replay", action.replay);
    v.set("ended", action.ended);
    // The tone's index refers to the tones given at the last start(), which the stepper keeps, so
    // the readout needs no session. Without a tone both tone and readout are null.
    v.set("readout", action.tone ? val(ui::traceReadout(m_stepper.tones()[*action.tone])) : val::null());
    return v;
}

} // namespace web
