// A soak of the page in headless chromium:
//   node web/tests/page-soak.mjs RENDERER BUILD-WEB-DIR EVENTS [--seed N] [--reload-every N]
//        [--check-every N] [--limit SECONDS] [--heap-bound RATIO] [--keep DIR]
// RENDERER: build-web/splinepad-render.mjs (run with node) or the native splinepad-render.
// From a fixed seed, EVENTS random events of real input: presses with every mouse button
// (the back and forward ones too) on the surface, Draw, Clear, Curve Color (its dialog
// answered with OK and a colour, Cancel or Escape), Undo and Redo (buttons and keys),
// Enter Point, Help, the Spline Details panel opened and closed, and a drag of one of
// Explore's handles followed by Apply or Reset; a reload every 150 to 250 events
// (--reload-every 200). Every message box is answered (OK clicked, Return or Escape).
// Before and after each reload (the last event's too), Save's file must be the session
// the page keeps in its storage, and the canvas the renderer's replay of it, pixel for
// pixel; so must the canvas be after one event in 20 or so at random (--check-every). A
// Draw that a fault interrupts leaves the canvas as the last repaint showed it, as on the
// desktop: until the next repaint the replay is of the session before that Draw. Undo and
// Redo must give the same surfaces after a reload as before it. No exception and no
// console error may reach the console. After each reload has settled the JS heap is
// measured after a forced collection: at the last reload it may be at most RATIO
// (--heap-bound 1.25) times what it was at the first. The run fails if it takes more
// than SECONDS (--limit 600). Logs (the events, a mismatch's session) go to DIR, or to a
// temporary folder kept if the run fails.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser } from './devtools.mjs';
import { decodePng } from './pngdecode.mjs';
import { canvasPixels, differing } from './pixels.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const i = args.indexOf(name);
    if (i < 0) return fallback;
    const [, value] = args.splice(i, 2);
    return value;
};
const seed = Number(option('--seed', '20270102'));
const reloadEvery = Number(option('--reload-every', '200'));
const checkEvery = Number(option('--check-every', '20'));
const limitSeconds = Number(option('--limit', '600'));
const heapBound = Number(option('--heap-bound', '1.25'));
const keep = option('--keep', null);
const [renderer, buildDir, eventsText] = args;
const eventCount = Number(eventsText);
if (!renderer || !buildDir || !(eventCount > 0)) {
    console.error('usage: node web/tests/page-soak.mjs RENDERER BUILD-WEB-DIR EVENTS [--seed N] [--reload-every N] '
                  + '[--check-every N] [--limit SECONDS] [--heap-bound RATIO] [--keep DIR]');
    process.exit(2);
}
const scratch = keep ?? fs.mkdtempSync(path.join(os.tmpdir(), 'splinepad-page-soak-'));
fs.mkdirSync(scratch, { recursive: true });
const downloads = path.join(scratch, 'downloads');
fs.mkdirSync(downloads, { recursive: true });
const pageUrl = pathToFileURL(path.resolve(buildDir, 'splinepad.html')).href;
const started = Date.now();

// mulberry32: a small generator whose sequence the seed fixes.
let rngState = seed >>> 0;
function random() {
    rngState = (rngState + 0x6d2b79f5) >>> 0;
    let t = rngState;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const below = (n) => Math.floor(random() * n);
const chance = (p) => random() < p;
const pick = (items) => items[below(items.length)];
// One of the weighted choices: [[weight, value], ...].
function weighted(choices) {
    let r = random() * choices.reduce((sum, [w]) => sum + w, 0);
    for (const [w, value] of choices) if ((r -= w) < 0) return value;
    return choices.at(-1)[1];
}

let failures = 0;
function fail(what) {
    failures++;
    console.log(`FAIL ${what}`);
}

// The renderer's pixels for a session's text, cached by text.
const replays = new Map();
function replay(text) {
    if (replays.has(text)) return replays.get(text);
    const script = path.join(scratch, 'replay.script'), png = path.join(scratch, 'replay.png');
    fs.writeFileSync(script, text);
    fs.rmSync(png, { force: true });
    const [program, ...first] = renderer.endsWith('.mjs') ? [process.execPath, renderer] : [renderer];
    const run = spawnSync(program, [...first, script, '-o', png], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    if (!fs.existsSync(png)) throw new Error(`the renderer wrote no image (status ${run.status}): ${run.stderr}`);
    const pixels = decodePng(fs.readFileSync(png)).rgb;
    replays.clear(); // a session is replayed at most twice in a row: keep only the last
    replays.set(text, pixels);
    return pixels;
}

const browser = await Browser.launch();
const watchdog = setTimeout(() => {
    console.log(`FAIL the soak took longer than ${limitSeconds} s`);
    browser.process.kill('SIGKILL');
    process.exit(1);
}, limitSeconds * 1000);

let page;
// Whatever reaches the page's console as an error, and every uncaught exception.
browser.listeners.push((m) => {
    if (!page || m.sessionId !== page.sessionId) return;
    if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        fail(`an uncaught exception: ${d.exception?.description ?? d.text}`);
    } else if (m.method === 'Runtime.consoleAPICalled' && (m.params.type === 'error' || m.params.type === 'assert')) {
        fail(`a console ${m.params.type}: ${m.params.args.map((a) => a.value ?? a.description).join(' ')}`);
    } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
        fail(`a console error: ${m.params.entry.text}`);
    }
});

// The page's kept session: its text (null before the first command) and what Redo gives back.
const kept = () => page.evaluate(`(() => { const slot = sessionStorage.getItem('splinepad-slot');
    return [localStorage.getItem('splinepad-session-' + slot), localStorage.getItem('splinepad-redo-' + slot) ?? '']; })()`);

// The box in the viewport of the element the selector finds, scrolled into view first.
const boxOf = (selector) => page.evaluate(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
    e.scrollIntoView({ block: 'nearest', inline: 'nearest' }); const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height }; })()`);
const isOpen = (id) => page.evaluate(`document.getElementById('${id}').open`);
// Until every task the last input queued has run (a dialog's close event, the command
// after it, the message it says).
const settle = () => page.evaluate('new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)))');

async function press(selector) {
    const b = await boxOf(selector);
    await page.click(b.left + b.width / 2, b.top + b.height / 2);
}

// The message boxes open now, each answered with OK (by a click, or by Return or Escape
// on its focused button); the kinds of those answered.
async function answerMessages() {
    const kinds = [];
    await settle();
    while (await isOpen('message')) {
        kinds.push(await page.evaluate("document.getElementById('message').dataset.kind"));
        const how = below(3);
        if (how === 0) await press('#message button');
        else if (how === 1) await page.key('Enter', 'Enter', 13);
        else await page.key('Escape', 'Escape', 27);
        await settle();
    }
    return kinds;
}

const stats = { events: 0, commands: 0, reloads: 0, checks: 0, unshown: 0, mismatches: 0, messages: 0, drags: 0, applied: 0,
                longestLog: 0, kinds: {} };
// The commands of a session's text: its lines but the comments (the header) and blank ones.
const commandCount = (text) => text.split('\n').filter((l) => l.trim() && !l.startsWith('#')).length;
const heap = [];
const eventLog = []; // what each event did, written to events.txt in the scratch folder

// The events, each with its weight (the list below); each returns what it did, for the log.
const Buttons = [[4, ['left', 0]], [2, ['middle', 1]], [2, ['right', 2]], [1, ['back', 3]], [1, ['forward', 4]]];
async function clickSurface() {
    const [button, number] = weighted(Buttons);
    const b = await boxOf('#surface');
    const col = below(500), row = below(500);
    await page.click(b.left + (col + 0.5) * b.width / 500, b.top + (row + 0.5) * b.height / 500, button);
    return `click ${col} ${row} ${number}`;
}
const viaKeyOrButton = (id, key) => async () => {
    if (chance(0.5)) await press(`#${id}`);
    else await page.key(...key);
    return id;
};
async function curveColor() {
    if (chance(0.5)) await press('#curve-color');
    else await page.key('k', 'KeyK', 75, 2);
    await settle();
    if (!(await isOpen('color-dialog'))) throw new Error('Curve Color opened no dialog');
    const answer = weighted([[6, 'ok'], [2, 'cancel'], [1, 'escape']]);
    if (answer === 'ok') {
        const hex = [0, 1, 2].map(() => below(256).toString(16).padStart(2, '0')).join('');
        await page.evaluate(`document.getElementById('color-input').value = '#${hex}'`);
        await press('#color-dialog button[value=ok]');
    } else if (answer === 'cancel') {
        await press('#color-dialog button[value=cancel]');
    } else {
        await page.key('Escape', 'Escape', 27);
    }
    return `color ${answer}`;
}
async function enterPoint() {
    if (chance(0.5)) await press('#enter-point');
    else await page.key('p', 'KeyP', 80, 2);
    await settle();
    if (!(await isOpen('point-dialog'))) throw new Error('Enter Point opened no dialog');
    // Mostly coordinates inside the start-up window, now and then one that is not.
    const value = () => weighted([[8, (random() * 20 - 10).toFixed(below(4))], [1, '1e400'], [1, 'x']]);
    await page.evaluate(`(() => { for (const [id, v] of [['point-x', ${JSON.stringify(value())}], ['point-y', ${JSON.stringify(value())}]]) {
        const input = document.getElementById(id); input.value = v; input.dispatchEvent(new Event('input')); } })()`);
    if (chance(0.8) && !(await page.evaluate("document.getElementById('point-ok').disabled"))) await press('#point-ok');
    else await page.key('Escape', 'Escape', 27);
    return 'point';
}
async function help() {
    await page.key('F1', 'F1', 112);
    await settle();
    await press('#help-dialog button');
    return 'help';
}
async function toggleDetails() {
    if (chance(0.5)) await press('#details-toggle');
    else await page.key('F2', 'F2', 113);
    return 'details';
}
// A drag of one of Explore's handles (found where a session replaying the kept one puts
// them) to a random place, then Apply or Reset; the panel opened first if need be.
async function exploreDrag() {
    if (await page.evaluate("document.getElementById('details-window').hidden")) await toggleDetails();
    const [text, redo] = await kept();
    const handles = await page.evaluate(`(async () => {
        const m = await createSplinepad(), s = new m.PageSession();
        s.resume(${JSON.stringify(text ?? "")}, ${JSON.stringify(redo)}, null);
        s.exploreReset();
        const points = [...Array(s.explorePointCount()).keys()].map((i) => { const p = s.explorePoint(i); return [p.cx, p.cy]; });
        s.delete();
        return points; })()`);
    const b = await boxOf('#explore');
    const k = b.width / 500;
    const [cx, cy] = handles.length > 0 && chance(0.9) ? pick(handles) : [random() * 500, random() * 500];
    const to = [Math.min(499.5, Math.max(0.5, cx + random() * 200 - 100)), Math.min(499.5, Math.max(0.5, cy + random() * 200 - 100))];
    await page.drag(b.left + cx * k, b.top + cy * k, b.left + to[0] * k, b.top + to[1] * k, 1 + below(6));
    await settle();
    stats.drags++;
    const apply = chance(0.8);
    if (await page.evaluate(`document.getElementById('explore-${apply ? 'apply' : 'reset'}').disabled`)) return 'explore';
    await press(`#explore-${apply ? 'apply' : 'reset'}`);
    if (apply) stats.applied++;
    return apply ? 'explore apply' : 'explore reset';
}
// Explore's Apply starts the log again from the moved points, so that between reloads
// where it is drawn the log stays short; it is drawn between half of them at random, so
// that the log also grows past the undo log's checkpoints (every 256 commands).
let exploring = true;
const Events = [
    [40, clickSurface],
    [12, viaKeyOrButton('draw', ['d', 'KeyD', 68, 2])],
    [3, viaKeyOrButton('clear', ['l', 'KeyL', 76, 2])],
    [5, curveColor],
    [10, viaKeyOrButton('undo', ['z', 'KeyZ', 90, 2])],
    [3, viaKeyOrButton('redo', ['Z', 'KeyZ', 90, 2 | 8])],
    [3, viaKeyOrButton('redo', ['y', 'KeyY', 89, 2])],
    [2, enterPoint],
    [1, help],
    [3, toggleDetails],
    [8, () => (exploring ? exploreDrag() : clickSurface())],
];

// The page at a check: the canvas is the replay of shown (the kept session as the last
// repaint showed it; the kept one unless told), and with save, Save's file is the kept
// session.
async function checkCanvas(where, shown = null, { save = true } = {}) {
    stats.checks++;
    const [text] = await kept();
    const session = text ?? '';
    stats.longestLog = Math.max(stats.longestLog, commandCount(session));
    if (save) {
        for (const f of fs.readdirSync(downloads)) fs.rmSync(path.join(downloads, f));
        await press('#save');
        const saved = path.join(downloads, 'session.script');
        for (let i = 0; i < 400 && !fs.existsSync(saved); i++) await new Promise((r) => setTimeout(r, 25));
        const savedText = fs.existsSync(saved) ? fs.readFileSync(saved, 'utf8') : null;
        if (savedText !== session && !(text === null && savedText === replaySessionHeader)) {
            fail(`${where}: Save's file is not the session kept in storage`);
            stats.mismatches++;
        }
    }
    if (shown !== null) stats.unshown++;
    const n = differing(await canvasPixels(page), replay(shown ?? session));
    if (n !== 0) {
        stats.mismatches++;
        const file = path.join(scratch, `mismatch-${stats.mismatches}.script`);
        fs.writeFileSync(file, shown ?? session);
        fail(`${where}: ${n} pixels of the canvas differ from the replay of the kept session (${file})`);
    }
}
let replaySessionHeader = null; // Save's text of a session that has run no command

async function measureHeap() {
    await settle();
    await page.send('HeapProfiler.collectGarbage');
    const { usedSize } = await page.send('Runtime.getHeapUsage');
    return usedSize;
}

// What Undo and Redo give: the canvas after an Undo (then Redo to go back) and after a
// Redo (then Undo), null where one is disabled. The same before a reload and after it.
async function historyProbe() {
    const probe = {};
    for (const [step, back] of [['undo', 'redo'], ['redo', 'undo']]) {
        probe[step] = null;
        if (await page.evaluate(`document.getElementById('${step}').disabled`)) continue;
        await press(`#${step}`);
        probe[step] = await canvasPixels(page);
        await press(`#${back}`);
    }
    await answerMessages();
    return probe;
}

async function reload(where) {
    const before = await historyProbe();
    await page.reload();
    stats.reloads++;
    await checkCanvas(`${where}, after the reload`);
    const after = await historyProbe();
    for (const step of ['undo', 'redo']) {
        const n = before[step] === null || after[step] === null ? (before[step] === after[step] ? 0 : Infinity)
            : differing(before[step], after[step]);
        if (n !== 0) {
            stats.mismatches++;
            fail(`${where}: ${step === 'undo' ? 'Undo' : 'Redo'} gives another surface after the reload than before it `
                 + `(${before[step] === null ? 'disabled' : 'enabled'} before, ${after[step] === null ? 'disabled' : 'enabled'} after, ${n} pixels differ)`);
        }
    }
    heap.push(await measureHeap());
}

try {
    await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    page = await browser.newPage();
    await page.send('Log.enable');
    await page.send('HeapProfiler.enable');
    await page.goto(pageUrl);
    // What Save gives before any command, for the first check.
    {
        const m = await page.evaluate('(async () => { const m = await createSplinepad(), s = new m.PageSession(); const t = s.sessionText(); s.delete(); return t; })()');
        replaySessionHeader = m;
    }
    await checkCanvas('at the start');
    heap.push(await measureHeap());

    let nextReload = Math.round(reloadEvery * (0.75 + random() / 2));
    let shown = null; // the kept session as the canvas shows it, when a faulted Draw left it unshown
    let last = await kept();
    for (let event = 1; event <= eventCount; event++) {
        const run = weighted(Events);
        const what = await run();
        eventLog.push(what);
        const kinds = await answerMessages();
        stats.events++;
        stats.messages += kinds.length;
        const label = what.split(' ')[0];
        stats.kinds[label] = (stats.kinds[label] ?? 0) + 1;
        const now = await kept();
        if (now[0] !== last[0] || now[1] !== last[1]) {
            stats.commands++;
            // A Draw that a fault interrupts leaves the canvas as the last repaint showed it.
            if (!(label === 'draw' && kinds.includes('error'))) shown = null;
            else shown ??= last[0] ?? '';
            last = now;
        }
        if (event !== nextReload && event !== eventCount && below(checkEvery) === 0)
            await checkCanvas(`after event ${event}`, shown, { save: false });
        if (event === nextReload || event === eventCount) {
            await checkCanvas(`before the reload after event ${event}`, shown);
            await reload(`event ${event}`);
            shown = null;
            nextReload = event + Math.round(reloadEvery * (0.75 + random() / 2));
            exploring = chance(0.5);
            const seconds = ((Date.now() - started) / 1000).toFixed(0);
            console.log(`event ${event}: ${stats.commands} commands, ${stats.reloads} reloads, ${stats.mismatches} mismatches, heap ${(heap.at(-1) / 1048576).toFixed(2)} MiB, ${seconds} s`);
        }
    }
    const [finalText] = await kept();
    stats.keptCommands = commandCount(finalText ?? '');
    const first = heap[1] ?? heap[0], lastHeap = heap.at(-1);
    if (heap.length > 2 && lastHeap > first * heapBound)
        fail(`the JS heap after the last reload, ${lastHeap} bytes, is over ${heapBound} times the first reload's, ${first}`);
    stats.heapFirst = first;
    stats.heapLast = lastHeap;
} catch (error) {
    fail(`the soak stopped: ${error.stack}`);
} finally {
    clearTimeout(watchdog);
    fs.writeFileSync(path.join(scratch, 'events.txt'), eventLog.join('\n') + '\n');
    await browser.close();
    if (!keep && failures === 0) fs.rmSync(scratch, { recursive: true, force: true });
}
stats.seconds = Number(((Date.now() - started) / 1000).toFixed(1));
console.log(`page-soak: seed ${seed}, ${JSON.stringify(stats)}`);
console.log(failures === 0 ? 'page-soak: passed' : `page-soak: ${failures} failed (kept in ${scratch})`);
process.exitCode = failures === 0 ? 0 : 1;
