// The Spline Details panel: its numbers and formula come from the module's report of the
// last Draw, with the other end conditions and the plots; the overlays' check boxes, the
// clamped ends' slopes and the formula's copy buttons.
import { $, form, module, rgbOf } from './module.mjs';
import { say } from './messages.mjs';
import { setSlopes, showOverlay, state } from './controller.mjs';
import { overlayTable } from './overlays.mjs';
import { paintPlots } from './plots.mjs';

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

export function renderDetails(change) {
    if (change.details) {
        $('details-window').hidden = !state.detailsOpen;
        $('details-toggle').setAttribute('aria-expanded', String(state.detailsOpen));
    }
    if (change.overlays) overlayTable.forEach((row, i) => { $(`overlay-${row.name}`).checked = (state.shown >> i) & 1; });
    if (state.detailsOpen && (change.session || change.slopes || change.details)) fillDetails();
}

function fillDetails() {
    const session = state.session, slopes = state.slopes;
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
    showEndConditions(draw, details.endConditions, slopes);
    paintPlots(draw, rgbOf(session.curveColor()));
}

// The not-a-knot, clamped and periodic splines on the last Draw's nodes: how far each
// strays from the exact natural spline, and its pieces; or why there is none.
const EndConditionNames = [['not_a_knot', 'Not-a-knot'], ['clamped', 'Clamped'], ['periodic', 'Periodic']];
function showEndConditions(draw, conditions, slopes) {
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

$('details-title').textContent = form.detailsTitle;
for (const [i, row] of overlayTable.entries()) {
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.id = `overlay-${row.name}`;
    box.addEventListener('change', () => showOverlay(i, box.checked));
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.borderTop = `${Math.max(2, row.width)}px ${row.dash === 'solid' ? 'solid' : 'dashed'} rgb(${row.color.join(',')})`;
    Object.assign(swatch.style, { display: 'inline-block', width: '20px', verticalAlign: 'middle', margin: '0 4px' });
    label.append(box, swatch, row.label);
    $('details-overlays').append(label);
}
// The slopes as typed: set when both read as numbers, else why not.
function readSlopes() {
    const value = module.slopesValue(`${$('slope-left').value.trim()},${$('slope-right').value.trim()}`);
    $('slopes-problem').textContent = value === null ? 'Each end slope is a finite number, such as -1.5 or 2e-3.' : '';
    if (value !== null) setSlopes(value[0], value[1]);
}
$('slope-left').addEventListener('input', readSlopes);
$('slope-right').addEventListener('input', readSlopes);
for (const id of ['copy-text', 'copy-latex', 'copy-csv']) {
    $(id).addEventListener('click', async () => {
        try {
            await navigator.clipboard.writeText(state.session.formula(Number($(id).dataset.format)));
        } catch (error) {
            say({ kind: 'error', text: `The formula could not be copied: ${error.message}` });
        }
    });
}
