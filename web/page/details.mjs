// The Spline Details panel: the verdict, the fault, the hint, the plots and the numbers
// come from the module's Details content of the last Draw; the overlays' check boxes,
// the clamped ends' slopes and the formula's copy buttons are the page's.
import { $, fieldNumber, form, module, rgbOf, tr, typedNumber } from './module.mjs';
import { say } from './messages.mjs';
import { setSlopes, showDetails, showOverlay, state } from './controller.mjs';
import { overlayTable } from './overlays.mjs';
import { followTables, paintErrorPlots, paintPlots } from './plots.mjs';

// On a phone (page.css's sheet width) the panel is a sheet over the whole page: the page
// under it is inert, the focus goes to its Back button as it opens and back to the
// Details button as it closes (by Back, Escape or F2).
const SheetQuery = matchMedia('(max-width: 600px)');
const Underneath = ['panel-window', 'surface-window', 'lesson-window'];
let sheetShown = false;

function showSheet() {
    const sheet = state.detailsOpen && SheetQuery.matches;
    if (sheet === sheetShown) return;
    sheetShown = sheet;
    for (const id of Underneath) $(id).inert = sheet;
    document.body.classList.toggle('sheet-open', sheet);
    if (sheet) $('details-back').focus();
    else if (!state.detailsOpen) $('details-toggle').focus();
}
SheetQuery.addEventListener('change', showSheet);
$('details-window').addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || !sheetShown) return;
    event.stopPropagation();
    showDetails(false);
});

export function renderDetails(change) {
    if (change.details) {
        $('details-window').hidden = !state.detailsOpen;
        $('details-toggle').setAttribute('aria-expanded', String(state.detailsOpen));
        showSheet();
    }
    if (change.overlays) overlayTable.forEach((row, i) => { $(`overlay-${row.name}`).checked = (state.shown >> i) & 1; });
    // An example sets the slopes; else the fields are as typed.
    if (change.lesson && state.lesson !== null) {
        $('slope-left').value = fieldNumber(state.slopes[0]);
        $('slope-right').value = fieldNumber(state.slopes[1]);
        $('slopes-problem').textContent = '';
    }
    if (state.detailsOpen && (change.session || change.slopes || change.details)) fillDetails();
}

// Everything the panel shows of the last Draw is the module's Details content
// (model::SplineDetails), as the desktop's window and --details show it.
function fillDetails() {
    const session = state.session, slopes = state.slopes;
    const details = session.details(slopes[0], slopes[1]);
    $('details-verdict').textContent = details.verdict;
    $('details-fault').hidden = details.faultHtml === undefined;
    $('details-fault').innerHTML = details.faultHtml ?? '';
    $('details-hint').hidden = details.hint === undefined;
    $('details-hint').textContent = details.hint ?? '';
    $('details-numbers').innerHTML = details.numbersHtml;
    for (const id of ['copy-text', 'copy-latex', 'copy-csv']) $(id).disabled = !details.formulaExists;
    paintPlots(details.plots, rgbOf(module.plotColor(session.curveColor())), plotTable);
    paintErrorPlots(details.errorPlots);
}

const plotTable = (k) => state.session.detailsPlotTable(k, ...state.slopes);
followTables(plotTable);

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
    const value = module.slopesValue(`${typedNumber($('slope-left').value)},${typedNumber($('slope-right').value)}`);
    $('slopes-problem').textContent = value === null ? tr('PageBadSlopes') : '';
    if (value !== null) setSlopes(value[0], value[1]);
}
$('slope-left').addEventListener('input', readSlopes);
$('slope-right').addEventListener('input', readSlopes);
for (const id of ['copy-text', 'copy-latex', 'copy-csv']) {
    $(id).addEventListener('click', async () => {
        try {
            await navigator.clipboard.writeText(state.session.formula(Number($(id).dataset.format)));
        } catch (error) {
            say({ kind: 'error', text: tr('PageFormulaNotCopied', { reason: error.message }) });
        }
    });
}
