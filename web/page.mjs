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
    paintOverlays();
    refreshDetails();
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
    { key: 'F2', run: () => toggleDetails(), label: 'Spline Details (show or hide)' },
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
        ['Drag a point in Explore (Spline Details), or Tab to it and use the arrow keys (Shift: 10 pixels)',
         'Move it and watch the curves; Apply sets the moved points as one step, Reset goes back'],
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

// --- The Spline Details panel -------------------------------------------------------------
// Its numbers and formula come from the module's report of the last Draw; the overlays
// (the overlay table's rows, for the current points) are stroked on a canvas of their
// own over the surface, antialiased, so that the surface's pixels stay the model's. The
// clamped ends' slopes are a setting of the panel, not a command.
const overlayTable = JSON.parse(module.overlayTableJson());
const overlayCanvas = $('overlays');
const overlayContext = overlayCanvas.getContext('2d');
let slopes = [0, 0];

// Dashes in multiples of the pen's width, as the desktop's pens have them.
const DashPatterns = { solid: [], dashed: [4, 2], 'dash-dotted': [4, 2, 1, 2] };
const ClipMargin = 4; // pixels beyond the surface where segments are cut

// The segment p–q cut to the rectangle [lo, hi]² (Liang–Barsky): the polynomial may run
// far outside the surface. null when nothing is left.
function clipSegment(px, py, qx, qy, lo, hi) {
    if (![px, py, qx, qy].every(Number.isFinite)) return null;
    const dx = qx - px, dy = qy - py;
    let t0 = 0, t1 = 1;
    for (const [p, q] of [[-dx, px - lo], [dx, hi - px], [-dy, py - lo], [dy, hi - py]]) {
        if (p === 0) {
            if (q < 0) return null;
            continue;
        }
        const t = q / p;
        if (p < 0) t0 = Math.max(t0, t);
        else t1 = Math.min(t1, t);
        if (t0 > t1) return null;
    }
    return [px + t0 * dx, py + t0 * dy, px + t1 * dx, py + t1 * dy];
}

function shownOverlays() {
    let mask = 0;
    overlayTable.forEach((row, i) => {
        if ($(`overlay-${row.name}`).checked) mask |= 1 << i;
    });
    return mask;
}

function paintOverlays() {
    const scale = window.devicePixelRatio || 1, size = form.surfaceSize;
    if (overlayCanvas.width !== Math.round(size * scale)) overlayCanvas.width = overlayCanvas.height = Math.round(size * scale);
    const c = overlayContext;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.clearRect(0, 0, overlayCanvas.width, overlayCanvas.height);
    const mask = shownOverlays();
    if (mask === 0) return;
    c.setTransform(scale, 0, 0, scale, 0, 0);
    paintShapes(c, JSON.parse(session.overlaysJson(mask, slopes[0], slopes[1])));
}

// Polylines ([x0, y0, x1, y1, ...] in surface pixels) stroked with a pen of the overlay
// table, clipped to the surface. hairline: one device pixel wide, whatever the scale.
function strokeLines(c, lines, pen, hairline = false) {
    const size = form.surfaceSize;
    c.save();
    c.beginPath();
    c.rect(0, 0, size, size);
    c.clip();
    const width = hairline ? 1 / c.getTransform().a : pen.width;
    c.strokeStyle = `rgb(${pen.color.join(',')})`;
    c.lineWidth = width;
    c.lineCap = 'butt';
    c.lineJoin = 'round';
    c.setLineDash(DashPatterns[pen.dash].map((d) => d * width));
    c.beginPath();
    for (const line of lines) {
        let open = false;
        for (let k = 2; k + 1 < line.length; k += 2) {
            const cut = clipSegment(line[k - 2], line[k - 1], line[k], line[k + 1], -ClipMargin, size + ClipMargin);
            if (cut === null) {
                open = false;
                continue;
            }
            if (!open) c.moveTo(cut[0], cut[1]);
            c.lineTo(cut[2], cut[3]);
            open = cut[2] === line[k] && cut[3] === line[k + 1];
        }
    }
    c.stroke();
    c.restore();
}

// The overlays' shapes by row (null for a row not shown) with their legend, from the
// last row to the first, so that the first lies on top.
function paintShapes(c, shapes, hairline = false) {
    const legend = [];
    for (let row = overlayTable.length - 1; row >= 0; --row) {
        const shape = shapes[row], pen = overlayTable[row];
        if (shape === null) continue;
        strokeLines(c, shape.lines, pen, hairline);
        legend.push({ pen, text: shape.legend, drawn: shape.lines.length > 0 });
    }
    if (legend.length) paintLegend(c, legend);
}

// The legend in the surface's top left corner: a sample of each pen and its line.
function paintLegend(c, entries) {
    const inset = 6, padding = 5, swatch = 26, lineHeight = 16;
    c.save();
    c.font = '12px "DejaVu Sans", Arial, sans-serif';
    const width = Math.max(...entries.map((e) => c.measureText(e.text).width)) + swatch + 3 * padding;
    const height = entries.length * lineHeight + 2 * padding;
    c.fillStyle = 'rgba(255, 255, 255, 0.85)';
    c.strokeStyle = '#808080';
    c.lineWidth = 1;
    c.fillRect(inset, inset, width, height);
    c.strokeRect(inset + 0.5, inset + 0.5, width - 1, height - 1);
    entries.forEach((e, k) => {
        const y = inset + padding + k * lineHeight + lineHeight / 2;
        if (e.drawn) {
            c.strokeStyle = `rgb(${e.pen.color.join(',')})`;
            c.lineWidth = e.pen.width;
            c.setLineDash(DashPatterns[e.pen.dash].map((d) => d * e.pen.width));
            c.beginPath();
            c.moveTo(inset + padding, y);
            c.lineTo(inset + padding + swatch, y);
            c.stroke();
        }
        c.fillStyle = e.drawn ? '#000' : '#666';
        c.textBaseline = 'middle';
        c.fillText(e.text, inset + 2 * padding + swatch, y);
    });
    c.restore();
}

// A stored number as the desktop's window writes it, to 13 significant digits; its
// full value (the shortest digits that read back as it) in the cell's title.
function numberCell(tr, x) {
    const cell = tr.insertCell();
    if (x === null || x === undefined) {
        cell.textContent = '—';
    } else {
        cell.textContent = String(Number(x.toPrecision(13)));
        cell.title = String(x);
    }
}

function fillTable(id, rows) {
    const body = $(id).tBodies[0];
    body.replaceChildren();
    for (const row of rows) {
        const tr = body.insertRow();
        for (const x of row) typeof x === 'string' ? (tr.insertCell().textContent = x) : numberCell(tr, x);
    }
}

function refreshDetails() {
    if ($('details-window').hidden) return;
    session.exploreRefresh();
    if (focusedHandle !== null && focusedHandle >= session.explorePointCount()) focusedHandle = null;
    paintExplore();
    const details = session.details(slopes[0], slopes[1]);
    const draw = JSON.parse(details.report).draw;
    $('details-verdict').textContent = draw ? details.verdict : 'No Draw to show: set at least two points and press Draw.';
    $('details-fault').hidden = !draw?.fault;
    $('details-fault').textContent = draw?.fault ? `${draw.fault.message} ${details.faultWhy}` : '';
    $('details-hint').hidden = details.hint === undefined;
    $('details-hint').textContent = details.hint ?? '';
    if (details.formulaHtml !== undefined) $('details-formula').innerHTML = details.formulaHtml;
    else $('details-formula').textContent = details.formulaProblem;
    for (const id of ['copy-text', 'copy-latex', 'copy-csv']) $(id).disabled = details.formulaHtml === undefined;
    fillTable('details-nodes', (draw?.nodes ?? []).map(([x, y], i) =>
        [String(i), x, y, draw.moments[i], draw.exact_moments ? draw.exact_moments[i] : null]));
    $('details-moment-error').textContent = draw && draw.max_moment_error !== null
        ? `Largest difference of a stored moment from the exact one: ${Number(draw.max_moment_error.toPrecision(13))}` : '';
    fillTable('details-pieces', (draw?.pieces ?? []).map((p) => [p.from, p.to, p.a, p.b, p.c, p.d]));
    showEndConditions(draw, details.endConditions);
    paintPlots(draw);
}

// --- The Details panel's plots: the sweeps' convergence, s′ and s″ -------------------------
const Plot = { marginLeft: 62, marginRight: 10, marginTop: 8, marginBottom: 18, markRadius: 2, maxLogTicks: 8 };
const TooLightForPlots = 230; // grey level, 0 … 255: a curve colour this light is drawn in the default one
const SlopeSamplesPerPiece = 32;
const plotLabel = (v) => String(Number(v.toPrecision(4)));

// lines: arrays of [x, y]; log: y on a log scale, with zeros as hollow marks on the
// bottom edge; markers: a dot on every vertex.
function paintPlot(canvas, lines, { log = false, markers = false } = {}) {
    const scale = window.devicePixelRatio || 1;
    const width = canvas.clientWidth, height = canvas.clientHeight;
    canvas.width = Math.round(width * scale);
    canvas.height = Math.round(height * scale);
    const c = canvas.getContext('2d');
    c.setTransform(scale, 0, 0, scale, 0, 0);
    c.fillStyle = 'white';
    c.fillRect(0, 0, width, height);
    c.font = '11px "DejaVu Sans", Arial, sans-serif';
    c.textBaseline = 'middle';
    c.fillStyle = 'black';
    const frame = { left: Plot.marginLeft, top: Plot.marginTop, width: width - Plot.marginLeft - Plot.marginRight,
                    height: height - Plot.marginTop - Plot.marginBottom };
    c.strokeStyle = '#a0a0a0';
    c.lineWidth = 1;
    c.strokeRect(frame.left - 0.5, frame.top - 0.5, frame.width + 1, frame.height + 1);
    let xMin = Infinity, xMax = -Infinity, yMin = Infinity, yMax = -Infinity, zeros = false;
    const finite = ([x, y]) => Number.isFinite(x) && Number.isFinite(y);
    for (const [x, y] of lines.flat().filter(finite)) {
        xMin = Math.min(xMin, x);
        xMax = Math.max(xMax, x);
        if (log && y <= 0) {
            zeros = true;
            continue;
        }
        const v = log ? Math.log10(y) : y;
        yMin = Math.min(yMin, v);
        yMax = Math.max(yMax, v);
    }
    if (!Number.isFinite(xMin) || (!Number.isFinite(yMin) && !zeros)) {
        c.textAlign = 'center';
        c.fillText(canvas.dataset.note, frame.left + frame.width / 2, frame.top + frame.height / 2);
        c.textAlign = 'start';
        return;
    }
    if (!Number.isFinite(yMin)) yMin = yMax = 0;
    if (log) {
        yMin = Math.floor(yMin);
        yMax = Math.max(Math.ceil(yMax), yMin + 1);
    } else if (yMax - yMin < 1e-300 * Math.max(1, Math.abs(yMax))) {
        yMin -= 1;
        yMax += 1;
    }
    if (xMax === xMin) {
        xMin -= 1;
        xMax += 1;
    }
    const toX = (x) => frame.left + (x - xMin) / (xMax - xMin) * frame.width;
    const toY = (y) => frame.top + frame.height - (y - yMin) / (yMax - yMin) * frame.height;
    c.textBaseline = 'top';
    c.fillText(plotLabel(xMin), frame.left, frame.top + frame.height + 2);
    c.textAlign = 'right';
    c.fillText(plotLabel(xMax), frame.left + frame.width, frame.top + frame.height + 2);
    c.textBaseline = 'middle';
    const yTick = (y, text) => {
        c.strokeStyle = '#e0e0e0';
        c.beginPath();
        c.moveTo(frame.left, toY(y));
        c.lineTo(frame.left + frame.width, toY(y));
        c.stroke();
        c.fillText(text, Plot.marginLeft - 4, toY(y));
    };
    if (log) {
        const stride = Math.max(1, Math.ceil((yMax - yMin) / Plot.maxLogTicks));
        for (let e = yMin; e <= yMax; e += stride) yTick(e, `1e${e}`);
    } else {
        yTick(yMin, plotLabel(yMin));
        yTick(yMax, plotLabel(yMax));
        if (yMin < 0 && yMax > 0) yTick(0, '0');
    }
    c.textAlign = 'start';
    const curve = session.curveColor();
    const rgb = [curve >> 16, (curve >> 8) & 255, curve & 255];
    const grey = (rgb[0] * 11 + rgb[1] * 16 + rgb[2] * 5) >> 5; // as Qt's qGray
    const color = `rgb(${(grey > TooLightForPlots ? form.defaultCurve : rgb).join(',')})`;
    c.save();
    c.beginPath();
    const r = Plot.markRadius + 1;
    c.rect(frame.left - r, frame.top - r, frame.width + 2 * r, frame.height + 2 * r);
    c.clip();
    c.strokeStyle = color;
    c.lineWidth = 1.5;
    for (const line of lines) {
        c.beginPath();
        let open = false;
        for (const [x, y] of line) {
            if (!finite([x, y]) || (log && y <= 0)) {
                open = false;
                continue;
            }
            const px = toX(x), py = toY(log ? Math.log10(y) : y);
            if (open) c.lineTo(px, py);
            else c.moveTo(px, py);
            open = true;
        }
        c.stroke();
        for (const [x, y] of line.filter(finite)) {
            if (log && y <= 0) {
                c.fillStyle = 'white';
                c.beginPath();
                c.arc(toX(x), frame.top + frame.height, Plot.markRadius + 0.5, 0, 2 * Math.PI);
                c.fill();
                c.stroke();
            } else if (markers) {
                c.fillStyle = color;
                c.beginPath();
                c.arc(toX(x), toY(log ? Math.log10(y) : y), Plot.markRadius, 0, 2 * Math.PI);
                c.fill();
            }
        }
    }
    c.restore();
    if (zeros) {
        c.textAlign = 'right';
        c.fillStyle = 'black';
        c.fillText('○ = 0', frame.left + frame.width - 4, frame.top + frame.height - 9);
        c.textAlign = 'start';
    }
}

function paintPlots(draw) {
    const sweeps = [], slope = [], curvature = [];
    if (draw) {
        sweeps.push(draw.sweep_changes.map((change, s) => [s + 1, change]));
        for (const p of draw.pieces) {
            if (p.b === null || p.d === null) continue;
            const line = [];
            for (let k = 0; k <= SlopeSamplesPerPiece; ++k) {
                const u = (p.to - p.from) * k / SlopeSamplesPerPiece;
                line.push([p.from + u, p.b + u * (2 * p.c + 3 * p.d * u)]);
            }
            slope.push(line);
        }
        curvature.push(draw.nodes.map(([x], i) => [x, draw.moments[i]]));
    }
    paintPlot($('plot-sweeps'), sweeps, { log: true });
    paintPlot($('plot-slope'), slope);
    paintPlot($('plot-curvature'), curvature, { markers: true });
}

// The not-a-knot, clamped and periodic splines on the last Draw's nodes: how far each
// strays from the exact natural spline, and its pieces; or why there is none.
const EndConditionNames = [['not_a_knot', 'Not-a-knot'], ['clamped', 'Clamped'], ['periodic', 'Periodic']];
function showEndConditions(draw, conditions) {
    const box = $('details-end-conditions');
    box.replaceChildren();
    if (!draw) return;
    if (!conditions) {
        box.textContent = "None: the nodes' x do not increase from node to node, and each of them needs that.";
        return;
    }
    EndConditionNames.forEach(([key, title], k) => {
        const c = conditions[k], spline = draw.end_conditions[key];
        const line = document.createElement('p');
        const name = document.createElement('b');
        name.textContent = key === 'clamped' ? `${title} (s′(x₀) = ${spline?.slopes?.[0] ?? slopes[0]}, s′(xₙ) = ${spline?.slopes?.[1] ?? slopes[1]})` : title;
        line.append(name, ': ', c.why !== undefined ? `none: ${c.why}`
            : c.distance !== undefined ? `at most ${Number(c.distance.toPrecision(4))} pixels from the natural spline, at x = ${Number(c.at.toPrecision(13))}`
                : 'no exact natural spline to set it against');
        box.append(line);
        if (!spline) return;
        const table = document.createElement('table');
        table.id = `details-${key.replaceAll('_', '-')}`;
        table.createTHead().insertRow().append(...['from', 'to', 'a', 'b', 'c', 'd'].map((h) => {
            const th = document.createElement('th');
            th.textContent = h;
            return th;
        }));
        table.createTBody();
        box.append(table);
        fillTable(table.id, spline.pieces.map((p) => [p.from, p.to, p.a, p.b, p.c, p.d]));
    });
}

// --- Explore: the points as handles, moved on a copy of the session's points ------------
// The live curves (the natural spline through the moved points in order of x, and the
// chosen overlays) are the module's Exploration frame; the surface is only a faded
// backdrop here, and the session changes only by Apply, as one step that Undo takes back.
const exploreCanvas = $('explore');
const exploreContext = exploreCanvas.getContext('2d');
const backdrop = document.createElement('canvas');
const HandleRadius = 5; // CSS pixels, whatever the plot's scale, so that a finger can take one
const FocusRadius = HandleRadius + 4;
const MouseRadius = HandleRadius + 3;
const TouchRadius = 16;
const ArrowStep = 1, ShiftArrowStep = 10;
const BackdropFade = 0.6; // white laid over the surface, so that the live curves stand out
const SplineWidth = 2;
let focusedHandle = null, heldHandle = null;

function paintExplore() {
    if ($('details-window').hidden) return;
    const box = exploreCanvas.getBoundingClientRect();
    const scale = window.devicePixelRatio || 1, size = form.surfaceSize;
    const side = Math.max(1, Math.round(box.width * scale));
    if (exploreCanvas.width !== side) exploreCanvas.width = exploreCanvas.height = side;
    const c = exploreContext, k = side / size;
    c.setTransform(1, 0, 0, 1, 0, 0);
    backdrop.width = backdrop.height = size;
    backdrop.getContext('2d').putImageData(image, 0, 0);
    c.imageSmoothingEnabled = false;
    c.drawImage(backdrop, 0, 0, side, side);
    c.fillStyle = `rgba(255, 255, 255, ${BackdropFade})`;
    c.fillRect(0, 0, side, side);
    c.setTransform(k, 0, 0, k, 0, 0);
    const frame = JSON.parse(session.exploreFrameJson(shownOverlays(), slopes[0], slopes[1]));
    const color = session.curveColor();
    strokeLines(c, frame.spline, { color: [color >> 16, (color >> 8) & 255, color & 255], width: SplineWidth, dash: 'solid' });
    paintShapes(c, frame.overlays, true);
    c.setTransform(scale, 0, 0, scale, 0, 0);
    const css = box.width / size;
    for (let i = 0; i < session.explorePointCount(); ++i) {
        const p = session.explorePoint(i);
        const x = p.cx * css, y = p.cy * css;
        c.setLineDash([]);
        c.lineWidth = 1.5;
        c.strokeStyle = 'white';
        c.fillStyle = heldHandle === i ? 'rgb(0, 90, 0)' : 'rgb(0, 150, 0)';
        c.beginPath();
        c.arc(x, y, HandleRadius, 0, 2 * Math.PI);
        c.fill();
        c.stroke();
        if (focusedHandle === i && document.activeElement === exploreCanvas) {
            c.strokeStyle = 'black';
            c.setLineDash([1.5, 3]);
            c.beginPath();
            c.arc(x, y, FocusRadius, 0, 2 * Math.PI);
            c.stroke();
        }
    }
    showExploreState();
}

function showExploreState() {
    const moved = session.exploreMoved();
    $('explore-apply').disabled = $('explore-reset').disabled = !moved;
    const i = heldHandle ?? focusedHandle;
    let text;
    if (session.explorePointCount() === 0) text = 'No points to move: click on the drawing window.';
    else if (i === null) text = `Drag a point, or Tab to it and move it with the arrow keys (Shift: ${ShiftArrowStep} pixels).`;
    else {
        const p = session.explorePoint(i);
        text = `Point ${i}: x = ${p.x}, y = ${p.y} (column ${p.col}, row ${p.row})`;
    }
    $('explore-readout').textContent = text;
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
    const i = session.exploreHandleAt(x, y, radius);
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
    session.exploreMoveTo(heldHandle, pendingMove[0], pendingMove[1]);
    pendingMove = null;
    paintExplore();
}
exploreCanvas.addEventListener('pointermove', (event) => {
    if (heldHandle === null || !exploreCanvas.hasPointerCapture(event.pointerId)) return;
    const [x, y] = explorePosition(event);
    if (pendingMove === null) requestAnimationFrame(applyPendingMove);
    pendingMove = [Math.floor(x), Math.floor(y)];
});
for (const type of ['pointerup', 'pointercancel']) {
    exploreCanvas.addEventListener(type, () => {
        if (heldHandle === null) return;
        applyPendingMove();
        heldHandle = null;
        paintExplore();
    });
}
// Tab and Shift+Tab go from handle to handle, then on to the next control; the arrow
// keys move the focused handle.
exploreCanvas.addEventListener('keydown', (event) => {
    const count = session.explorePointCount();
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
    session.exploreMoveBy(focusedHandle, steps[0] * step, steps[1] * step);
    paintExplore();
});
exploreCanvas.addEventListener('focus', paintExplore);
exploreCanvas.addEventListener('blur', paintExplore);
$('explore-reset').addEventListener('click', () => {
    session.exploreReset();
    heldHandle = focusedHandle = null;
    paintExplore();
});
// Apply opens the moved points as a script, as Open opens a file: one undoable step.
$('explore-apply').addEventListener('click', () => {
    session.exploreApply();
    heldHandle = focusedHandle = null;
    refresh();
});

$('details-title').textContent = form.detailsTitle;
for (const [i, row] of overlayTable.entries()) {
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.id = `overlay-${row.name}`;
    box.dataset.row = String(i);
    box.addEventListener('change', () => {
        paintOverlays();
        paintExplore();
    });
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.borderTop = `${Math.max(2, row.width)}px ${row.dash === 'solid' ? 'solid' : 'dashed'} rgb(${row.color.join(',')})`;
    Object.assign(swatch.style, { display: 'inline-block', width: '20px', verticalAlign: 'middle', margin: '0 4px' });
    label.append(box, swatch, row.label);
    $('details-overlays').append(label);
}
function readSlopes() {
    const value = module.slopesValue(`${$('slope-left').value.trim()},${$('slope-right').value.trim()}`);
    $('slopes-problem').textContent = value === null ? 'Each end slope is a finite number, such as -1.5 or 2e-3.' : '';
    if (value === null) return;
    slopes = value;
    paintOverlays();
    refreshDetails();
}
$('slope-left').addEventListener('input', readSlopes);
$('slope-right').addEventListener('input', readSlopes);
function toggleDetails() {
    const open = $('details-window').hidden;
    $('details-window').hidden = !open;
    $('details-toggle').setAttribute('aria-expanded', String(open));
    refreshDetails();
}
$('details-toggle').addEventListener('click', toggleDetails);
for (const id of ['copy-text', 'copy-latex', 'copy-csv']) {
    $(id).addEventListener('click', async () => {
        try {
            await navigator.clipboard.writeText(session.formula(Number($(id).dataset.format)));
        } catch (error) {
            say({ kind: 'error', text: `The formula could not be copied: ${error.message}` });
        }
    });
}

// --- Start-up: the kept session of this tab, if any --------------------------------------
const kept = localStorage.getItem(slotName(slot));
if (kept !== null) session.resume(kept);
paintSurface();
paintPanel();
paintOverlays();
$('desktop').hidden = false;
document.body.dataset.ready = 'true';
// Both windows are on the screen at the next frame: a mark for bench/web-bench.mjs.
requestAnimationFrame(() => performance.mark('splinepad-painted'));
