// Explore: the points as handles, moved on a copy of the session's points. The live
// curves (the natural spline through the moved points in order of x, and the chosen
// overlays) are the module's Exploration frame; the surface is only a faded backdrop
// here, and the session changes only by Apply, as one step that Undo takes back.
import { $, form, module, rgbOf } from './module.mjs';
import { command, explore, state } from './controller.mjs';
import { surfaceImage } from './surface.mjs';
import { paintShapes, strokeLines } from './overlays.mjs';

const exploreCanvas = $('explore');
const exploreContext = exploreCanvas.getContext('2d');
// The desktop's sizes (CSS pixels, whatever the plot's scale), steps and colours.
const { handleRadius: HandleRadius, focusRadius: FocusRadius, mouseRadius: MouseRadius, touchRadius: TouchRadius,
        outlineWidth: OutlineWidth, handleFill: HandleFill, heldFill: HeldFill, arrowStep: ArrowStep,
        shiftArrowStep: ShiftArrowStep, backdropFade: BackdropFade, splineWidth: SplineWidth, apply, reset }
    = JSON.parse(module.exploreJson());
$('explore-apply').textContent = apply;
$('explore-reset').textContent = reset;
let focusedHandle = null, heldHandle = null;

// Shown in the Spline Details panel: after a command, the copy of the points (the
// session's again, unless they are those it started from), and the frame over them.
export function renderExplore(change) {
    if (!state.detailsOpen) return;
    if (change.session || change.details) {
        state.session.exploreRefresh();
        if (focusedHandle !== null && focusedHandle >= state.session.explorePointCount()) focusedHandle = null;
    }
    if (change.session || change.details || change.overlays || change.slopes || change.explore) paintExplore();
}

// The frame, and the handles over it; also after a change of the handles' own focus.
function paintExplore() {
    if (!state.detailsOpen) return;
    const session = state.session;
    const box = exploreCanvas.getBoundingClientRect();
    const scale = window.devicePixelRatio || 1, size = form.surfaceSize;
    const side = Math.max(1, Math.round(box.width * scale));
    if (exploreCanvas.width !== side) exploreCanvas.width = exploreCanvas.height = side;
    const c = exploreContext, k = side / size;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.imageSmoothingEnabled = false;
    c.drawImage(surfaceImage, 0, 0, side, side);
    c.fillStyle = `rgba(255, 255, 255, ${BackdropFade})`;
    c.fillRect(0, 0, side, side);
    c.setTransform(k, 0, 0, k, 0, 0);
    const frame = session.exploreFrame(state.shown, ...state.slopes);
    // The live spline in the plots' colour of the curve colour, as on the desktop.
    const color = rgbOf(module.plotColor(session.curveColor()));
    strokeLines(c, frame.spline, { color, width: SplineWidth, dash: 'solid' });
    paintShapes(c, frame.overlays, true);
    c.setTransform(scale, 0, 0, scale, 0, 0);
    const css = box.width / size;
    for (let i = 0; i < session.explorePointCount(); ++i) {
        const p = session.explorePoint(i);
        const x = p.cx * css, y = p.cy * css;
        c.setLineDash([]);
        c.lineWidth = OutlineWidth;
        c.strokeStyle = 'white';
        c.fillStyle = `rgb(${(heldHandle === i ? HeldFill : HandleFill).join(', ')})`;
        c.beginPath();
        c.arc(x, y, HandleRadius, 0, 2 * Math.PI);
        c.fill();
        c.stroke();
        if (focusedHandle === i && document.activeElement === exploreCanvas) {
            c.strokeStyle = 'black';
            c.setLineDash([OutlineWidth, 2 * OutlineWidth]); // as Qt's dotted line
            c.beginPath();
            c.arc(x, y, FocusRadius, 0, 2 * Math.PI);
            c.stroke();
        }
    }
    showExploreState();
}

function showExploreState() {
    const session = state.session;
    const moved = session.exploreMoved();
    $('explore-apply').disabled = $('explore-reset').disabled = !moved;
    $('explore-readout').textContent = session.exploreReadout(heldHandle ?? focusedHandle ?? -1);
    $('explore-description').textContent = session.exploreDescription();
}

// A pointer position as continuous surface pixels.
function explorePosition(event) {
    const box = exploreCanvas.getBoundingClientRect();
    return [(event.clientX - box.left) * form.surfaceSize / box.width, (event.clientY - box.top) * form.surfaceSize / box.height];
}
exploreCanvas.addEventListener('pointerdown', (event) => {
    const [x, y] = explorePosition(event);
    const box = exploreCanvas.getBoundingClientRect();
    const radius = (event.pointerType === 'touch' ? TouchRadius : MouseRadius) * form.surfaceSize / box.width;
    const i = state.session.exploreHandleAt(x, y, radius);
    if (i < 0) return;
    event.preventDefault();
    exploreCanvas.focus();
    exploreCanvas.setPointerCapture(event.pointerId);
    heldHandle = focusedHandle = i;
    paintExplore();
});
// A pointer can move more often than the screen shows frames: the handle goes to the
// last place it was dragged to, once a frame.
let pendingMove = null;
function applyPendingMove() {
    if (pendingMove === null || heldHandle === null) return;
    const [col, row] = pendingMove;
    pendingMove = null;
    explore((session) => session.exploreMoveTo(heldHandle, col, row));
}
exploreCanvas.addEventListener('pointermove', (event) => {
    if (heldHandle === null || !exploreCanvas.hasPointerCapture(event.pointerId)) return;
    const [x, y] = explorePosition(event);
    if (pendingMove === null) requestAnimationFrame(applyPendingMove);
    pendingMove = [Math.floor(x), Math.floor(y)];
});
for (const type of ['pointerup', 'pointercancel']) {
    exploreCanvas.addEventListener(type, (event) => {
        if (heldHandle === null) return;
        // A handle held by a mouse's back or forward button: its release moves the
        // handle, not the browser.
        event.preventDefault();
        applyPendingMove();
        heldHandle = null;
        paintExplore();
    });
}
// Tab and Shift+Tab go from handle to handle, then on to the next control; the arrow
// keys move the focused handle.
exploreCanvas.addEventListener('keydown', (event) => {
    const count = state.session.explorePointCount();
    if (event.key === 'Tab' && count > 0) {
        const next = focusedHandle === null ? (event.shiftKey ? count - 1 : 0) : focusedHandle + (event.shiftKey ? -1 : 1);
        if (next < 0 || next >= count) {
            focusedHandle = null;
            paintExplore();
            return;
        }
        event.preventDefault();
        focusedHandle = next;
        paintExplore();
        return;
    }
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[event.key];
    if (!steps || focusedHandle === null) return;
    event.preventDefault();
    const step = event.shiftKey ? ShiftArrowStep : ArrowStep;
    explore((session) => session.exploreMoveBy(focusedHandle, steps[0] * step, steps[1] * step));
});
exploreCanvas.addEventListener('focus', paintExplore);
exploreCanvas.addEventListener('blur', paintExplore);
$('explore-reset').addEventListener('click', () => {
    heldHandle = focusedHandle = null;
    explore((session) => session.exploreReset());
});
// Apply opens the moved points as a script, as Open opens a file: one undoable step.
$('explore-apply').addEventListener('click', () => {
    heldHandle = focusedHandle = null;
    command((session) => session.exploreApply(), { endsLesson: true });
});
