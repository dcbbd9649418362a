// The page in headless chromium against the native renderer:
//   node web/tests/browser-test.mjs NATIVE-RENDERER BUILD-WEB-DIR
// First, the title written into both files is the catalog's. For every script in tests/data, real mouse presses set its points on the canvas of the
// one-file page opened from disk and press its buttons (the colour and point dialogs
// answered, every message box read and closed with OK): the messages must be the native
// renderer's, in its order, the canvas its PNG, pixel for pixel, and the Spline Details
// panel's text (verdict, fault, hint, numbers) its --details page's. Then, on one script:
// the Spline Details panel and its overlays; Explore; keyboard only; the mouse's back and forward buttons
// on the surface and on a handle; an Open undone and redone across reloads; undo and
// redo, reload, save then open, a
// malformed file opened; and the page must make no
// request off the disk; Exit and back; a second tab with a session of its own; full
// storage; the hidpi script at scale 2; the accessibility tree: the surface's
// description, the plots' and Explore's text alternatives, a message box as an alert
// dialog and the focus back where it was; Function… from its key, what it says of a text
// it cannot read, Undo of it, and the Details' Error plots. Finally
// the site/ copy served over HTTP must start, and there, its modules apart, a slope typed
// wrong and a copy the clipboard refuses must be said.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';
import { Browser, takeMessage } from './devtools.mjs';
import { decodePng } from './pngdecode.mjs';
import { canvasPixels, differing } from './pixels.mjs';

const [native, buildDir] = process.argv.slice(2);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
const dataDir = path.join(root, 'tests', 'data');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'splinepad-browser-'));
const pageUrl = pathToFileURL(path.resolve(buildDir, 'splinepad.html')).href;

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
    if (!ok) failures++;
}

// The native renderer's messages, pixels and --details page (its file URL) for a
// script's text; more: further arguments, such as --slopes.
function renderNative(text, more = []) {
    const script = path.join(scratch, 'native.script'), png = path.join(scratch, 'native.png');
    const sheet = path.join(scratch, `details-${fs.readdirSync(scratch).length}.html`);
    fs.writeFileSync(script, text);
    const run = spawnSync(native, [script, '-o', png, '--details', sheet, ...more],
                          { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    const log = run.stderr.toString();
    return { messages: log.split('\n').filter((l) => l), pixels: decodePng(fs.readFileSync(png)).rgb,
             details: pathToFileURL(sheet).href };
}

// Opens a --details page, which only that page has a script at the foot of.
const openSheet = (page, url) => page.goto(url, "document.getElementById('details-script') !== null");

// The text of the Details' parts on a page (the panel, or a --details page), null for one
// that is hidden or absent.
const DetailsParts = ['details-verdict', 'details-fault', 'details-hint', 'details-numbers'];
// Where two lists of texts first differ, for a failure's line ('' when they agree).
function firstDifference(a, b) {
    const k = a.findIndex((text, i) => text !== b[i]);
    if (k < 0) return '';
    const at = [...(a[k] ?? '')].findIndex((c, i) => c !== [...(b[k] ?? '')][i]);
    return `: ${DetailsParts[k]} differs at ${at}: ${JSON.stringify((a[k] ?? 'null').slice(Math.max(0, at - 20), at + 40))} against ${JSON.stringify((b[k] ?? 'null').slice(Math.max(0, at - 20), at + 40))}`;
}
const detailsText = (page) => page.evaluate(`JSON.stringify(${JSON.stringify(DetailsParts)}.map((id) => {
    const e = document.getElementById(id); return e && !e.hidden ? e.textContent : null; }))`).then(JSON.parse);

// The script's commands, one array of words a line, comments and blank lines dropped.
const commandsOf = (text) => text.split('\n').map((l) => l.replace(/#.*/, '').trim()).filter((l) => l).map((l) => l.split(/\s+/));

// Plays the commands on the page as a user would, returning the messages shown.
// offset: where in its surface pixel each press lands (0.5 the middle).
async function play(page, commands, offset = 0.5) {
    const surface = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
    const messages = [];
    for (const [verb, ...args] of commands) {
        if (verb === 'click') {
            await page.click(surface[0] + Number(args[0]) + offset, surface[1] + Number(args[1]) + offset, args[2] ?? 'left');
        } else if (verb === 'draw' || verb === 'clear') {
            await page.clickElement(`#${verb}`);
        } else if (verb === 'color') {
            await page.clickElement('#curve-color');
            await page.waitFor("document.getElementById('color-dialog').open");
            if (args[0] === 'cancel') {
                await page.clickElement('#color-dialog button[value=cancel]');
            } else {
                const hex = args.map((v) => Number(v).toString(16).padStart(2, '0')).join('');
                await page.evaluate(`document.getElementById('color-input').value = '#${hex}'`);
                await page.clickElement('#color-dialog button[value=ok]');
            }
        } else if (verb === 'point') {
            await page.clickElement('#enter-point');
            await page.waitFor("document.getElementById('point-dialog').open");
            await page.evaluate(`(() => { for (const [id, v] of [['point-x', ${JSON.stringify(args[0])}], ['point-y', ${JSON.stringify(args[1])}]]) {
                const input = document.getElementById(id); input.value = v; input.dispatchEvent(new Event('input')); } })()`);
            await page.clickElement('#point-ok');
        } else if (verb === 'function') {
            // function A B N equal|chebyshev EXPR typed into Function…: where the command
            // would refuse it, the dialog says why in place of OK (the message the renderer
            // gives), and is cancelled.
            const [a, b, n, spacing, ...expression] = args;
            await page.clickElement('#function');
            await page.waitFor("document.getElementById('function-dialog').open");
            await page.evaluate(`(() => { document.getElementById(${JSON.stringify(`function-${spacing}`)}).click();
                for (const [id, v] of [['function-expression', ${JSON.stringify(expression.join(' '))}],
                    ['function-from', ${JSON.stringify(a)}], ['function-to', ${JSON.stringify(b)}], ['function-nodes', ${JSON.stringify(n)}]]) {
                const input = document.getElementById(id); input.value = v; input.dispatchEvent(new Event('input')); } })()`);
            if (await page.evaluate("document.getElementById('function-ok').disabled")) {
                messages.push(await page.evaluate("document.getElementById('function-problem').textContent"));
                await page.clickElement('#function-dialog button[value=cancel]');
            } else {
                await page.clickElement('#function-ok');
            }
            // The dialog's close event, which runs the command (or ends the cancelled dialog), is
            // a task of its own after the click's: another showing before it would take it.
            await page.waitFor("!document.getElementById('function-dialog').open");
            await page.evaluate('new Promise((resolve) => setTimeout(resolve, 50))');
        } else {
            throw new Error(`no way to play ${verb}`);
        }
        let text;
        while ((text = await takeMessage(page)) !== null) messages.push(text);
    }
    return messages;
}

// On a page showing seven-points.script's Draw: a slope typed wrong in the Details panel
// is said beside the fields while the panel keeps the last slopes that read, and the words
// go once it reads; a copy the clipboard refuses is said in a message box, with why.
// Neither may throw in the page.
async function slopeAndCopyProblems(page, where) {
    const thrown = [];
    const listener = (m) => {
        if (m.method === 'Runtime.exceptionThrown' && m.sessionId === page.sessionId)
            thrown.push(m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text);
    };
    page.browser.listeners.push(listener);
    const catalog = await page.evaluate('(async () => JSON.parse((await createSplinepad()).catalogJson()))()');
    const typeSlope = async (id, text) => {
        await page.evaluate(`document.getElementById('${id}').scrollIntoView({ block: 'center' })`);
        await page.clickElement(`#${id}`);
        await page.evaluate(`document.getElementById('${id}').select()`);
        await page.send('Input.insertText', { text });
    };
    const problem = () => page.evaluate(`(() => { const e = document.getElementById('slopes-problem');
        return e.getBoundingClientRect().width > 0 ? e.textContent : ''; })()`);
    const natural = await detailsText(page);
    await typeSlope('slope-right', '-2e-3x');
    const said = await problem(), kept = await detailsText(page);
    await typeSlope('slope-right', '-0,2e-2'); // the decimal comma, as the point
    const clamped = await detailsText(page);
    check(said === catalog.PageBadSlopes && JSON.stringify(kept) === JSON.stringify(natural) && await problem() === ''
          && clamped[3].includes('s′(x0) = 0, s′(xn) = -0.002'),
          `${where}: a slope typed wrong is said (${JSON.stringify(said)}), the panel keeps the last slopes, and the words go once it reads`);
    await page.browser.send('Browser.resetPermissions');
    await page.browser.send('Browser.setPermission', { permission: { name: 'clipboard-write' }, setting: 'denied' });
    await page.evaluate("document.getElementById('copy-text').scrollIntoView({ block: 'center' })");
    await page.clickElement('#copy-text');
    await page.waitFor("document.getElementById('message').open", 5000).catch(() => {});
    const refused = (await takeMessage(page)) ?? '(no message)';
    await page.browser.send('Browser.resetPermissions');
    await page.browser.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
    const [before, after] = catalog.PageFormulaNotCopied.split('{reason}');
    check(refused.startsWith(before) && refused.endsWith(after) && refused.length > before.length + after.length,
          `${where}: a copy the clipboard refuses is said: ${refused}`);
    page.browser.listeners.splice(page.browser.listeners.indexOf(listener), 1);
    check(thrown.length === 0, `${where}: and neither throws in the page (${thrown.join('; ') || 'nothing thrown'})`);
}

const browser = await Browser.launch();
// Copy as puts text on the clipboard, which the test reads back.
await browser.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
const requests = [];
browser.listeners.push((m) => {
    if (m.method === 'Network.requestWillBeSent') requests.push(m.params.request.url);
});
try {
    // The title is in the files as written, so the document has it before any script runs:
    // the catalog's, which the page keeps once its module has loaded.
    {
        const page = await browser.newPage();
        await page.goto(pageUrl);
        const [loaded, catalogTitle] = await page.evaluate(
            '(async () => [document.title, JSON.parse((await createSplinepad()).catalogJson()).PageTitle])()');
        const written = ['splinepad.html', path.join('site', 'index.html')].map((f) => {
            const title = /<title\b[^>]*>([^<]*)<\/title>/.exec(fs.readFileSync(path.join(buildDir, f), 'utf8'))?.[1];
            return title?.replaceAll('&lt;', '<').replaceAll('&amp;', '&');
        });
        check(catalogTitle.length > 0 && written.every((title) => title === catalogTitle) && loaded === catalogTitle,
              `the title is the catalog's ${JSON.stringify(catalogTitle)} in both files (${JSON.stringify(written)}) and once loaded (${JSON.stringify(loaded)})`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
    for (const name of fs.readdirSync(dataDir).filter((f) => f.endsWith('.script')).sort()) {
        const text = fs.readFileSync(path.join(dataDir, name), 'utf8');
        const expected = renderNative(text);
        const page = await browser.newPage();
        await page.send('Network.enable');
        await page.goto(pageUrl);
        const messages = await play(page, commandsOf(text));
        check(JSON.stringify(messages) === JSON.stringify(expected.messages),
              `${name}: the messages ${JSON.stringify(messages)}`);
        const pixels = differing(await canvasPixels(page), expected.pixels);
        check(pixels === 0, `${name}: the canvas equals the native PNG (${pixels} pixels differ)`);
        await page.clickElement('#details-toggle');
        const panel = await detailsText(page);
        await openSheet(page, expected.details);
        const sheet = await detailsText(page);
        check(JSON.stringify(panel) === JSON.stringify(sheet),
              `${name}: the Details panel's text is the --details page's${firstDifference(panel, sheet)}`);
        await page.send('Target.closeTarget', { targetId: page.targetId }).catch(() => {});
    }
    // On a screen of two device pixels to the CSS pixel, presses on the last device pixel
    // of each surface pixel set the same points.
    {
        const text = fs.readFileSync(path.join(dataDir, 'hidpi.script'), 'utf8');
        const page = await browser.newPage(2);
        await page.goto(pageUrl);
        await play(page, commandsOf(text), 0.75);
        const pixels = differing(await canvasPixels(page), renderNative(text).pixels);
        check(pixels === 0, `hidpi.script at scale 2: the canvas equals the native PNG (${pixels} pixels differ)`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
    // Each example from the Examples list opens as one Open: the native renderer's pixels
    // and messages for its script (the fault and the hint are lessons), its note beside
    // the surface; Undo takes the Open back and its note with it, and Clear ends the next.
    {
        const page = await browser.newPage();
        await page.goto(pageUrl);
        const names = JSON.parse(await page.evaluate(
            "JSON.stringify([...document.querySelectorAll('#examples-list button')].map((b) => b.dataset.example))"));
        check(names.length >= 7, `the Examples list has the examples (${names.join(' ')})`);
        for (const name of names) {
            const text = fs.readFileSync(path.join(root, 'examples', `${name}.script`), 'utf8');
            const expected = renderNative(text);
            await page.clickElement('#examples');
            await page.clickElement(`#examples-list button[data-example="${name}"]`);
            const messages = [];
            let said;
            while ((said = await takeMessage(page)) !== null) messages.push(said);
            check(JSON.stringify(messages) === JSON.stringify(expected.messages), `example ${name}: the messages ${JSON.stringify(messages)}`);
            const pixels = differing(await canvasPixels(page), expected.pixels);
            const note = await page.evaluate("document.getElementById('lesson-window').hidden ? '' : document.getElementById('lesson-text').textContent");
            check(pixels === 0 && note.length > 0, `example ${name}: the canvas equals the native PNG (${pixels} pixels differ), its note shown`);
        }
        await page.clickElement('#undo');
        const back = await page.evaluate("document.getElementById('lesson-window').hidden");
        const previous = differing(await canvasPixels(page), renderNative(fs.readFileSync(path.join(root, 'examples', `${names.at(-2)}.script`), 'utf8')).pixels);
        check(back && previous === 0, `Undo takes back an example's Open and its note (${previous} pixels differ from the example before)`);
        // A link opened over an example is an Open like any other: the note goes.
        await page.clickElement('#examples');
        await page.clickElement(`#examples-list button[data-example="${names[0]}"]`);
        while (await takeMessage(page) !== null);
        const fragment = `s=1.${zlib.deflateRawSync(Buffer.from('click 100 100\n')).toString('base64url')}`;
        await page.evaluate(`location.hash = ${JSON.stringify(fragment)}`);
        const ended = await page.waitFor("document.getElementById('lesson-window').hidden", 5000).then(() => true, () => false);
        check(ended, 'a link opened ends the example and its note');
        await page.clickElement('#examples');
        await page.clickElement(`#examples-list button[data-example="${names[0]}"]`);
        while (await takeMessage(page) !== null);
        await page.clickElement('#clear');
        check(await page.evaluate("document.getElementById('lesson-window').hidden"), 'Clear ends the example and its note');
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
    // The surface's description in the accessibility tree, as a screen reader gets it:
    // the points at two decimals, no curve before the Draw, the curve through them after.
    {
        const clicks = commandsOf(fs.readFileSync(path.join(dataDir, 'seven-points.script'), 'utf8')).slice(0, 7);
        const page = await browser.newPage();
        await page.goto(pageUrl);
        await page.send('Accessibility.enable');
        const surfaceNode = async () => {
            const { nodes } = await page.send('Accessibility.getFullAXTree');
            return nodes.find((n) => n.name?.value === 'Drawing surface: press to set a point');
        };
        const described = async () => (await surfaceNode())?.description?.value ?? '';
        const atTwoDecimals = (v) => String(Number(v.toFixed(2)));
        const points = clicks.map(([, col, row]) => `(${atTwoDecimals((col - 250) / 50)}, ${atTwoDecimals((250 - row) * 12 / 500)})`);
        check((await described()) === 'No points. No curve is drawn.', `the surface is described at start-up: ${await described()}`);
        await play(page, clicks);
        const before = await described();
        check(before.startsWith(`7 points: ${points.join(', ')}.`) && before.includes('No curve is drawn.'),
              `the surface's description names the points clicked: ${before}`);
        await play(page, [['draw']]);
        const after = await described();
        check(after.startsWith(`7 points: ${points.join(', ')}.`) && after.includes('A curve is drawn through points 0 to 6.')
              && /Its highest value is [-0-9.]+ at x = [-0-9.]+/.test(after),
              `after a Draw it names the curve: ${after}`);
        const live = await page.evaluate("document.getElementById('surface-description').getAttribute('aria-live')");
        check(live === 'polite', `the description is a polite live region (${live})`);

        // The Details plots and Explore as images with their text alternatives, and a
        // plot's data table one disclosure away.
        await page.clickElement('#details-toggle');
        await page.waitFor("!document.getElementById('details-window').hidden");
        const { nodes } = await page.send('Accessibility.getFullAXTree');
        const titles = await page.evaluate("['sweeps', 'slope', 'curvature'].map((id) => document.getElementById(`plot-${id}-title`).textContent)");
        for (const title of titles) {
            const node = nodes.find((n) => n.role?.value === 'image' && n.name?.value === title);
            const description = node?.description?.value ?? '';
            check(description.startsWith(`${title}: `) && / values, /.test(description),
                  `the plot "${title}" is an image described by its summary: ${description}`);
        }
        const curvature = nodes.find((n) => n.name?.value === titles[2])?.description?.value ?? '';
        check(curvature.includes(': 7 values, x from '), `s″ is summarised over the 7 moments: ${curvature}`);
        const exploreNode = nodes.find((n) => n.name?.value?.startsWith('Explore: the points as handles'));
        const exploreText = exploreNode?.description?.value ?? '';
        check(exploreText.startsWith(`7 points: ${points.join(', ')}. None is moved. The spline through them`),
              `Explore is described by its points and its spline: ${exploreText}`);
        await page.evaluate("document.querySelector('#plots-data summary').scrollIntoView({ block: 'center' })");
        await page.clickElement('#plots-data summary');
        await page.waitFor("document.querySelectorAll('#plot-curvature-data tr').length > 0");
        const rows = await page.evaluate("document.querySelectorAll('#plot-curvature-data tr').length");
        const linked = await page.evaluate("document.getElementById('plot-curvature').getAttribute('aria-details')");
        check(linked === 'plot-curvature-data', `the s″ plot points to its table (aria-details ${linked})`);
        check(rows === 8, `s″'s data table has a row for each of the 7 moments under its heading (${rows} rows)`);

        // A message box is an alert dialog named by its title and described by its text,
        // and the focus goes back to the button that raised it.
        await page.evaluate("window.scrollTo(0, 0)");
        await page.clickElement('#clear');
        await page.clickElement('#draw');
        await page.waitFor("document.getElementById('message').open");
        const alert = (await page.send('Accessibility.getFullAXTree')).nodes.find((n) => n.role?.value === 'alertdialog');
        const [title, shown] = await page.evaluate("['message-title', 'message-text'].map((id) => document.getElementById(id).textContent)");
        check(alert?.name?.value === title && alert?.description?.value === shown && shown.length > 0,
              `the message box is an alert dialog with its text (${alert?.role?.value}: ${alert?.name?.value}: ${alert?.description?.value})`);
        await takeMessage(page);
        const back = await page.evaluate("document.activeElement.id");
        check(back === 'draw', `the focus is back on Draw after the message (${back})`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
    // Function… from its key: a dialog named by its title, each field by its label, opening
    // on Runge's function; a text it cannot read says why (the character, what was
    // expected) with OK unavailable and the field marked; Escape gives the focus back; OK
    // runs it as one step, which Undo takes back whole; the Details' Error section then
    // shows its three plots, each an image described by its summary, with its curves' key.
    {
        const page = await browser.newPage();
        await page.goto(pageUrl);
        const openFunction = async () => {
            await page.evaluate("document.getElementById('surface').focus()");
            await page.key('f', 'KeyF', 70, 2); // Ctrl+F
            await page.waitFor("document.getElementById('function-dialog').open");
        };
        await openFunction();
        const tree = (await page.send('Accessibility.getFullAXTree')).nodes;
        const node = (role, name) => tree.find((n) => n.role?.value === role && n.name?.value === name);
        const labels = await page.evaluate(`['title', 'expression-label', 'from-label', 'to-label', 'nodes-label', 'equal-label', 'chebyshev-label', 'syntax']
            .map((id) => document.getElementById('function-' + id).textContent)`);
        const [title, expression, from, to, nodes, equal, chebyshev, syntax] = labels;
        check(node('dialog', title) && node('textbox', expression)?.description?.value === syntax && node('textbox', from)
              && node('textbox', to) && node('textbox', nodes) && node('radio', equal) && node('radio', chebyshev),
              `Function… is a dialog named ${JSON.stringify(title)}, its fields and choices by their labels (${labels.join(' | ')})`);
        const start = await page.evaluate(`['expression', 'from', 'to', 'nodes'].map((id) => document.getElementById('function-' + id).value)
            .concat(document.getElementById('function-equal').checked)`);
        check(JSON.stringify(start) === JSON.stringify(['1/(1+x^2)', '-5', '5', '11', true]), `it opens on Runge's function (${start})`);
        await page.evaluate("(() => { const e = document.getElementById('function-expression'); e.value = '1/(1+x^2'; e.dispatchEvent(new Event('input')); })()");
        const refused = await page.evaluate(`[document.getElementById('function-problem').textContent, document.getElementById('function-ok').disabled,
            document.getElementById('function-expression').getAttribute('aria-invalid')]`);
        check(JSON.stringify(refused) === JSON.stringify(['f(x) cannot be read: at character 9: expected a closing parenthesis.', true, 'true']),
              `a text it cannot read is said, OK waits and the field is marked (${refused})`);
        await page.key('Escape', 'Escape', 27);
        await page.waitFor("!document.getElementById('function-dialog').open");
        await page.evaluate('new Promise((resolve) => setTimeout(resolve, 20))'); // its close event
        check(await page.evaluate("document.activeElement.id") === 'surface', 'Escape gives the focus back to the surface');
        await openFunction();
        await page.clickElement('#function-ok');
        await page.waitFor("document.getElementById('surface-description').textContent.startsWith('11 points: (-5, 0.04)')");
        check(true, 'OK sets the 11 nodes and draws');
        await page.key('z', 'KeyZ', 90, 2); // Ctrl+Z
        await page.waitFor("document.getElementById('surface-description').textContent.startsWith('No points')");
        check(true, 'Undo takes the function back whole');
        await page.key('y', 'KeyY', 89, 2); // Ctrl+Y
        await page.clickElement('#details-toggle');
        await page.waitFor("document.querySelectorAll('#details-error-plots canvas').length === 3");
        const plots = await page.evaluate(`[...document.querySelectorAll('#details-error-plots figure')].map((f) =>
            [f.querySelector('figcaption').textContent, f.querySelectorAll('.curve-key li').length])`);
        const described = (await page.send('Accessibility.getFullAXTree')).nodes.filter((n) => n.role?.value === 'image'
            && plots.some(([caption]) => n.name?.value === caption) && n.description?.value?.startsWith(`${n.name.value}: `));
        check(JSON.stringify(plots.map(([, curves]) => curves)) === '[4,1,4]' && described.length === 3,
              `the Error section's plots, their keys and summaries (${JSON.stringify(plots)}, ${described.length} described)`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
    check(requests.every((url) => /^(file|data|blob):/.test(url)),
          `the one-file page asked nothing of the network (${requests.filter((u) => !/^(file|data|blob):/.test(u)).join(' ') || 'no request'})`);

    // The Spline Details panel with clamped slopes set in it against the native --details
    // page with the same --slopes, the out-of-order hint as the message box words it; and
    // the overlays, each drawn on the canvas over the surface while the surface stays the
    // native PNG.
    for (const name of ['seven-points.script', 'out-of-order.script']) {
        const text = fs.readFileSync(path.join(dataDir, name), 'utf8');
        const script = path.join(scratch, 'details.script');
        fs.writeFileSync(script, text);
        const formulas = ['txt', 'tex', 'csv'].map((ending) => {
            const file = path.join(scratch, `formula.${ending}`);
            spawnSync(native, [script, '-o', path.join(scratch, 'details.png'), '--formula', file],
                      { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
            return fs.readFileSync(file, 'utf8');
        });
        const page = await browser.newPage();
        await page.goto(pageUrl);
        const messages = await play(page, commandsOf(text));
        await page.clickElement('#details-toggle');
        await page.evaluate(`(() => { for (const [id, v] of [['slope-left', '1.5'], ['slope-right', '-2e-3']]) {
            const input = document.getElementById(id); input.value = v; input.dispatchEvent(new Event('input')); } })()`);
        // The clamped spline follows the slopes set in the panel, as --slopes sets them.
        const panel = await detailsText(page);
        const sheetPage = await browser.newPage();
        await openSheet(sheetPage, renderNative(text, ['--slopes', '1.5,-2e-3']).details);
        const sheet = await detailsText(sheetPage);
        await sheetPage.send('Target.closeTarget', { targetId: sheetPage.targetId });
        check(JSON.stringify(panel) === JSON.stringify(sheet)
              && (name !== 'seven-points.script' || panel[3].includes('s′(x0) = 1.5, s′(xn) = -0.002')),
              `${name}: with the slopes set in the panel its text is the --details page's with the same --slopes${firstDifference(panel, sheet)}`);
        // Copy as Text, LaTeX and CSV put on the clipboard what --formula writes.
        const copies = [];
        for (const id of ['copy-text', 'copy-latex', 'copy-csv']) {
            await page.evaluate(`document.getElementById('${id}').scrollIntoView({ block: 'center' })`);
            await page.clickElement(`#${id}`);
            copies.push(await page.evaluate('navigator.clipboard.readText()'));
        }
        check(copies.every((text, k) => text === formulas[k]), `${name}: Copy as Text, LaTeX and CSV give the --formula files`);
        const hint = await page.evaluate("document.getElementById('details-hint').hidden ? null : document.getElementById('details-hint').textContent");
        const outOfOrder = messages.find((m) => /left to right/.test(m)) ?? null;
        check(hint === outOfOrder, `${name}: the out-of-order hint ${hint === null ? 'is not shown' : 'is the message box\'s'}`);
        const surface = renderNative(text).pixels;
        const overlayInk = "(() => { const c = document.getElementById('overlays'); const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; let n = 0; for (let i = 3; i < d.length; i += 4) n += d[i] > 0; return n; })()";
        for (const row of ['exact', 'clamped', 'periodic', 'pchip', 'makima', 'parametric', 'closed']) {
            await page.evaluate(`document.getElementById('overlay-${row}').scrollIntoView({ block: 'center' })`);
            await page.clickElement(`#overlay-${row}`);
            const ink = await page.evaluate(overlayInk);
            const pixels = differing(await canvasPixels(page), surface);
            check(ink > 0 && pixels === 0, `${name}: the ${row} overlay is drawn over the surface (${ink} pixels), which stays the native PNG (${pixels} differ)`);
            await page.clickElement(`#overlay-${row}`);
        }
        check(await page.evaluate(overlayInk) === 0, `${name}: with no overlay chosen the canvas over the surface is clear`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }

    // Explore: a drag moves a handle and the live curves, not the surface; the arrow keys
    // move the focused handle by a pixel; Apply sets the moved points as clicks on their
    // pixels in order of x and a Draw would, as one step that Undo takes back exactly.
    {
        const text = fs.readFileSync(path.join(dataDir, 'seven-points.script'), 'utf8');
        const clicks = commandsOf(text).filter(([verb]) => verb === 'click').map(([, col, row]) => [Number(col), Number(row)]);
        const before = renderNative(text).pixels;
        const page = await browser.newPage();
        await page.goto(pageUrl);
        await play(page, commandsOf(text));
        await page.key('F2', 'F2', 113); // Spline Details
        await page.clickElement('#overlay-not-a-knot');
        // The legend looks as the desktop's: the native renderer's box, border and height,
        // and the fill's alpha of the module's legend style (which the desktop's painter
        // draws by). Down the box's left edge the border's pixels run from its top to its
        // bottom; the page's alpha over its transparent canvas is the fill's own.
        {
            const png = path.join(scratch, 'legend.png');
            spawnSync(native, [path.join(dataDir, 'seven-points.script'), '-o', png, '--overlays', 'not-a-knot'],
                      { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
            const nativeLegend = decodePng(fs.readFileSync(png));
            const pageLegend = await page.evaluate(`(async () => {
                const m = await createSplinepad(), style = JSON.parse(m.legendStyleJson());
                const c = document.getElementById('overlays'), d = c.getContext('2d').getImageData(0, 0, 60, 60).data;
                const at = (x, y) => Array.from(d.slice((y * 60 + x) * 4, (y * 60 + x) * 4 + 4));
                return { style, at: [...Array(60).keys()].map((y) => at(style.inset, y)), fill: at(style.inset + 2, style.inset + 2) };
            })()`);
            const { inset, fillAlpha } = pageLegend.style;
            const nativeAt = (x, y) => Array.from(nativeLegend.rgb.slice((y * nativeLegend.width + x) * 3, (y * nativeLegend.width + x) * 3 + 3));
            const border = nativeAt(inset, inset);
            let bottom = inset;
            while (nativeAt(inset, bottom + 1).join() === border.join()) ++bottom;
            const pageEdge = pageLegend.at.map((p, y) => (p.join() === [...border, 255].join() ? y : -1)).filter((y) => y >= 0);
            check(pageEdge.join() === [...Array(bottom - inset + 1).keys()].map((k) => inset + k).join()
                  && Math.abs(pageLegend.fill[3] - fillAlpha) <= 1,
                  `the page's legend is the desktop's: border rgb(${border}) from row ${inset} to ${bottom} (the page's: rows ${pageEdge[0]} to ${pageEdge.at(-1)}), fill alpha ${fillAlpha} (the page's: ${pageLegend.fill[3]})`);
        }
        const explorePixels = () => page.evaluate(`(() => { const c = document.getElementById('explore');
            return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).join(','); })()`);
        const readout = () => page.evaluate("document.getElementById('explore-readout').textContent");
        const [left, top, scale] = await page.evaluate(`(() => { const c = document.getElementById('explore');
            c.scrollIntoView({ block: 'center' }); const r = c.getBoundingClientRect();
            return [r.left, r.top, r.width / ${500}]; })()`);
        // Before a move the frame's curves are the session's overlays, under the same pens,
        // and its spline is the exact overlay's lines, number for number: the module packs
        // the frame's lines in with the rows' in one array.
        const unmoved = await page.evaluate(`(async () => {
            const m = await createSplinepad(), s = new m.PageSession();
            for (const [col, row] of ${JSON.stringify(clicks)}) s.click(col, row, 0);
            s.draw();
            s.exploreReset();
            const every = (1 << JSON.parse(m.overlayTableJson()).length) - 1;
            const text = (shapes) => JSON.stringify(shapes, (key, v) => (ArrayBuffer.isView(v) ? Array.from(v) : v));
            const frame = s.exploreFrame(every, 0.5, -2), overlays = s.overlays(every, 0.5, -2);
            return { same: text(frame.overlays) === text(overlays), spline: text(frame.spline) === text(overlays[0].lines),
                     lines: overlays.filter((o) => o.lines.length > 0).length };
        })()`);
        check(unmoved.same && unmoved.spline && unmoved.lines >= 5,
              `before a move Explore draws the session's overlays and exact spline: ${JSON.stringify(unmoved)}`);
        // Handle 3 sits on the centre of its click's pixel; it goes 30 pixels right, 40 up.
        const [col, row] = clicks[3];
        const liveBefore = await explorePixels();
        await page.drag(left + (col + 0.5) * scale, top + (row + 0.5) * scale,
                        left + (col + 30.5) * scale, top + (row - 39.5) * scale);
        const dragged = await readout();
        check(await explorePixels() !== liveBefore && dragged.startsWith('Point 3: ')
              && dragged.endsWith(`(column ${col + 30}, row ${row - 40})`), `a drag moves a handle and the live curves: ${dragged}`);
        check(differing(await canvasPixels(page), before) === 0, 'and leaves the surface as it was');
        await page.key('ArrowRight', 'ArrowRight', 39);
        const nudged = await readout();
        check(nudged.endsWith(`(column ${col + 31}, row ${row - 40})`), `the right arrow moves the focused handle a pixel: ${nudged}`);
        await page.clickElement('#explore-apply');
        const moved = clicks.map((c, i) => (i === 3 ? [col + 31, row - 40] : c)).sort((a, b) => a[0] - b[0]);
        const applied = moved.map(([c, r]) => `click ${c} ${r}`).join('\n') + '\ndraw\n';
        check(differing(await canvasPixels(page), renderNative(applied).pixels) === 0,
              'Apply draws the moved points in order of x');
        await page.key('z', 'KeyZ', 90, 2); // Ctrl+Z
        check(differing(await canvasPixels(page), before) === 0, 'and Undo gives back the surface exactly');
        // A curve colour too light for the plots: the live spline is drawn in the plots'
        // colour (the start-up blue), as on the desktop, not invisibly in white.
        await page.evaluate("document.getElementById('overlay-not-a-knot').click()");
        await page.key('k', 'KeyK', 75, 2); // Ctrl+K: Curve Color
        await page.waitFor("document.getElementById('color-dialog').open");
        await page.evaluate("document.getElementById('color-input').value = '#ffffff'");
        await page.clickElement('#color-dialog button[value=ok]');
        const blue = await page.evaluate(`(() => { const c = document.getElementById('explore');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let n = 0;
            for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 0 && d[i + 2] === 200) n++;
            return n; })()`);
        check(blue > 100, `with Curve Color 255 255 255 Explore draws the live spline in the plots' blue (${blue} pixels)`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }

    // Keyboard only: Tab reaches the surface, and five points set with the cursor's keys,
    // then Draw, give the pixels of clicks on those pixels; the cursor is drawn over the
    // surface, never into it, its readout is said, and a press hides it.
    {
        const page = await browser.newPage();
        await page.goto(pageUrl);
        const focused = () => page.evaluate('document.activeElement && document.activeElement.id');
        // Every control Tab stops at on the way shows the focus ring.
        const unringed = [];
        for (let i = 0; i < 60 && (await focused()) !== 'surface'; i++) {
            await page.key('Tab', 'Tab', 9);
            const ring = await page.evaluate(`(() => { const e = document.activeElement, style = getComputedStyle(e);
                return { id: e.id || e.textContent, shown: e.matches(':focus-visible') && style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 }; })()`);
            if (!ring.shown) unringed.push(ring.id);
        }
        check((await focused()) === 'surface', 'Tab reaches the surface');
        check(unringed.length === 0, `every control on the way shows a focus ring of 2 px or more (${unringed.join(', ') || 'all do'})`);
        // The surface's ring lies inside its frame, which would clip one outside it.
        const [sx, sy] = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
        const { data: edge } = await page.send('Page.captureScreenshot', { format: 'png', clip: { x: sx, y: sy, width: 500, height: 2, scale: 1 } });
        const edgeRgb = decodePng(Buffer.from(edge, 'base64')).rgb;
        check([0, 250, 499].every((col) => edgeRgb[3 * col] === 0x1a && edgeRgb[3 * col + 1] === 0x5f && edgeRgb[3 * col + 2] === 0xb4),
              `the focused surface shows its ring on the screen (${[...edgeRgb.subarray(750, 753)].join(',')} at its top edge)`);
        const Codes = { ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Home: 36, End: 35, PageUp: 33,
                        PageDown: 34, ' ': 32, Enter: 13 };
        const keys = async (key, times = 1, shift = false) => {
            for (let i = 0; i < times; i++) await page.key(key, key === ' ' ? 'Space' : key, Codes[key], shift ? 8 : 0);
        };
        const readout = () => page.evaluate("document.getElementById('cursor-readout').textContent");
        const startup = await canvasPixels(page);
        await keys(' ');
        const first = await readout();
        await keys('Home'); await keys('ArrowRight', 4, true); await keys('ArrowUp', 3); await keys('Enter');
        await keys('End'); await keys('ArrowLeft', 2, true); await keys('PageUp'); await keys('ArrowDown', 12, true); await keys(' ');
        await keys('ArrowLeft', 20, true); await keys('ArrowDown', 5); await keys(' ');
        await keys('PageDown'); await keys('Home'); await keys('ArrowRight', 15, true); await keys('ArrowLeft');
        const last = await readout();
        const cursorInk = () => page.evaluate(`(() => { const c = document.getElementById('cursor');
            return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).some((v, i) => i % 4 === 3 && v > 0); })()`);
        const inked = await cursorInk();
        await keys('Enter');
        await page.key('d', 'KeyD', 68, 2); // Ctrl+D: Draw, from the focused surface
        const clicks = 'click 250 250 left\nclick 40 247 left\nclick 479 120 left\nclick 279 125 left\nclick 149 499 left\ndraw\n';
        const pixels = differing(await canvasPixels(page), renderNative(clicks).pixels);
        check(first === 'Cursor at column 250, row 250: x = 0.00, y = 0.00. Space or Enter sets a point here.'
              && last === 'Cursor at column 149, row 499: x = -2.02, y = -5.98. Space or Enter sets a point here.'
              && await page.evaluate("document.getElementById('cursor-readout').getAttribute('aria-live') === 'polite'"),
              `the cursor's readout is said: ${first} / ${last}`);
        check(inked && pixels === 0 && differing(startup, renderNative('').pixels) === 0,
              `five points set with the keys, then Draw, are the clicks' pixels (${pixels} differ), the cursor drawn over the surface`);
        const box = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
        await page.click(box[0] + 10.5, box[1] + 10.5);
        check(!(await cursorInk()) && (await readout()) === '', 'a press hides the cursor and its readout');
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }

    // A mouse's back and forward buttons set points on the surface as every other button
    // does, and take the browser neither back nor forward: the page has history on both
    // sides (another page before it, its own #next after it).
    {
        const page = await browser.newPage();
        await page.goto(pageUrl);
        await page.evaluate("location.hash = 'next'; history.back(); true");
        await page.waitFor("location.hash === ''");
        const surface = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
        await page.click(surface[0] + 100.5, surface[1] + 100.5, 'back');
        await page.click(surface[0] + 200.5, surface[1] + 150.5, 'forward');
        await new Promise((r) => setTimeout(r, 500));
        const stayed = await page.evaluate('location.href').catch(() => null);
        const pixels = stayed === pageUrl ? differing(await canvasPixels(page), renderNative('click 100 100\nclick 200 150\n').pixels) : Infinity;
        check(stayed === pageUrl && pixels === 0,
              `presses with the back and forward buttons set points and leave the page where it is (at ${stayed}, ${pixels} pixels differ)`);
        // Nor does a drag of an Explore handle with the back button.
        await page.key('F2', 'F2', 113);
        const [left, top, scale] = await page.evaluate(`(() => { const c = document.getElementById('explore');
            c.scrollIntoView({ block: 'center' }); const r = c.getBoundingClientRect(); return [r.left, r.top, r.width / 500]; })()`);
        const [x0, y0, x1] = [left + 100.5 * scale, top + 100.5 * scale, left + 120.5 * scale];
        await page.send('Input.dispatchMouseEvent', { type: 'mousePressed', x: x0, y: y0, button: 'back', buttons: 8, clickCount: 1 });
        await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: x1, y: y0, button: 'back', buttons: 8 });
        await page.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x: x1, y: y0, button: 'back', buttons: 0, clickCount: 1 });
        await new Promise((r) => setTimeout(r, 500));
        const readout = await page.evaluate("location.href === " + JSON.stringify(pageUrl) + " && document.getElementById('explore-readout').textContent").catch(() => null);
        check(typeof readout === 'string' && readout.startsWith('Point 0: ') && readout.endsWith('(column 120, row 100)'),
              `a drag of a handle with the back button moves it and leaves the page where it is: ${readout}`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }

    // An Open is one step before a reload and after it: Undo after a reload gives back the
    // session from before it, and Redo after another reload opens the file again.
    {
        const text = fs.readFileSync(path.join(dataDir, 'seven-points.script'), 'utf8');
        const file = path.join(scratch, 'opened.script');
        fs.writeFileSync(file, 'click 60 60\nclick 420 90\ndraw\n');
        const page = await browser.newPage();
        await page.goto(pageUrl);
        await play(page, commandsOf(text));
        await page.send('DOM.enable');
        const { root: doc } = await page.send('DOM.getDocument');
        const { nodeId } = await page.send('DOM.querySelector', { nodeId: doc.nodeId, selector: '#file' });
        await page.send('DOM.setFileInputFiles', { nodeId, files: [file] });
        const opened = renderNative(fs.readFileSync(file, 'utf8')).pixels;
        for (let i = 0; i < 200 && differing(await canvasPixels(page), opened) !== 0; i++) await new Promise((r) => setTimeout(r, 25));
        await page.reload();
        await page.clickElement('#undo');
        const undone = differing(await canvasPixels(page), renderNative(text).pixels);
        await page.reload();
        const redoable = !(await page.evaluate("document.getElementById('redo').disabled"));
        await page.clickElement('#redo');
        const redone = differing(await canvasPixels(page), opened);
        check(undone === 0 && redoable && redone === 0,
              `after a reload Undo takes back an Open (${undone} pixels differ), and after another Redo opens it again (${redoable ? `${redone} pixels differ` : 'Redo disabled'})`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }

    // Undo, reload, save and open on the seven-points script.
    const text = fs.readFileSync(path.join(dataDir, 'seven-points.script'), 'utf8');
    const commands = commandsOf(text);
    const page = await browser.newPage();
    await page.goto(pageUrl);
    await play(page, commands);
    const full = renderNative(text).pixels;
    await page.key('z', 'KeyZ', 90, 2); // Ctrl+Z
    const shorter = renderNative(commands.slice(0, -1).map((c) => c.join(' ')).join('\n') + '\n').pixels;
    check(differing(await canvasPixels(page), shorter) === 0, 'Ctrl+Z takes back the last command');
    await page.clickElement('#redo');
    check(differing(await canvasPixels(page), full) === 0, 'Redo gives it back');

    await page.reload();
    check(differing(await canvasPixels(page), full) === 0, 'a reload restores the surface');
    check(!(await page.evaluate("document.getElementById('undo').disabled")), 'a reload keeps the undo history');
    await page.clickElement('#undo');
    check(differing(await canvasPixels(page), shorter) === 0, 'and undo after it takes back the last command');
    await page.reload();
    check(differing(await canvasPixels(page), shorter) === 0, 'a reload after Undo restores the surface');
    check(!(await page.evaluate("document.getElementById('redo').disabled")), 'and keeps what Redo gives back');
    await page.clickElement('#redo');
    check(differing(await canvasPixels(page), full) === 0, 'Redo after the reload gives back the last command');

    const downloads = path.join(scratch, 'downloads');
    fs.mkdirSync(downloads);
    await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.clickElement('#save');
    const saved = path.join(downloads, 'session.script');
    for (let i = 0; i < 200 && !fs.existsSync(saved); i++) await new Promise((r) => setTimeout(r, 25));
    check(fs.existsSync(saved) && differing(renderNative(fs.readFileSync(saved, 'utf8')).pixels, full) === 0,
          'Save writes a session file that renders to the same surface');

    // F1 lists every key the page has, as the desktop spells it, with what it does.
    await page.key('F1', 'F1', 112);
    const helpKeys = await page.evaluate(`[...document.querySelectorAll('#help-text tr')]
        .map((tr) => tr.cells[0].textContent + ': ' + tr.cells[1].textContent).filter((row) => /^(Ctrl|F[0-9])/.test(row)).join('; ')`);
    check(helpKeys === 'Ctrl+D: Draw; Ctrl+L: Clear; Ctrl+K: Curve Color; Ctrl+Q: Exit; Ctrl+O: Open; Ctrl+S: Save; '
          + 'Ctrl+E: Export Image; Ctrl+C: Copy Image; Ctrl+Shift+C: Copy Link; Ctrl+Z: Undo; Ctrl+Shift+Z: Redo; Ctrl+Y: Redo; Ctrl+P: Enter Point; '
          + 'Ctrl+H: Hear the Curve; F1: Help; F2: Spline Details (show or hide); Ctrl+F: Function', `F1 lists the page's keys (${helpKeys})`);
    await page.clickElement('#help-dialog button');

    // Exit ends the program; going back finds the session as it was.
    await page.clickElement('#exit');
    check(await page.evaluate("document.getElementById('desktop').hidden && !document.getElementById('ended').hidden"),
          'Exit ends the program and says so');
    await page.clickElement('#back');
    check(differing(await canvasPixels(page), full) === 0, 'going back after Exit finds the session kept');

    // Another tab has a session of its own: it starts afresh, and leaves this one alone.
    const fresh = await browser.newPage();
    await fresh.goto(pageUrl);
    const startup = renderNative('').pixels;
    check(differing(await canvasPixels(fresh), startup) === 0, 'a new tab starts a session of its own');
    await page.reload();
    check(differing(await canvasPixels(page), full) === 0, 'and the first tab keeps its own');
    const openFile = async (file) => {
        await fresh.send('DOM.enable');
        const { root: doc } = await fresh.send('DOM.getDocument');
        const { nodeId } = await fresh.send('DOM.querySelector', { nodeId: doc.nodeId, selector: '#file' });
        await fresh.send('DOM.setFileInputFiles', { nodeId, files: [file] });
    };
    await openFile(saved);
    await fresh.waitFor("!document.getElementById('undo').disabled");
    check(differing(await canvasPixels(fresh), full) === 0, 'Open of the saved file gives the same surface');
    const bad = path.join(scratch, 'bad.script');
    // Bytes that are not UTF-8 reach the parser as they are, which quotes them escaped.
    fs.writeFileSync(bad, Buffer.from('click 1 2\nfl\xffy\n', 'latin1'));
    await openFile(bad);
    await fresh.waitFor("document.getElementById('message').open");
    const badText = await takeMessage(fresh);
    const nativeSays = spawnSync(native, [bad, '-o', path.join(scratch, 'bad.png')],
                                 { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }).stderr.toString();
    check(badText.startsWith('Cannot open "bad.script": line 2: ') && nativeSays.includes(badText.slice('Cannot open "bad.script": '.length, -1)),
          `a malformed file is refused: ${badText}`);
    check(differing(await canvasPixels(fresh), full) === 0, 'and leaves the session as it was');

    // Storage full: said once, and the page goes on working.
    await fresh.evaluate(`(() => {
        let n = 0, last = null;
        for (let size = 1 << 20; size >= 1; size >>= 4) {
            try { for (;;) { localStorage.setItem('filler' + n, 'x'.repeat(size)); last = 'filler' + n++; } } catch {}
        }
        // Then a character at a time: a new key costs its name too, which could leave room
        // for a short command's line.
        try { for (;;) localStorage.setItem(last, localStorage.getItem(last) + 'x'); } catch {} })()`);
    await fresh.clickElement('#clear');
    const full1 = await takeMessage(fresh);
    await fresh.clickElement('#clear');
    const full2 = await takeMessage(fresh);
    await fresh.evaluate("Object.keys(localStorage).filter((k) => k.startsWith('filler')).forEach((k) => localStorage.removeItem(k))");
    check(/storage is full/.test(full1 ?? '') && full2 === null, `full storage is said once: ${full1}`);
    check(differing(await canvasPixels(fresh), startup) === 0, 'and the commands still run');

    // The site/ copy over HTTP (a module script cannot load from file://).
    const server = spawn('node', [path.join(root, 'web', 'serve.mjs'), path.join(buildDir, 'site'), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    const address = await new Promise((resolve) => server.stdout.once('data', (d) => resolve(/http:\S+/.exec(d.toString())[0])));
    try {
        const site = await browser.newPage();
        await site.goto(address);
        check(differing(await canvasPixels(site), startup) === 0, 'the site starts with the start-up surface');
        // There each module has a scope of its own, as in the one file they have not: a
        // name used without its import throws there only. The paths that run only when
        // something goes wrong, on a Draw.
        await play(site, commands);
        await site.clickElement('#details-toggle');
        await slopeAndCopyProblems(site, 'the site');
        // The server answers what it will not serve, and keeps serving.
        const status = async (p) => (await fetch(address + p)).status;
        check(await status('%E0') === 400 && await status('..%2fsite-x%2findex.html') === 403
              && await status('..%2fsplinepad.html') === 403 && await status('') === 200,
              'the server refuses a malformed path and one outside its folder, and serves on');
    } finally {
        server.kill();
    }
} finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
}
console.log(failures === 0 ? 'browser: the page agrees with the native renderer' : `browser: ${failures} failed`);
process.exitCode = failures === 0 ? 0 : 1;
