// The surface's keyboard cursor (the module's PageCursor, ui::KeyboardCursor): while the
// surface has the focus, the keys move a crosshair over it, on a canvas of its own so
// that the surface's pixels stay the module's, and Space or Enter set a point at it as a
// left press of that pixel does. Its readout is shown over the surface and said by a
// polite live region. A press or the loss of the focus hides it.
import { $, form, module } from './module.mjs';
import { command, state } from './controller.mjs';
import { canvas } from './surface.mjs';

const cursor = new module.PageCursor();
const cursorCanvas = $('cursor');
const cursorContext = cursorCanvas.getContext('2d');
const readout = $('cursor-readout');

function paint() {
    // One backing pixel a device pixel, as the surface's.
    const now = cursor.state(), scale = state.surfaceScale, size = form.surfaceSize;
    if (cursorCanvas.width !== state.surfaceSide) cursorCanvas.width = cursorCanvas.height = state.surfaceSide;
    const c = cursorContext;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.clearRect(0, 0, cursorCanvas.width, cursorCanvas.height);
    if (!now.shown) {
        readout.textContent = '';
        return;
    }
    c.setTransform(scale, 0, 0, scale, 0, 0);
    const x = now.col + 0.5, y = now.row + 0.5, near = now.gap + 0.5, far = now.gap + now.arm + 0.5;
    const arms = [[x - far, y, x - near, y], [x + near, y, x + far, y], [x, y - far, x, y - near], [x, y + near, x, y + far]];
    for (const [color, width, cap] of [['white', 3, 'square'], ['black', 1, 'butt']]) {
        c.strokeStyle = color;
        c.lineWidth = width;
        c.lineCap = cap;
        c.beginPath();
        for (const [x0, y0, x1, y1] of arms) {
            c.moveTo(x0, y0);
            c.lineTo(x1, y1);
        }
        c.stroke();
    }
    // In a frame narrower than the surface, the frame scrolls to keep the cursor in view.
    const frame = canvas.parentElement, at = (x * scale) / (window.devicePixelRatio || 1);
    if (at < frame.scrollLeft || at > frame.scrollLeft + frame.clientWidth)
        frame.scrollLeft = at - frame.clientWidth / 2;
    readout.classList.toggle('top', now.readoutAtTop);
    readout.textContent = state.session.cursorReadout(now.col, now.row);
}

// Its canvas follows the surface's scale.
export function renderCursor(change) {
    if (change.scale) paint();
}

// Hides the cursor (and its readout), as a press does: hearing the curve takes its keys.
export function hideCursor() {
    if (!cursor.state().shown) return;
    cursor.hide();
    paint();
}

canvas.addEventListener('keydown', (event) => {
    const action = cursor.press(event.key, event.shiftKey, event.ctrlKey || event.altKey || event.metaKey);
    if (!action.handled) return;
    // The page's own keys (document's keydown) never see the cursor's.
    event.preventDefault();
    event.stopPropagation();
    paint();
    if (action.setPoint !== null) command((session) => session.click(action.setPoint.col, action.setPoint.row, 0));
});
canvas.addEventListener('pointerdown', hideCursor);
canvas.addEventListener('blur', hideCursor);
