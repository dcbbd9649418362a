// The page's controller: the page's state (the module's session and the settings around
// it) changes only through the functions here, each of which then hands every view the
// change, as the desktop's panel emits sessionChanged after each command. The views
// read the state and render it; none reads state back out of the page's elements, and
// none imports another to make it repaint.
//
// A change says what moved, so that a view can skip what it does not show:
//   session   the session ran a command (its points, curves, colour or history)
//   surface   the surface's pixels (a Draw that a fault interrupts leaves them unshown)
//   start     the page starting, with the session kept in this tab
//   overlays, slopes, details, ended   the settings of the same names
//   explore   Explore's copy of the points moved
//   lesson    an example opened, or its session over (its note shows or goes)
//   examples  the list of examples shown or hidden
//   scale     the surface's scale and canvas side (the screen, or the window's width, changed)
import { module } from './module.mjs';
import { say } from './messages.mjs';

const current = {
    session: new module.PageSession(),
    shown: 0, // bit i set: row i of the overlay table is drawn
    slopes: [0, 0], // the clamped spline's end slopes, s′(x₀) and s′(xₙ)
    detailsOpen: false, // the Spline Details panel
    ended: false, // after Exit, until Back or New session
    // The open example, { title, notice, commands }, until its session is over: the next
    // Open, Clear, New session or the Undo of its Open; else null.
    lesson: null,
    examplesOpen: false, // the list of examples
    surfaceScale: 1, // device pixels a surface pixel, each way
    surfaceSide: 500, // the surface's canvases' side in device pixels (the surface and a margin)
};
// The state as the views see it: read only. New session replaces the session object:
// read state.session at each use rather than keeping it.
export const state = Object.freeze({
    get session() { return current.session; },
    get shown() { return current.shown; },
    get slopes() { return current.slopes; },
    get detailsOpen() { return current.detailsOpen; },
    get ended() { return current.ended; },
    get lesson() { return current.lesson; },
    get examplesOpen() { return current.examplesOpen; },
    get surfaceScale() { return current.surfaceScale; },
    get surfaceSide() { return current.surfaceSide; },
});

let views = [];
function update(change) {
    for (const render of views) render(change);
}

// Starts the page with these views, in the order they render: resume(session) first
// puts back the session kept in this tab, if any.
export function start(pageViews, resume) {
    views = pageViews;
    resume(current.session);
    update({ start: true, session: true, surface: true, overlays: true, slopes: true, details: true, ended: true });
}

// Runs one command of the session, run(session), which returns the one message the
// desktop would show, or null; then renders, then says the message. A Draw that a fault
// interrupts (faultRepaints false) leaves the surface as it is shown: what the Draw wrote
// shows with the next repaint, as on the desktop. A command that ends an example's
// session (endsLesson: an Open, Clear, the Undo of the example's Open) takes its note
// away.
export function command(run, { faultRepaints = true, endsLesson = false } = {}) {
    const ending = endsLesson && current.lesson !== null;
    const outcome = run(current.session) ?? null;
    if (ending) current.lesson = null;
    update({ session: true, surface: faultRepaints || outcome === null || outcome.kind !== 'error', lesson: ending });
    if (outcome !== null) say(outcome);
}

// Whether Undo now takes back the open example's Open.
export const atLessonStart = () => current.lesson !== null && current.session.commandCount() === current.lesson.commands;

// Example index of the module's examples (examples), opened as an Open, with its
// overlays and slopes; then what its last Draw says, since the fault or the hint is its
// lesson.
export function openExample(examples, index) {
    const example = examples[index];
    const outcome = current.session.openExample(index) ?? null;
    current.lesson = { title: example.title, notice: example.notice, commands: current.session.commandCount() };
    current.shown = example.shown;
    current.slopes = [...example.slopes];
    current.examplesOpen = false;
    update({ session: true, surface: true, overlays: true, slopes: true, lesson: true, examples: true });
    if (outcome !== null) say(outcome);
}

export function showExamples(open) {
    current.examplesOpen = open;
    update({ examples: true });
}

// A fresh session in place of this one, whose points and history are discarded; the
// program runs again if it had ended.
export function newSession() {
    current.session.delete();
    current.session = new module.PageSession();
    current.ended = false;
    current.lesson = null;
    update({ session: true, surface: true, ended: true, lesson: true });
}

export function showOverlay(row, shown) {
    current.shown = shown ? current.shown | (1 << row) : current.shown & ~(1 << row);
    update({ overlays: true });
}

export function setSlopes(left, right) {
    current.slopes = [left, right];
    update({ slopes: true });
}

export function showDetails(open) {
    current.detailsOpen = open;
    update({ details: true });
}

export function setSurfaceScale(scale, side) {
    current.surfaceScale = scale;
    current.surfaceSide = side;
    update({ scale: true });
}

export function setEnded(ended) {
    current.ended = ended;
    update({ ended: true });
}

// A move of Explore's copy of the points, run(session): the session's commands are
// untouched (Apply is a command).
export function explore(run) {
    run(current.session);
    update({ explore: true });
}
