// The Control Panel: its form (texts, places, sizes from the module) and its commands,
// with the surface's press, Undo, Redo, Enter Point and New session.
import { $, curveHex, form, module, replaceSession, session } from './session.mjs';
import { canvas, command, refresh } from './surface.mjs';
import { ask } from './messages.mjs';

function place(element, [left, top, width, height]) {
    Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
}
$('panel-title').textContent = form.panelTitle;
$('surface-title').textContent = form.draw2DTitle;
for (const [id, control] of [['draw', form.draw], ['clear', form.clear], ['exit', form.exit],
                             ['curve-color', form.curveColor], ['instruction', form.instruction],
                             ['copyright', form.copyright], ['credit', form.credit]]) {
    $(id).textContent = control.text;
    place($(id), control.rect);
    if (control.pixelSize) $(id).style.fontSize = `${control.pixelSize}px`;
}
place($('indicator'), form.indicator);
$('help-title').textContent = form.helpTitle;
$('point-title').textContent = form.enterPointTitle;
const [xMin, xMax, yMin, yMax] = form.startWindow;
$('point-x-label').textContent = `x (${xMin} to ${xMax} on the surface):`;
$('point-y-label').textContent = `y (${yMin} to ${yMax} on the surface):`;

// A press with any button, pen or finger sets a point at the surface pixel under it.
canvas.addEventListener('pointerdown', (event) => {
    const box = canvas.getBoundingClientRect();
    const col = Math.floor((event.clientX - box.left) * form.surfaceSize / box.width);
    const row = Math.floor((event.clientY - box.top) * form.surfaceSize / box.height);
    if (col < 0 || row < 0 || col >= form.surfaceSize || row >= form.surfaceSize) return;
    event.preventDefault();
    command(() => session.click(col, row, event.pointerType === 'mouse' ? event.button : 0));
});
canvas.addEventListener('contextmenu', (event) => event.preventDefault());

export const draw = () => command(() => session.draw(), { faultRepaints: false });
export const clear = () => command(() => session.clear());
export async function curveColor() {
    const input = $('color-input');
    input.value = curveHex();
    if (await ask($('color-dialog'))) {
        const c = parseInt(input.value.slice(1), 16);
        command(() => session.color((c >> 16) & 255, (c >> 8) & 255, c & 255));
    } else {
        command(() => session.colorCancel());
    }
}
// Exit ends the program at once; the page then offers the session back, or a new one.
export function exit() {
    $('desktop').hidden = true;
    $('ended').hidden = false;
    $('back').focus();
}
export function undo() {
    if (!session.canUndo()) return;
    session.undo();
    refresh();
}
export function redo() {
    if (!session.canRedo()) return;
    session.redo();
    refresh();
}
export async function enterPoint() {
    const x = $('point-x'), y = $('point-y'), ok = $('point-ok');
    // As the desktop's dialog: OK only while both read as coordinates, else why not.
    const check = () => {
        const rx = module.worldCoordinate(x.value.trim()), ry = module.worldCoordinate(y.value.trim());
        $('point-problem').textContent = rx.why !== undefined ? `x ${rx.why}.` : ry.why !== undefined ? `y ${ry.why}.` : '';
        ok.disabled = rx.why !== undefined || ry.why !== undefined;
        return [rx.value, ry.value];
    };
    x.oninput = y.oninput = check;
    check();
    x.select();
    if (!(await ask($('point-dialog')))) return;
    const [vx, vy] = check();
    command(() => session.point(vx, vy));
}
export async function newSession() {
    $('confirm-text').textContent = 'Start a new session? The points, curves and undo history of this one are discarded.';
    if (!(await ask($('confirm-dialog')))) return;
    replaceSession();
    refresh();
    $('desktop').hidden = false;
    $('ended').hidden = true;
}
