// The Interpolation window's surface: the module's pixels painted on a canvas, its text
// for screen readers (the module's description, in a polite live region that describes
// the canvas), and a press on it, which sets a point.
//
// Its pixels stay exact at every screen size: each surface pixel is shown as a square of
// a whole number of device pixels, the scale (see fittedScale), never blended. The canvas
// holds the image already enlarged, one backing pixel to a device pixel, and its CSS side
// is a whole number of device pixels, so the browser copies it to the screen as it is.
// Scaling the 500-pixel image to a fractional CSS size instead (1000/3 px at 3 device
// pixels a CSS pixel) has the browser resample it, and a column shifts.
import { $, form } from './module.mjs';
import { command, setSurfaceScale, state } from './controller.mjs';

export const canvas = $('surface');
const context = canvas.getContext('2d');
const frame = $('surface-frame');
const description = $('surface-description');
let image = null;
// The surface's own pixels as shown (a Draw that a fault interrupts leaves them as they
// were), on a canvas of their own off the page, one pixel a pixel: what Export Image and
// Copy Image hand over and Explore fades behind its handles.
export const surfaceImage = Object.assign(document.createElement('canvas'), { width: form.surfaceSize, height: form.surfaceSize });
const shown = surfaceImage.getContext('2d').createImageData(form.surfaceSize, form.surfaceSize);

// The side of the canvases for a surface enlarged scale times: the least CSS length on
// the layout's grid (1/64 px in chromium) that holds it and is a whole number of device
// pixels, in CSS and device pixels. The device pixels beyond the surface's (2 at 3 device
// pixels a CSS pixel, where 1000 device pixels are 333.33 CSS px) are a transparent margin.
function canvasSide(scale, ratio) {
    const least = Math.ceil((form.surfaceSize * scale * 64) / ratio - 1e-6);
    for (let grid = least; grid < least + 64 * 16; grid++) {
        const device = (grid * ratio) / 64;
        if (Math.abs(device - Math.round(device)) < 1e-6) return { css: grid / 64, device: Math.round(device) };
    }
    return { css: least / 64, device: form.surfaceSize * scale };
}

// The device pixels a surface pixel: as many as a CSS pixel has, to the nearest whole
// number (so the surface keeps about its size of one pixel a CSS pixel, and at one device
// pixel a CSS pixel it is exactly that), fewer where the window is too narrow for them;
// at least one, in a frame that scrolls where even that is too wide.
function fittedScale(ratio) {
    const windowBox = $('surface-window');
    const room = $('desktop').clientWidth - (windowBox.offsetWidth - windowBox.clientWidth);
    let scale = Math.max(1, Math.round(ratio));
    while (scale > 1 && canvasSide(scale, ratio).css > room) scale--;
    return scale;
}

// The surface's canvases at the scale that fits: each canvas sizes its own backing store
// from the state's surfaceScale and surfaceSide; the CSS side they share is set here.
function fitSurface() {
    const ratio = window.devicePixelRatio || 1, scale = fittedScale(ratio), side = canvasSide(scale, ratio);
    frame.style.setProperty('--surface-side', `${side.css}px`);
    if (scale !== state.surfaceScale || side.device !== state.surfaceSide) setSurfaceScale(scale, side.device);
    alignSurface(ratio);
}

// Where the layout puts the canvases between device pixels (at a fractional ratio: 371 CSS
// px is 1020.25 device pixels at 2.75), the browser blends their edge rows with what lies
// under them; they are moved by that fraction onto the device pixels, in the document,
// which the page's scrolling moves by whole device pixels.
let nudge = [0, 0]; // the move now set, CSS px
function alignSurface(ratio) {
    const box = canvas.getBoundingClientRect();
    const at = [(box.left - nudge[0] + window.scrollX) * ratio, (box.top - nudge[1] + window.scrollY) * ratio];
    nudge = at.map((v) => (Math.abs(Math.round(v) - v) < 1e-3 ? 0 : (Math.round(v) - v) / ratio));
    if (nudge[0] === 0 && nudge[1] === 0) frame.style.removeProperty('--surface-nudge');
    else frame.style.setProperty('--surface-nudge', `${nudge[0]}px ${nudge[1]}px`);
}
const fitting = new ResizeObserver(fitSurface);
for (const id of ['desktop', 'panel-window', 'surface-window']) fitting.observe($(id));
// A window moved to a screen of another pixel ratio, or the page zoomed, keeping its size.
(function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
        fitSurface();
        watchRatio();
    }, { once: true });
})();

export function renderSurface(change) {
    // After every command, whether or not a fault left the pixels unshown: the message
    // the description ends with is the fault's.
    if (change.session) {
        const text = state.session.description();
        if (description.textContent !== text) description.textContent = text;
    }
    if (!change.surface && !change.scale) return;
    const scale = state.surfaceScale, size = form.surfaceSize, side = state.surfaceSide;
    if (change.surface) {
        const rgb = state.session.rgb(), own = shown.data;
        for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
            own[j] = rgb[i];
            own[j + 1] = rgb[i + 1];
            own[j + 2] = rgb[i + 2];
            own[j + 3] = 255;
        }
        surfaceImage.getContext('2d').putImageData(shown, 0, 0);
    }
    if (canvas.width !== side) canvas.width = canvas.height = side;
    if (image === null || image.width !== side) image = context.createImageData(side, side);
    // Each pixel written scale times along its row, and the row copied down scale - 1
    // times; the margin past the surface stays transparent.
    const own = shown.data, rgba = image.data, rowBytes = side * 4, surfaceBytes = size * scale * 4;
    for (let row = 0, i = 0; row < size; row++) {
        const start = row * scale * rowBytes;
        for (let col = 0, j = start; col < size; col++, i += 4)
            for (let k = 0; k < scale; k++, j += 4) {
                rgba[j] = own[i];
                rgba[j + 1] = own[i + 1];
                rgba[j + 2] = own[i + 2];
                rgba[j + 3] = 255;
            }
        for (let k = 1; k < scale; k++) rgba.copyWithin(start + k * rowBytes, start, start + surfaceBytes);
    }
    context.putImageData(image, 0, 0);
}

// The surface pixel under a pointer, or null off the surface: the device pixel it is in,
// counted from the canvas's first device pixel (the browser puts its edges on device
// pixels), divided by the scale.
export function surfacePixel(event) {
    const ratio = window.devicePixelRatio || 1, box = canvas.getBoundingClientRect(), scale = state.surfaceScale;
    const col = Math.floor((Math.floor(event.clientX * ratio) - Math.round(box.left * ratio)) / scale);
    const row = Math.floor((Math.floor(event.clientY * ratio) - Math.round(box.top * ratio)) / scale);
    const size = form.surfaceSize;
    return col < 0 || row < 0 || col >= size || row >= size ? null : { col, row };
}

// A finger sets the point of the pixel it touched when it lifts, as a press: one that
// moves farther than this (CSS pixels) first, a scroll of the frame or the page (which
// the browser then takes over, cancelling the pointer), or one that another finger joins
// sets none.
const TouchSlop = 8;
const fingers = new Set(); // the touch pointers down
let tap = null; // the one finger down, while it is still a tap: { id, x, y, at }

function touchDown(event, at) {
    fingers.add(event.pointerId);
    tap = fingers.size === 1 && at !== null ? { id: event.pointerId, x: event.clientX, y: event.clientY, at } : null;
}
canvas.addEventListener('pointermove', (event) => {
    if (tap !== null && event.pointerId === tap.id && Math.hypot(event.clientX - tap.x, event.clientY - tap.y) > TouchSlop) tap = null;
});
function touchUp(event, lifted) {
    fingers.delete(event.pointerId);
    if (tap === null || event.pointerId !== tap.id) return;
    const { at } = tap;
    tap = null;
    if (lifted) command((session) => session.click(at.col, at.row, 0));
}
canvas.addEventListener('pointercancel', (event) => touchUp(event, false));

// A press with any button or pen sets a point at the surface pixel under it.
canvas.addEventListener('pointerdown', (event) => {
    const at = surfacePixel(event);
    if (event.pointerType === 'touch') {
        touchDown(event, at);
        return;
    }
    if (at === null) return;
    event.preventDefault();
    // The release comes here too, wherever it happens (see pointerup below).
    canvas.setPointerCapture(event.pointerId);
    command((session) => session.click(at.col, at.row, event.pointerType === 'mouse' ? event.button : 0));
});
// The press was the command: a mouse's back and forward buttons would otherwise also
// take the browser back or forward on their release, away from the page.
canvas.addEventListener('pointerup', (event) => {
    event.preventDefault();
    if (event.pointerType === 'touch') touchUp(event, true);
});
canvas.addEventListener('contextmenu', (event) => event.preventDefault());
