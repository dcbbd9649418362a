// The page: the desktop's two windows over the WebAssembly module (module.cpp). Every
// command goes to the module's session, which computes and draws exactly as the
// desktop does; this file turns events into commands, paints the surface the module
// holds, shows its messages one at a time, and keeps the session in the browser's
// storage as session-file text after every command.
/* global createSplinepad */
const module = await createSplinepad();
const form = JSON.parse(module.formJson());
const $ = (id) => document.getElementById(id);

let session = new module.PageSession();

// --- The session in storage -----------------------------------------------------------
// Each tab has its own slot (its number kept in sessionStorage, which a reload keeps and
// another tab does not share); the slot in localStorage holds the session's text.
const SlotKey = 'splinepad-slot';
const slotName = (slot) => `splinepad-session-${slot}`;
function tabSlot() {
    let slot = sessionStorage.getItem(SlotKey);
    if (slot === null) {
        slot = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 8)}`;
        sessionStorage.setItem(SlotKey, slot);
    }
    return slot;
}
const slot = tabSlot();
let storageFullSaid = false;

function keep() {
    try {
        localStorage.setItem(slotName(slot), session.sessionText());
    } catch {
        if (!storageFullSaid) {
            storageFullSaid = true;
            say({ kind: 'information', text: "The browser's storage is full, so this session is no longer kept "
                + 'after each step. It goes on working; use Save to keep it in a file.' });
        }
    }
}

// --- Painting ---------------------------------------------------------------------------
const canvas = $('surface');
const context = canvas.getContext('2d');
const image = context.createImageData(form.surfaceSize, form.surfaceSize);

function paintSurface() {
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

function paintPanel() {
    $('indicator').style.background = `#${session.curveColor().toString(16).padStart(6, '0')}`;
    $('undo').disabled = !session.canUndo();
    $('redo').disabled = !session.canRedo();
}

// After a command: the surface (unless a fault interrupted a Draw: what it wrote shows
// with the next repaint, as on the desktop), the panel, the storage.
function refresh(repaintSurface = true) {
    if (repaintSurface) paintSurface();
    paintPanel();
    keep();
}

// --- Messages, one at a time in the order given -----------------------------------------
let messages = Promise.resolve();
function say(message) {
    messages = messages.then(() => new Promise((resolve) => {
        const dialog = $('message');
        dialog.dataset.kind = message.kind;
        $('message-title').textContent = form.messageTitle;
        $('message-text').textContent = message.text;
        dialog.addEventListener('close', () => resolve(), { once: true });
        dialog.showModal();
    }));
    return messages;
}

function ask(dialog) {
    return new Promise((resolve) => {
        dialog.returnValue = '';
        dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok'), { once: true });
        dialog.showModal();
    });
}

// Runs one command of the session and reports its message.
function command(run, { faultRepaints = true } = {}) {
    const outcome = run();
    refresh(faultRepaints || outcome === null || outcome.kind !== 'error');
    if (outcome !== null) say(outcome);
}

// --- The form ---------------------------------------------------------------------------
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

// --- Commands -----------------------------------------------------------------------------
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

const draw = () => command(() => session.draw(), { faultRepaints: false });
const clear = () => command(() => session.clear());
async function curveColor() {
    const input = $('color-input');
    input.value = `#${session.curveColor().toString(16).padStart(6, '0')}`;
    if (await ask($('color-dialog'))) {
        const c = parseInt(input.value.slice(1), 16);
        command(() => session.color((c >> 16) & 255, (c >> 8) & 255, c & 255));
    } else {
        command(() => session.colorCancel());
    }
}
// Exit ends the program at once; the page then offers the session back, or a new one.
function exit() {
    $('desktop').hidden = true;
    $('ended').hidden = false;
    $('back').focus();
}
function undo() {
    if (!session.canUndo()) return;
    session.undo();
    refresh();
}
function redo() {
    if (!session.canRedo()) return;
    session.redo();
    refresh();
}
function save() {
    download(new Blob([session.sessionText()], { type: 'text/plain' }), 'session.script');
}
function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
// The file's bytes as they are (the desktop reads bytes, not text); one too large for a
// session file is refused unread.
async function openFile(file) {
    const tooLarge = file.size > module.maxSessionFileBytes();
    const bytes = tooLarge ? new Uint8Array(0) : new Uint8Array(await file.arrayBuffer());
    module.HEAPU8.set(bytes, session.fileBuffer(bytes.length));
    const outcome = session.open(file.name, file.size);
    refresh();
    if (outcome !== null) say(outcome);
}
const surfacePng = () => new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
async function exportImage() {
    download(await surfacePng(), 'splinepad.png');
}
async function copyImage() {
    try {
        await navigator.clipboard.write([new ClipboardItem({ 'image/png': surfacePng() })]);
    } catch (error) {
        say({ kind: 'error', text: `The image could not be copied: ${error.message}` });
    }
}
async function enterPoint() {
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
async function newSession() {
    $('confirm-text').textContent = 'Start a new session? The points, curves and undo history of this one are discarded.';
    if (!(await ask($('confirm-dialog')))) return;
    session.delete();
    session = new module.PageSession();
    refresh();
    $('desktop').hidden = false;
    $('ended').hidden = true;
}

// The keys of the desktop where the browser lets a page have them; every command is also
// a button (the browser keeps Ctrl+N, Ctrl+T and Ctrl+W to itself).
const Keys = [
    { key: 'd', ctrl: true, run: draw, label: 'Draw' },
    { key: 'l', ctrl: true, run: clear, label: 'Clear' },
    { key: 'k', ctrl: true, run: curveColor, label: 'Curve Color' },
    { key: 'q', ctrl: true, run: exit, label: 'Exit' },
    { key: 'o', ctrl: true, run: () => $('file').click(), label: 'Open' },
    { key: 's', ctrl: true, run: save, label: 'Save' },
    { key: 'e', ctrl: true, run: exportImage, label: 'Export Image' },
    { key: 'c', ctrl: true, run: copyImage, label: 'Copy Image', unlessSelection: true },
    { key: 'z', ctrl: true, run: undo, label: 'Undo' },
    { key: 'z', ctrl: true, shift: true, run: redo, label: 'Redo' },
    { key: 'y', ctrl: true, run: redo, label: 'Redo' },
    { key: 'p', ctrl: true, run: enterPoint, label: 'Enter Point' },
    { key: 'F1', run: showHelp, label: 'Help' },
];
const keyText = (k) => `${k.ctrl ? 'Ctrl+' : ''}${k.shift ? 'Shift+' : ''}${k.key.length === 1 ? k.key.toUpperCase() : k.key}`;
document.addEventListener('keydown', (event) => {
    if (document.querySelector('dialog[open]') || $('desktop').hidden) return;
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    const match = Keys.find((k) => k.key === key && !!k.ctrl === (event.ctrlKey || event.metaKey)
        && !!k.shift === event.shiftKey && !event.altKey);
    if (!match || (match.unlessSelection && String(window.getSelection()))) return;
    event.preventDefault();
    match.run();
});

function showHelp() {
    const rows = [
        ['Any button, pen or finger on the Interpolation window', 'Set a point (a green cross)'],
        ['Draw, Clear, Curve Color, Exit on the Control Panel', 'Run a command'],
        ['Drop a .script file on the page', 'Open a session file'],
        ...Keys.map((k) => [keyText(k), k.label]),
        ['Tab, Shift+Tab', 'Move between the buttons'],
    ];
    const table = document.createElement('table');
    for (const [how, what] of rows) {
        const tr = table.insertRow();
        tr.insertCell().textContent = how;
        tr.insertCell().textContent = what;
    }
    $('help-text').replaceChildren(table);
    $('help-dialog').showModal();
}

for (const [id, run] of [['draw', draw], ['clear', clear], ['exit', exit], ['curve-color', curveColor],
                         ['undo', undo], ['redo', redo], ['save', save], ['open', () => $('file').click()],
                         ['export', exportImage], ['copy', copyImage], ['enter-point', enterPoint],
                         ['help', showHelp], ['new-session', newSession], ['start-new', newSession]])
    $(id).addEventListener('click', run);
$('back').addEventListener('click', () => {
    $('ended').hidden = true;
    $('desktop').hidden = false;
    $('draw').focus();
});
$('file').addEventListener('change', () => {
    const [file] = $('file').files;
    $('file').value = '';
    if (file) openFile(file);
});
document.addEventListener('dragover', (event) => event.preventDefault());
document.addEventListener('drop', (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer.files;
    if (file) openFile(file);
});

// --- Start-up: the kept session of this tab, if any --------------------------------------
const kept = localStorage.getItem(slotName(slot));
if (kept !== null) session.resume(kept);
paintSurface();
paintPanel();
$('desktop').hidden = false;
document.body.dataset.ready = 'true';
// Both windows are on the screen at the next frame: a mark for bench/web-bench.mjs.
requestAnimationFrame(() => performance.mark('splinepad-painted'));
