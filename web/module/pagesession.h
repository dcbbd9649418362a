// The page's session: the command log, as the desktop's panel keeps it, and Explore's
// copy of the points beside it. Each command returns null, or { kind: "information" |
// "error", text } for the one message box the desktop would show.

#pragma once

#include "model/command.h"
#include "model/commandlog.h"
#include "model/exploration.h"
#include "model/message.h"
#include "model/surfacedescription.h"
#include "plot/overlays.h"
#include "ui/keyboardcursor.h"
#include "ui/tracestepper.h"

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

namespace web {

class PageSession
{
public:
    // button: 0 left, 1 middle, 2 right (a DOM MouseEvent's button).
    emscripten::val click(int col, int row, int button);
    emscripten::val point(double x, double y);
    // The function command (Function…), chebyshev choosing Chebyshev nodes.
    emscripten::val function(double a, double b, int n, bool chebyshev, const std::string &expression);
    // The Function dialog's fields as typed, read as the desktop's dialog reads them
    // (ui::readFunctionFields; the ends take the decimal comma as well as the point, as
    // Enter Point's fields do): { setting: [a, b, n, chebyshev, expression], function()'s
    // arguments } when the command would take them, else { problem: { field
    // ("expression", "from", "to" or "nodes", the one to mend), text } }.
    emscripten::val functionFields(const std::string &expression, const std::string &from, const std::string &to,
                                   const std::string &nodes, bool chebyshev) const;
    emscripten::val draw() { return run(command(model::Command::Kind::Draw)); }
    emscripten::val clear() { return run(command(model::Command::Kind::Clear)); }
    emscripten::val color(int r, int g, int b);
    emscripten::val colorCancel() { return run(command(model::Command::Kind::ColorCancel)); }

    bool canUndo() const { return m_log.canUndo(); }
    bool canRedo() const { return m_log.canRedo(); }
    void undo()
    {
        m_log.undo();
        m_lastMessage.reset();
    }
    void redo()
    {
        m_log.redo();
        m_lastMessage.reset();
    }

    // The colour of the next curve as 0xRRGGBB.
    int curveColor() const;
    int commandCount() const { return int(m_log.commands().size()); }

    // The log as a session file's text: what Save writes and the page keeps in storage.
    std::string sessionText() const;
    // The commands Redo gives back, as a script, kept beside the session text; empty
    // when there are none.
    std::string redoText() const;

    // The rest of the history, kept beside the session and redo texts: the logs an Open
    // or Apply replaced (earlier, the latest last) and those whose Open was undone
    // (later, the next to redo last), each { text, opened, redo, name } (its session text,
    // how many of its commands came from the file opened, its redo text, the file's
    // name), and the current log's opened and name; null when there is none of it.
    emscripten::val keptLogs() const;

    // A kept session given back, quietly, as it was: its commands, which can all be
    // undone, the redo list (redoText) that Redo gives back, and the rest of its history
    // (keptLogs, or null), Opens done and undone: a reload. False (nothing changed) when
    // the session's text is not a script; a redo text or kept logs that do not read are
    // left out.
    bool resume(const std::string &text, const std::string &redoText, const emscripten::val &keptLogs);

    // The address of a buffer of size bytes for a file's bytes, for open().
    std::uintptr_t fileBuffer(std::size_t size);

    // Opens the session file whose bytes are in fileBuffer() as the desktop opens a file
    // (undoably); the error message, naming the file, when it is not a script; null
    // when opened. A file larger than maxSessionFileBytes() is refused unread: pass an
    // empty buffer and its size.
    emscripten::val open(const std::string &name, double size);
    // Opens a link's unpacked text, in fileBuffer(), as open() opens a file: unpacked
    // is how the page's inflate went ("whole", "tooLarge" or "damaged", with an empty
    // buffer for those two); the error message when it does not open, null when opened.
    emscripten::val openLink(const std::string &unpacked);

    // Opens example index of script::examples() as open() opens a file, but with no
    // file (Save names it session.script); what its last Draw says (the fault or the hint
    // that is its lesson), or null.
    emscripten::val openExample(int index);

    emscripten::val rgb();

    // The surface as text for screen readers (model::surfaceDescription), with the message
    // of the last command run, if it gave one, or an example's (Undo, Redo, an Open, a
    // link, a resume and Apply, which replay quietly, leave none).
    std::string description() const { return model::surfaceDescription(m_log.session(), m_lastMessage); }

    // What the Spline Details panel shows (model::SplineDetails), with the clamped
    // spline's end slopes (left, right): { verdict, faultHtml?, hint?, numbersHtml,
    // formulaExists, plots }, each plot { title, note, markers, summary (its text
    // alternative, model::plotSummary) } and, when it has
    // something to draw, { lines (vertices [x, drawn y], the y null for a value a log
    // scale has no place for; null for one not finite), axes [xMin, xMax, yMin, yMax],
    // xLabels, yTicks [[y, label]], zeros (the key to the hollow marks, when there are
    // some) } and, for a plot of several curves, { curves [{ name, color [r, g, b] }],
    // curveOf (each line's curve) }; and errorPlots, the Error section's, as plots (none
    // without a function). The vertices' x is drawn x too (log10 on a log scale).
    emscripten::val details(double left, double right) const;

    // Plot k of the Details content (as details' plots) as a data table's HTML
    // (model::plotTableHtml), made only when the page shows it.
    std::string detailsPlotTable(int k, double left, double right) const;

    // The last Draw's formula as text (0), LaTeX (1) or CSV (2); empty when there is none.
    std::string formula(int format) const;

    // The overlays of the rows whose bits are set in shown (bit i for row i of the
    // overlay table), for the current points, in continuous surface pixels: as
    // shapesValue's overlays.
    emscripten::val overlays(int shown, double left, double right) const;

    // --- Explore: the points moved on a copy (model::Exploration), never on the session.

    // Starts again from the session's points (Reset, and after Apply).
    void exploreReset() { m_exploration.reset(m_log.session()); }
    // After a command: the session's points again, unless they are still those the
    // exploration started from.
    void exploreRefresh();
    int explorePointCount() const { return int(m_exploration.points().size()); }
    bool exploreMoved() const { return m_exploration.moved(); }
    // Point i's handle: { cx, cy }, its centre in continuous surface pixels.
    emscripten::val explorePoint(int i) const;
    // The line under the plot (ui::exploreReadout) with handle i held or focused, or
    // none when i < 0.
    std::string exploreReadout(int i) const;
    // The plot as text for screen readers (model::exploreDescription).
    std::string exploreDescription() const;
    // The handle within radius surface pixels of (x, y), or -1.
    int exploreHandleAt(double x, double y, double radius) const;
    void exploreMoveTo(int i, int col, int row) { m_exploration.moveTo(std::size_t(i), {col, row}); }
    void exploreMoveBy(int i, int columns, int rows) { m_exploration.moveBy(std::size_t(i), columns, rows); }
    // The live curves for the moved points: { spline: lines, overlays: as overlays() },
    // in continuous surface pixels (shapesValue).
    emscripten::val exploreFrame(int shown, double left, double right) const;
    // Apply: the moved points in order of x and a Draw, opened as one undoable step.
    void exploreApply();

    // The surface's keyboard cursor at (col, row) read out (ui::keyboardCursorReadout)
    // in this session's world window.
    std::string cursorReadout(int col, int row) const;

    // A message as the page shows it: { kind: "information" | "error", text }.
    static emscripten::val message(const model::Message &m);

    // The last Draw's curve as sound (model::toneSequence).
    model::ToneSequence toneSequence() const { return model::toneSequence(m_log.session()); }

private:
    static plot::Overlays overlaysOf(int shown, double left, double right);
    model::Command command(model::Command::Kind kind) const;
    emscripten::val run(const model::Command &c);

    model::CommandLog m_log;
    model::Exploration m_exploration;
    model::Outcome m_lastMessage;
    std::vector<std::uint8_t> m_rgb;
    std::string m_file;
};

// The surface's keyboard cursor (ui::KeyboardCursor) for the page: keys by the names a
// keydown event gives them.
class PageCursor
{
public:
    // What the key did: { handled, setPoint: { col, row } or null }; a key the cursor
    // does not take, or one with Ctrl, Alt or Meta, is not handled.
    emscripten::val press(const std::string &key, bool shift, bool otherModifiers);
    void hide() { m_cursor.hide(); }
    // { shown, col, row, readoutAtTop, arm, gap }.
    emscripten::val state() const;

private:
    ui::KeyboardCursor m_cursor;
};

// Hearing the curve (model::toneSequence) and stepping along it (ui::TraceStepper) for
// the page: keys by the names a keydown event gives them.
class PageTrace
{
public:
    // Starts stepping along session's curve at its first tone: { tones, problem, text,
    // look }: each tone { time, duration, frequency, pan, node, x, y } (as model::Tone);
    // problem the message to say when there is no curve (tones empty), else null; text
    // what starting says; look the levels and times the tones are played with
    // (model::tones: toneLevel, tickLevel, ramp, tickDuration, stepDuration).
    emscripten::val start(const PageSession &session);
    // What a key did while stepping: { handled, tone (the tone to sound, or null), replay,
    // ended, readout (what the tone reads out, or null) }; a key the trace does not take,
    // one with Ctrl, Alt or Meta, or any key while not stepping, is not handled.
    emscripten::val press(const std::string &key, bool shift, bool otherModifiers);
    void stop() { m_stepper.stop(); }
    bool stepping() const { return m_stepper.stepping(); }

private:
    ui::TraceStepper m_stepper;
};

} // namespace web
