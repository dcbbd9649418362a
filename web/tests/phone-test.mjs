// The page on phones, tablets and narrow windows, in headless chromium:
//   node web/tests/phone-test.mjs NATIVE-RENDERER BUILD-WEB-DIR
// At a 320-px window (1 device pixel a CSS pixel, where the surface scrolls in its frame),
// a phone's 360 × 640 (3), a tablet's 768 × 1024 (2) and a laptop's 1366 × 768 (1): the
// page never scrolls sideways, and after points pressed on the first or last device pixel
// of their squares and a Draw, the screen's device pixels (a screenshot at the device's
// scale) are the native renderer's PNG of the same clicks enlarged by the whole number
// that fits, as far as the frame's view shows it.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser, takeMessage } from './devtools.mjs';
import { decodePng } from './pngdecode.mjs';

const [native, buildDir] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'splinepad-phone-'));
const pageUrl = pathToFileURL(path.resolve(buildDir, 'splinepad.html')).href;

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
    if (!ok) failures++;
}

// The native renderer's image of a script's text.
function nativeImage(text) {
    const script = path.join(scratch, 'native.script'), png = path.join(scratch, 'native.png');
    fs.writeFileSync(script, text);
    spawnSync(native, [script, '-o', png], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    return decodePng(fs.readFileSync(png));
}

// scale: the device pixels a surface pixel the page must choose.
const Sizes = [
    { width: 320, height: 568, deviceScaleFactor: 1, mobile: false, scale: 1 },
    { width: 360, height: 640, deviceScaleFactor: 3, mobile: true, scale: 2 },
    { width: 768, height: 1024, deviceScaleFactor: 2, mobile: true, scale: 2 },
    { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false, scale: 1 },
];
// Points inside a 320-px window's view of the frame, x increasing.
const Clicks = [[3, 300], [60, 150], [141, 260], [230, 41], [296, 420]];

// Opens the page afresh at a size, its surface scrolled to the top of the viewport.
async function openAt(browser, size) {
    const page = await browser.newPage();
    const { width, height, deviceScaleFactor, mobile } = size;
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile });
    await page.goto(pageUrl);
    await page.evaluate('localStorage.clear(); true');
    await page.reload();
    await page.evaluate("document.getElementById('surface').scrollIntoView({ block: 'start' }); true");
    await page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))');
    return page;
}

// The surface's place on the screen in device pixels, its scale, and the device pixels
// of the frame's view.
const surfaceGeometry = (page, ratio) => page.evaluate(`(() => {
    const s = document.getElementById('surface'), r = s.getBoundingClientRect();
    const f = document.getElementById('surface-frame').getBoundingClientRect();
    return { left: Math.round(r.left * ${ratio}), top: Math.round(r.top * ${ratio}), scale: Math.floor(s.width / 500),
             viewRight: Math.round(Math.min(f.right, innerWidth) * ${ratio}), viewBottom: Math.round(Math.min(f.bottom, innerHeight) * ${ratio}),
             pageWidth: document.scrollingElement.scrollWidth, innerWidth }; })()`);

const browser = await Browser.launch();
try {
    const expected = nativeImage(Clicks.map(([x, y]) => `click ${x} ${y}\n`).join('') + 'draw\n');
    for (const size of Sizes) {
        const ratio = size.deviceScaleFactor, where = `${size.width} × ${size.height} at ${ratio}`;
        const page = await openAt(browser, size);
        const at = await surfaceGeometry(page, ratio);
        check(at.scale === size.scale && at.pageWidth <= size.width && at.innerWidth === size.width,
              `${where}: ${at.scale} device pixels a surface pixel (${size.scale} fit), the page ${at.pageWidth} px wide`);
        // Each point pressed on the first device pixel of its square, or the last.
        for (const [k, [x, y]] of Clicks.entries()) {
            const inside = k % 2 ? at.scale - 1 : 0;
            await page.click((at.left + x * at.scale + inside + 0.5) / ratio, (at.top + y * at.scale + inside + 0.5) / ratio);
        }
        await page.evaluate("document.getElementById('draw').scrollIntoView({ block: 'center' }); true");
        await page.clickElement('#draw');
        const message = await takeMessage(page);
        await page.evaluate("document.getElementById('surface').scrollIntoView({ block: 'start' }); true");
        const shown = await surfaceGeometry(page, ratio);
        const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
        const shot = decodePng(Buffer.from(data, 'base64'));
        const right = Math.min(shown.viewRight, shown.left + 500 * shown.scale), bottom = Math.min(shown.viewBottom, shown.top + 500 * shown.scale);
        let differ = 0;
        for (let y = shown.top; y < bottom; y++)
            for (let x = shown.left; x < right; x++) {
                const i = (y * shot.width + x) * 3;
                const j = (Math.floor((y - shown.top) / shown.scale) * expected.width + Math.floor((x - shown.left) / shown.scale)) * 3;
                if (shot.rgb[i] !== expected.rgb[j] || shot.rgb[i + 1] !== expected.rgb[j + 1] || shot.rgb[i + 2] !== expected.rgb[j + 2]) differ++;
            }
        check(message === null && differ === 0 && right - shown.left >= 300 * shown.scale && bottom - shown.top >= 500 * shown.scale,
              `${where}: the screen's ${right - shown.left} × ${bottom - shown.top} device pixels at ${shown.left}, ${shown.top} are the native PNG's, ` +
              `${shown.scale} × ${shown.scale} each (${differ} differ${message ? `; the Draw said ${JSON.stringify(message)}` : ''})`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
} finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
}
console.log(failures ? `${failures} failures` : 'phone: every screen size, exact');
process.exit(failures ? 1 : 0);
