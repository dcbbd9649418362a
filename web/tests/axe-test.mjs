// The page's accessibility and reflow in headless chromium:
//   node web/tests/axe-test.mjs BUILD-WEB-DIR [SCREENSHOT.png]
// At a 320-px window, a phone's 360 × 640 (3 device pixels a CSS pixel), a tablet's 768 × 1024 (2) and a
// laptop's 1366 × 768, axe-core (web/tests/node_modules, from `npm ci` in web/tests) runs
// its WCAG 2.0 and 2.1 A and AA rules on the one-file page at start, after a Draw, with
// each dialog open (message, colour, Enter Point, help, Function, and Function saying why it cannot run) and with Spline Details and its
// Explore open: there must be no violation. In every one of those states the page must not
// scroll sideways; a surface wider than the viewport scrolls inside a frame of its own,
// with the overlay and cursor canvases on it, and the
// keyboard cursor keeps the frame's view on it. The surface is shown at a whole number of
// device pixels a pixel (phone-test.mjs compares the screen's pixels).
// SCREENSHOT: where to write the page at 1366 × 768 after a Draw, to compare by eye.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser, takeMessage } from './devtools.mjs';

const [buildDir, screenshot] = process.argv.slice(2);
const here = path.dirname(new URL(import.meta.url).pathname);
const axeFile = path.join(here, 'node_modules', 'axe-core', 'axe.min.js');
if (!fs.existsSync(axeFile)) {
    console.log(`FAIL axe-core is not installed: run npm ci in ${here}`);
    process.exit(1);
}
const axeSource = fs.readFileSync(axeFile, 'utf8');
const pageUrl = pathToFileURL(path.resolve(buildDir, 'splinepad.html')).href;

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
    if (!ok) failures++;
}

// A narrow window at 1 device pixel a CSS pixel (WCAG's reflow width), a phone, a tablet,
// a laptop; shown: the device pixels a surface pixel.
const Sizes = [
    { width: 320, height: 568, deviceScaleFactor: 1, mobile: false, shown: 1 },
    { width: 360, height: 640, deviceScaleFactor: 3, mobile: true, shown: 2 },
    { width: 768, height: 1024, deviceScaleFactor: 2, mobile: true, shown: 2 },
    { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false, shown: 1 },
];
const metrics = ({ width, height, deviceScaleFactor, mobile }) => ({ width, height, deviceScaleFactor, mobile });

// The violations of axe's WCAG 2.0/2.1 A and AA rules on the page, one line each.
async function violations(page) {
    if (!(await page.evaluate("typeof axe !== 'undefined'"))) await page.evaluate(`${axeSource}; true`);
    const found = await page.evaluate(`axe.run(document, { runOnly: { type: 'tag',
        values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }).then((r) => r.violations.map((v) =>
        v.id + ': ' + v.nodes.map((n) => n.target.join(' ') + ' (' + (n.failureSummary ?? '').replace(/\\s+/g, ' ') + ')').join('; ')))`);
    return found;
}

// Checks the page in its present state: no axe violation, and no sideways scroll in the
// viewport's width (a phone's layout viewport widens to a page wider than the screen, so
// innerWidth alone would not tell).
let width = 0, scale = 1, ratio = 1;
async function audit(page, where) {
    const found = await violations(page);
    check(found.length === 0, `${where}: ${found.length} axe violations${found.length ? ':\n  ' + found.join('\n  ') : ''}`);
    const [scrollWidth, innerWidth] = await page.evaluate('[document.scrollingElement.scrollWidth, innerWidth]');
    check(scrollWidth <= width && innerWidth === width, `${where}: the page is ${scrollWidth} px wide in a ${width}-px viewport`);
    // Each canvas holds the surface enlarged scale times and a margin of less than a CSS
    // pixel, one of its pixels a device pixel.
    const shown = await page.evaluate(`['surface', 'overlays', 'cursor'].map((id) => {
        const c = document.getElementById(id), r = c.getBoundingClientRect(); return [c.width, c.height, r.width, r.height, r.left, r.top]; })`);
    const [backing, , side] = shown[0];
    check(shown.every((s) => s.join() === shown[0].join()) && Math.floor(backing / 500) === scale && backing - 500 * scale < ratio
          && side * ratio === backing,
          `${where}: the surface and the canvases over it are ${scale} device pixels a pixel, stacked (${shown.map((s) => s.join(' ')).join('; ')})`);
}

// A real click on the element, scrolled into view first (on a phone it may lie below).
async function press(page, selector) {
    await page.evaluate(`document.querySelector(${JSON.stringify(selector)}).scrollIntoView({ block: 'center', inline: 'center' }); true`);
    await page.clickElement(selector);
}

// Opens a dialog with the button, audits it open, and closes it with Escape.
async function auditDialog(page, where, button, dialog) {
    await press(page, button);
    await page.waitFor(`document.getElementById(${JSON.stringify(dialog)}).open`);
    await audit(page, `${where}, ${dialog} open`);
    await page.key('Escape', 'Escape', 27);
    await page.waitFor(`!document.getElementById(${JSON.stringify(dialog)}).open`);
}

const browser = await Browser.launch();
try {
    for (const size of Sizes) {
        ({ width, shown: scale, deviceScaleFactor: ratio } = size);
        const where = `${size.width} × ${size.height} at ${size.deviceScaleFactor}`;
        const page = await browser.newPage();
        await page.send('Emulation.setDeviceMetricsOverride', metrics(size));
        // A phone's and a tablet's screen is touch: the page's larger targets, and on the
        // phone Spline Details as a sheet over the page, are what axe sees there.
        if (size.mobile) await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        await page.goto(pageUrl);
        await page.evaluate('localStorage.clear(); true');
        await page.reload();
        await audit(page, `${where}, at start`);
        // In a frame narrower than the surface, the keyboard cursor sent to the right edge
        // scrolls the frame to it, and its readout stays in the frame's view.
        if (await page.evaluate("(() => { const f = document.getElementById('surface-frame'); return f.scrollWidth > f.clientWidth; })()")) {
            await page.evaluate("document.getElementById('surface').focus(); true");
            await page.key('End', 'End', 35);
            const [left, right, readout] = await page.evaluate(`(() => {
                const f = document.getElementById('surface-frame').getBoundingClientRect();
                const s = document.getElementById('surface').getBoundingClientRect();
                const r = document.getElementById('cursor-readout').getBoundingClientRect();
                return [f.left - s.left, f.right - s.left, [r.left - f.left, f.right - r.right, r.width]]; })()`);
            check(left > 0 && right >= 499.5 && readout[0] === 0 && readout[1] === 0 && readout[2] > 0,
                  `${where}: End scrolls the surface's frame to the cursor (its view ${left}..${right}), the readout in view (${readout})`);
            await page.evaluate("document.getElementById('surface').blur(); document.getElementById('surface-frame').scrollLeft = 0; true");
        }
        if (size === Sizes[0]) {
            // The audit sees a fault: a button with no name, put on the page for a moment.
            await page.evaluate("document.getElementById('draw').after(Object.assign(document.createElement('button'), { id: 'nameless' })); true");
            const found = await violations(page);
            await page.evaluate("document.getElementById('nameless').remove(); true");
            check(found.length === 1 && found[0].startsWith('button-name: #nameless'), `axe finds a button with no name (${found.join('; ')})`);
        }

        // Draw with no points: the message box.
        await auditDialog(page, where, '#draw', 'message');
        await auditDialog(page, where, '#curve-color', 'color-dialog');
        await auditDialog(page, where, '#enter-point', 'point-dialog');
        await auditDialog(page, where, '#help', 'help-dialog');
        await auditDialog(page, where, '#function', 'function-dialog');
        // Function… with a text it cannot read: the line saying why, OK disabled.
        await press(page, '#function');
        await page.waitFor("document.getElementById('function-dialog').open");
        await page.evaluate("(() => { const e = document.getElementById('function-expression'); e.value = '1/(1+x'; e.dispatchEvent(new Event('input')); })()");
        await audit(page, `${where}, Function saying why it cannot run`);
        await page.key('Escape', 'Escape', 27);
        await page.waitFor("!document.getElementById('function-dialog').open");

        // Three points pressed on the surface (in its frame's view), then Draw.
        await page.evaluate("document.getElementById('surface').scrollIntoView({ block: 'start', inline: 'start' }); true");
        const origin = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
        for (const [x, y] of [[40, 300], [120, 150], [200, 260]]) await page.click(origin[0] + x + 0.5, origin[1] + y + 0.5);
        await press(page, '#draw');
        const message = await takeMessage(page);
        check(message === null, `${where}: the Draw says nothing${message ? `, not ${JSON.stringify(message)}` : ''}`);
        await audit(page, `${where}, after a Draw`);
        if (screenshot && size.width === 1366) {
            await page.evaluate('scrollTo(0, 0); true');
            const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
            fs.writeFileSync(screenshot, Buffer.from(data, 'base64'));
        }

        await press(page, '#details-toggle');
        await page.waitFor("!document.getElementById('details-window').hidden");
        await press(page, '#explore');
        await audit(page, `${where}, Details and Explore open`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
} finally {
    await browser.close();
}
console.log(failures ? `${failures} failures` : 'all passed');
process.exit(failures ? 1 : 0);
