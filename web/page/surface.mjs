// The Interpolation window's surface: the module's pixels painted on a canvas, its text
// for screen readers (the module's description, in a polite live region that describes
// the canvas), and a press on it, which sets a point.
import { $, form } from './module.mjs';
import { command, state } from './controller.mjs';

export const canvas = $('surface');
const context = canvas.getContext('2d');
const image = context.createImageData(form.surfaceSize, form.surfaceSize);
const description = $('surface-description');

export function renderSurface(change) {
    // After every command, whether or not a fault left the pixels unshown: the message
    // the description ends with is the fault's.
    if (change.session) {
        const text = state.session.description();
        if (description.textContent !== text) description.textContent = text;
    }
    if (!change.surface) return;
    const rgb = state.session.rgb();
    const rgba = image.data;
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
        rgba[j] = rgb[i];
        rgba[j + 1] = rgb[i + 1];
        rgba[j + 2] = rgb[i + 2];
        rgba[j + 3] = 255;
    }
    context.putImageData(image, 0, 0);
}

// A press with any button, pen or finger sets a point at the surface pixel under it.
canvas.addEventListener('pointerdown', (event) => {
    const box = canvas.getBoundingClientRect();
    const col = Math.floor((event.clientX - box.left) * form.surfaceSize / box.width);
    const row = Math.floor((event.clientY - box.top) * form.surfaceSize / box.height);
    if (col < 0 || row < 0 || col >= form.surfaceSize || row >= form.surfaceSize) return;
    event.preventDefault();
    // The release comes here too, wherever it happens (see pointerup below).
    canvas.setPointerCapture(event.pointerId);
    command((session) => session.click(col, row, event.pointerType === 'mouse' ? event.button : 0));
});
// The press was the command: a mouse's back and forward buttons would otherwise also
// take the browser back or forward on their release, away from the page.
canvas.addEventListener('pointerup', (event) => event.preventDefault());
canvas.addEventListener('contextmenu', (event) => event.preventDefault());
