// The Interpolation window's surface, the panel's state and the round after every
// command: repaint, keep, report.
import { $, curveHex, form, session } from './session.mjs';
import { paintOverlays } from './overlays.mjs';
import { refreshDetails } from './details.mjs';
import { keep } from './storage.mjs';
import { say } from './messages.mjs';

export const canvas = $('surface');
const context = canvas.getContext('2d');
const image = context.createImageData(form.surfaceSize, form.surfaceSize);

export function paintSurface() {
    const rgb = session.rgb();
    const rgba = image.data;
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
        rgba[j] = rgb[i];
        rgba[j + 1] = rgb[i + 1];
        rgba[j + 2] = rgb[i + 2];
        rgba[j + 3] = 255;
    }
    context.putImageData(image, 0, 0);
}

export function paintPanel() {
    $('indicator').style.background = curveHex();
    $('undo').disabled = !session.canUndo();
    $('redo').disabled = !session.canRedo();
}

// After a command: the surface (unless a fault interrupted a Draw: what it wrote shows
// with the next repaint, as on the desktop), the panel, the storage.
export function refresh(repaintSurface = true) {
    if (repaintSurface) paintSurface();
    paintPanel();
    paintOverlays();
    refreshDetails();
    keep();
}

// Runs one command of the session and reports its message.
export function command(run, { faultRepaints = true } = {}) {
    const outcome = run();
    refresh(faultRepaints || outcome === null || outcome.kind !== 'error');
    if (outcome !== null) say(outcome);
}
