// The page on phones, tablets and narrow windows, in headless chromium:
//   node web/tests/phone-test.mjs NATIVE-RENDERER BUILD-WEB-DIR
// At a 320-px window (1 device pixel a CSS pixel, where the surface scrolls in its frame),
// a phone's 360 × 640 (3), a tablet's 768 × 1024 (2), a phone of a fractional ratio (393 ×
// 851 at 2.75, where the layout puts the surface between device pixels) and a laptop's
// 1366 × 768 (1): the
// page never scrolls sideways, and after points pressed on the first or last device pixel
// of their squares and a Draw, the screen's device pixels (a screenshot at the device's
// scale) are the native renderer's PNG of the same clicks enlarged by the whole number
// that fits, as far as the frame's view shows it, and Export Image gives the PNG's own
// 500 × 500 pixels. Touch (Input.dispatchTouchEvent): a
// finger's tap sets the point of the pixel it touched, one that moved a little too; one
// that slides, or that a second finger joins, sets none, and on a 320-px window a finger
// sliding across the surface scrolls its frame. Under a finger every control on the page
// (the examples list and Spline Details open) and in each dialog is at least 24 × 24 CSS px.
// On the phone, Spline Details is a sheet over the whole screen with the page under it
// inert, the focus on its Back button; Back, and Escape, close it and give the focus back
// to the Details button. At the laptop's size it is a window beside the others. At twice
// the text size, the Control Panel's controls flow in rows on the phone.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser, takeMessage } from './devtools.mjs';
import { decodePng } from './pngdecode.mjs';
import { canvasPixels, differing } from './pixels.mjs';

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
    { width: 393, height: 851, deviceScaleFactor: 2.75, mobile: true, scale: 2 },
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
        // Export Image hands over the surface's own 500 × 500 pixels, whatever the scale.
        const exported = await page.evaluate(`new Promise((resolve) => {
            HTMLAnchorElement.prototype.click = function () {
                fetch(this.href).then((r) => r.arrayBuffer()).then((b) => resolve(btoa(String.fromCharCode(...new Uint8Array(b)))));
            };
            document.getElementById('export').click();
        })`);
        const png = decodePng(Buffer.from(exported, 'base64'));
        const exportDiffer = png.width === 500 && png.height === 500 ? differing(png.rgb, expected.rgb) : Infinity;
        check(exportDiffer === 0, `${where}: Export Image gives the native PNG's ${png.width} × ${png.height} pixels (${exportDiffer} differ)`);
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }

    // Touch, on the phone: each gesture at the device pixel of surface pixel (x, y) (by
    // CSS pixels from it: dx, dy), after which the surface must be the native renderer's
    // for the points that set one.
    const phone = Sizes[1], ratio = phone.deviceScaleFactor;
    const page = await openAt(browser, phone);
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    const at = await surfaceGeometry(page, ratio);
    const spot = (x, y, dx = 0, dy = 0) => ({ x: (at.left + x * at.scale + 0.5) / ratio + dx, y: (at.top + y * at.scale + 0.5) / ratio + dy });
    const touch = (type, points) => page.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, id) => ({ ...p, id })) });
    const Gestures = [
        { name: 'a tap', x: 60, y: 200, sets: true, steps: (p) => [['touchStart', [p]], ['touchEnd', []]] },
        { name: 'a tap that moves 3 px', x: 140, y: 90, sets: true,
          steps: (p) => [['touchStart', [p]], ['touchMove', [{ x: p.x + 3, y: p.y }]], ['touchEnd', []]] },
        { name: 'a finger that slides 40 px', x: 200, y: 300, sets: false,
          steps: (p) => [['touchStart', [p]], ['touchMove', [{ x: p.x, y: p.y - 20 }]], ['touchMove', [{ x: p.x, y: p.y - 40 }]], ['touchEnd', []]] },
        { name: 'a second finger joining', x: 260, y: 310, sets: false,
          steps: (p) => [['touchStart', [p]], ['touchStart', [p, spot(300, 100)]], ['touchEnd', [p]], ['touchEnd', []]] },
        { name: 'a tap on the last pixel', x: 499, y: 499, sets: true, steps: (p) => [['touchStart', [p]], ['touchEnd', []]] },
    ];
    const set = [];
    for (const gesture of Gestures) {
        for (const [type, points] of gesture.steps(spot(gesture.x, gesture.y))) await touch(type, points);
        await page.evaluate('new Promise((r) => requestAnimationFrame(() => r(true)))');
        if (gesture.sets) set.push(`click ${gesture.x} ${gesture.y}\n`);
        const differ = differing(await canvasPixels(page), nativeImage(set.join('')).rgb);
        check(differ === 0, `${gesture.name} ${gesture.sets ? 'sets its point' : 'sets no point'} (${differ} pixels differ from the native PNG of ${set.length} clicks)`);
    }
    await page.send('Target.closeTarget', { targetId: page.targetId });

    // Every control's box under a finger: the page's with the examples and Details open,
    // then each dialog's, shown alone.
    {
        const touchPhone = await openAt(browser, phone);
        await touchPhone.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        await touchPhone.evaluate("document.getElementById('examples').click(); document.getElementById('details-toggle').click(); true");
        const small = await touchPhone.evaluate(`(() => {
            const Controls = 'button, input, select, textarea, summary, a[href], [tabindex]:not([tabindex="-1"])';
            const boxes = (root) => Array.from(root.querySelectorAll(Controls)).filter((e) => e.getClientRects().length > 0)
                .map((e) => { const r = e.getBoundingClientRect(); return [e.id || e.textContent.trim().slice(0, 20) || e.outerHTML.slice(0, 40), r.width, r.height]; });
            const all = boxes(document.getElementById('desktop')).map((b) => ['page', ...b]);
            for (const dialog of document.querySelectorAll('dialog')) {
                dialog.showModal();
                all.push(...boxes(dialog).map((b) => [dialog.id, ...b]));
                dialog.close();
            }
            return [all.length, all.filter(([, , w, h]) => w < 24 || h < 24).map(([where, what, w, h]) => where + ' ' + what + ' ' + w + ' × ' + h)];
        })()`);
        check(small[0] > 40 && small[1].length === 0,
              `under a finger, every one of ${small[0]} controls is at least 24 × 24 CSS px${small[1].length ? ': not ' + small[1].join('; ') : ''}`);
        await touchPhone.send('Target.closeTarget', { targetId: touchPhone.targetId });
    }

    // Spline Details as a sheet on the phone, and its ways back.
    {
        const sheetPage = await openAt(browser, phone);
        const sheet = () => sheetPage.evaluate(`(() => {
            const r = document.getElementById('details-window').getBoundingClientRect();
            const under = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
            return { box: [r.left, r.top, r.width, r.height].join(), covers: document.getElementById('details-window').contains(under),
                     inert: document.getElementById('surface-window').inert, focus: document.activeElement.id,
                     open: !document.getElementById('details-window').hidden, wide: document.scrollingElement.scrollWidth }; })()`);
        const open = async () => {
            await sheetPage.evaluate("document.getElementById('details-toggle').scrollIntoView({ block: 'center' }); true");
            await sheetPage.clickElement('#details-toggle');
            return sheet();
        };
        let now = await open();
        check(now.open && now.box === `0,0,${phone.width},${phone.height}` && now.covers && now.inert && now.focus === 'details-back'
              && now.wide <= phone.width,
              `on the phone, Spline Details is a sheet over the screen (${now.box}), the page under it inert, the focus on its Back button`);
        await sheetPage.clickElement('#details-back');
        now = await sheet();
        check(!now.open && !now.inert && now.focus === 'details-toggle', `its Back button closes it, the focus back on the Details button (on ${now.focus})`);
        await open();
        await sheetPage.evaluate("document.getElementById('slope-left').focus(); true");
        await sheetPage.key('Escape', 'Escape', 27);
        now = await sheet();
        check(!now.open && !now.inert && now.focus === 'details-toggle', `so does Escape from inside it (the focus on ${now.focus})`);
        await sheetPage.send('Target.closeTarget', { targetId: sheetPage.targetId });
        const laptop = await openAt(browser, Sizes[4]);
        await laptop.clickElement('#details-toggle');
        const wide = await laptop.evaluate(`(() => { const r = document.getElementById('details-window').getBoundingClientRect();
            return [r.width < innerWidth / 2, document.getElementById('surface-window').inert, getComputedStyle(document.getElementById('details-back')).display]; })()`);
        check(wide.join() === 'true,false,none', `at the laptop's size it is a window beside the others, with no Back button (${wide})`);
        await laptop.send('Target.closeTarget', { targetId: laptop.targetId });
    }

    // At twice the browser's text size the Control Panel's form is wider than the phone:
    // its controls flow in rows, inside the window, none over another or cut off.
    {
        const big = await browser.newPage();
        await big.send('Emulation.setDeviceMetricsOverride', { width: phone.width, height: phone.height, deviceScaleFactor: ratio, mobile: true });
        await big.send('Page.setFontSizes', { fontSizes: { standard: 32, fixed: 26 } });
        await big.goto(pageUrl);
        const laid = await big.evaluate(`(() => {
            const w = document.getElementById('panel-window').getBoundingClientRect();
            const boxes = Array.from(document.querySelectorAll('#panel > :not(.measures)')).filter((e) => e.textContent !== '' || e.id === 'indicator')
                .map((e) => ({ id: e.id, r: e.getBoundingClientRect(), cut: e.scrollWidth > e.clientWidth + 1 }));
            const faults = [];
            for (const [k, a] of boxes.entries()) {
                if (a.r.left < w.left || a.r.right > w.right) faults.push(a.id + ' outside the window');
                if (a.cut) faults.push(a.id + ' cut off');
                for (const b of boxes.slice(k + 1))
                    if (a.r.left < b.r.right && b.r.left < a.r.right && a.r.top < b.r.bottom && b.r.top < a.r.bottom) faults.push(a.id + ' over ' + b.id);
            }
            return { wide: document.scrollingElement.scrollWidth, flows: document.getElementById('panel-window').classList.contains('flow'), faults };
        })()`);
        check(laid.flows && laid.wide <= phone.width && laid.faults.length === 0,
              `at twice the text size the Control Panel flows in rows on the phone, the page ${laid.wide} px wide${laid.faults.length ? ': ' + laid.faults.join('; ') : ''}`);
        await big.send('Target.closeTarget', { targetId: big.targetId });
    }

    // A finger sliding left across the surface in a 320-px window scrolls its frame.
    {
        const narrow = await openAt(browser, Sizes[0]);
        await narrow.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        const box = await surfaceGeometry(narrow, 1);
        const send = (type, x) => narrow.send('Input.dispatchTouchEvent', { type, touchPoints: x === null ? [] : [{ x, y: box.top + 200, id: 0 }] });
        await send('touchStart', box.left + 250);
        for (let x = 240; x >= 100; x -= 10) await send('touchMove', box.left + x);
        await send('touchEnd', null);
        await narrow.evaluate('new Promise((r) => setTimeout(r, 300))');
        const scrolled = await narrow.evaluate("document.getElementById('surface-frame').scrollLeft");
        check(scrolled > 0, `a finger sliding across the surface in a 320-px window scrolls its frame (by ${scrolled} px)`);
        check(differing(await canvasPixels(narrow), nativeImage('').rgb) === 0, 'and sets no point');
        await narrow.send('Target.closeTarget', { targetId: narrow.targetId });
    }
} finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
}
console.log(failures ? `${failures} failures` : 'phone: every screen size, exact');
process.exit(failures ? 1 : 0);
