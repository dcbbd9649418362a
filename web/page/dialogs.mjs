// The dialogs a command asks through before it runs: Curve Color, Enter Point, Function,
// the question before a new session and the one before a long link. Each resolves with the answer, or null when cancelled.
import { $, fieldNumber, form, hexOf, module, tr, typedNumber } from './module.mjs';
import { ask, modal } from './messages.mjs';
import { commandLabel } from './keys.mjs';

$('point-title').textContent = form.enterPointTitle;
$('point-x-label').textContent = form.pointXLabel;
$('point-y-label').textContent = form.pointYLabel;
$('function-title').textContent = form.functionTitle;
for (const id of ['expression', 'from', 'to', 'nodes', 'spacing', 'equal', 'chebyshev']) {
    $(`function-${id}-label`).textContent = form[`function${id[0].toUpperCase()}${id.slice(1)}Label`];
}
$('function-syntax').textContent = form.functionSyntax;

// The colour chosen, starting from color (0xRRGGBB), as [r, g, b].
export async function askColor(color) {
    const input = $('color-input');
    input.value = hexOf(color);
    if (!(await ask($('color-dialog')))) return null;
    const c = parseInt(input.value.slice(1), 16);
    return [(c >> 16) & 255, (c >> 8) & 255, c & 255];
}

// A point typed in world coordinates, [x, y]. As the desktop's dialog: OK only while
// both read as coordinates, else it says why not.
export async function askPoint() {
    const x = $('point-x'), y = $('point-y'), ok = $('point-ok');
    const check = () => {
        const rx = module.worldCoordinate(typedNumber(x.value)), ry = module.worldCoordinate(typedNumber(y.value));
        $('point-problem').textContent = rx.why !== undefined ? tr('PointProblem', { axis: 'x', why: rx.why })
            : ry.why !== undefined ? tr('PointProblem', { axis: 'y', why: ry.why }) : '';
        ok.disabled = rx.why !== undefined || ry.why !== undefined;
        return [rx.value, ry.value];
    };
    x.oninput = y.oninput = check;
    check();
    x.select();
    if (!(await ask($('point-dialog')))) return null;
    return check();
}

// A known function for the function command, [a, b, n, chebyshev, expression], the fields
// opening with ui::defaultFunction. As the desktop's dialog, whose reading of the fields
// the module's functionFields is (ui::readFunctionFields): OK only while the command would
// take them on the session (f at every node included), else the line under the fields
// says why, and the field to mend is marked.
export async function askFunction(session) {
    const d = form.functionDefault;
    const fields = { expression: $('function-expression'), from: $('function-from'), to: $('function-to'),
                     nodes: $('function-nodes') };
    const chebyshev = $('function-chebyshev'), ok = $('function-ok');
    fields.expression.value = d.expression;
    fields.from.value = fieldNumber(Number(d.from));
    fields.to.value = fieldNumber(Number(d.to));
    fields.nodes.value = String(d.nodes);
    chebyshev.checked = d.chebyshev;
    $('function-equal').checked = !d.chebyshev;
    let answer = null;
    const check = () => {
        const read = session.functionFields(fields.expression.value, fields.from.value, fields.to.value, fields.nodes.value,
                                            chebyshev.checked);
        $('function-problem').textContent = read.problem?.text ?? '';
        for (const [name, field] of Object.entries(fields)) field.setAttribute('aria-invalid', String(read.problem?.field === name));
        ok.disabled = read.problem !== undefined;
        answer = read.setting ?? null;
    };
    for (const field of Object.values(fields)) field.oninput = check;
    chebyshev.onchange = $('function-equal').onchange = check;
    check();
    fields.expression.select();
    return (await ask($('function-dialog'))) ? answer : null;
}

export function askNewSession() {
    $('confirm-text').textContent = tr('PageNewSessionQuestion');
    return ask($('confirm-dialog'));
}

// Before copying a link of length characters that mail programs may cut, or (tooLong)
// one too long to open: "save" to save the session instead, "copy" to copy it all the
// same (not offered for one too long), or null.
export async function askLongLink(length, tooLong) {
    $('link-text').textContent = tooLong
        ? tr('LinkTooLongToOpen', { length: String(length), kilobytes: String(module.maxLinkFragmentBytes() / 1024) })
        : tr('LinkLong', { length: String(length), limit: String(module.linkWarnLength()) });
    $('link-save').textContent = commandLabel('save');
    $('link-copy').textContent = commandLabel('copyLink');
    $('link-copy').hidden = tooLong;
    $('link-dialog').returnValue = '';
    const answer = await modal($('link-dialog'));
    return answer === 'save' || answer === 'copy' ? answer : null;
}
