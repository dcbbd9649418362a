// The page's chrome under the system's contrast settings and a larger text size, in
// headless chromium:
//   node web/tests/contrast-test.mjs BUILD-WEB-DIR
// Under forced colours and under "more contrast" the surface, the plots and the colour
// swatch show exactly the pixels they show otherwise, and the chrome's text keeps at least
// 4.5:1 against its background; under WCAG's text spacing and at twice the default text
// size no control's text is cut off and no two controls overlap.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser } from './devtools.mjs';
import { decodePng } from './pngdecode.mjs';

const [buildDir] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(buildDir, 'splinepad.html')).href;

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
    if (!ok) failures++;
}

// The pixels on screen of the elements the selectors find, as one screenshot each.
async function shots(page, selectors) {
    const out = [];
    for (const selector of selectors) {
        const [x, y, width, height] = await page.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)})
            .getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()`);
        const { data } = await page.send('Page.captureScreenshot', { format: 'png', clip: { x, y, width, height, scale: 1 } });
        out.push(decodePng(Buffer.from(data, 'base64')).rgb.toString('base64'));
    }
    return out;
}

// Each element's text colour, its nearest opaque background, and their contrast ratio.
const contrasts = (selectors) => `(() => {
    const rgb = (s) => (s.match(/[\\d.]+/g) ?? []).map(Number);
    const luminance = ([r, g, b]) => [r, g, b].map((c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; })
        .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
    return ${JSON.stringify(selectors)}.map((selector) => {
        const element = document.querySelector(selector);
        const fg = rgb(getComputedStyle(element).color);
        let bg = null;
        for (let e = element; e && !bg; e = e.parentElement) {
            const c = rgb(getComputedStyle(e).backgroundColor);
            if (c.length === 3 || (c.length === 4 && c[3] === 1)) bg = c.slice(0, 3);
        }
        bg ??= [255, 255, 255];
        const [a, b] = [luminance(fg), luminance(bg)].sort((x, y) => y - x);
        return { selector, fg: fg.join(','), bg: bg.join(','), ratio: (a + 0.05) / (b + 0.05) };
    }); })()`;

const pictures = ['#surface', '#indicator', '#plot-sweeps', '#explore'];
const chrome = ['#draw', '#curve-color', '#undo', '#instruction', '#credit', '#panel-title', '#details-verdict'];

const browser = await Browser.launch();
try {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1600, height: 1400, deviceScaleFactor: 1, mobile: false });
    await page.goto(pageUrl);
    // A curve on the surface, and the Details panel open with its plots.
    for (const [x, y] of [[100, 300], [250, 120], [400, 330]]) {
        const [left, top] = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
        await page.click(left + x, top + y);
    }
    await page.clickElement('#draw');
    await page.clickElement('#details-toggle');
    await page.waitFor("!document.getElementById('details-window').hidden");
    await page.evaluate("document.activeElement.blur(); true");
    // The panel scrolls: Explore wholly in its view, so that its shot holds only its own pixels.
    await page.evaluate("document.getElementById('explore').scrollIntoView({ block: 'nearest' }); true");
    const plain = await shots(page, pictures);

    for (const feature of [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-contrast', value: 'more' }]) {
        await page.send('Emulation.setEmulatedMedia', { features: [feature] });
        const active = await page.evaluate(`matchMedia('(${feature.name}: ${feature.value})').matches`);
        const now = await shots(page, pictures);
        check(active && pictures.every((_, k) => now[k] === plain[k]),
              `${feature.name}: ${feature.value}: the surface, a plot, Explore and the colour swatch keep their pixels`);
        const weak = (await page.evaluate(contrasts(chrome))).filter((c) => !(c.ratio >= 4.5));
        check(weak.length === 0, `${feature.name}: ${feature.value}: the chrome's text has at least 4.5:1 against its background`
              + weak.map((c) => ` (${c.selector}: ${c.fg} on ${c.bg}, ${c.ratio.toFixed(2)}:1)`).join(''));
    }
    await page.send('Emulation.setEmulatedMedia', { features: [] });

    // Twice the default text size, as a reader sets it in the browser.
    const fitting = `(() => {
        const controls = [...document.querySelectorAll('#panel > *, .tools > button, .details button, .details label, .details legend')]
            .filter((e) => e.getClientRects().length > 0);
        const clipped = controls.filter((e) => e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight).map((e) => e.id || e.textContent);
        const boxes = controls.map((e) => [e, e.getBoundingClientRect()]);
        const overlapping = [];
        for (const [a, r] of boxes)
            for (const [b, s] of boxes)
                if (a !== b && !a.contains(b) && !b.contains(a) && a.id < b.id
                    && r.left < s.right && s.left < r.right && r.top < s.bottom && s.top < r.bottom) overlapping.push(a.id + '/' + b.id);
        // (the Details panel's own controls scroll within it)
        const outside = controls.filter((e) => !e.closest('.details')).filter((e) => { const w = e.closest('.window').getBoundingClientRect(), r = e.getBoundingClientRect();
            return r.left < w.left || r.top < w.top || r.right > w.right || r.bottom > w.bottom; }).map((e) => e.id || e.textContent);
        const windows = [...document.querySelectorAll('.window')].filter((e) => !e.hidden).map((e) => e.getBoundingClientRect());
        const windowsApart = windows.every((r, i) => windows.every((s, j) => i === j
            || !(r.left < s.right && s.left < r.right && r.top < s.bottom && s.top < r.bottom)));
        return { clipped, overlapping, outside, windowsApart, drawFont: getComputedStyle(document.getElementById('draw')).fontSize,
                 draw: document.getElementById('draw').getBoundingClientRect().width }; })()`;
    const normal = await page.evaluate(fitting);
    check(normal.draw === 59 && normal.clipped.length === 0,
          `at the default text size the panel keeps the form's pixels (Draw ${normal.draw} wide), nothing cut off${normal.clipped.length ? ': ' + normal.clipped.join(', ') : ''}`);
    // WCAG's text spacing (1.4.12), set after start-up as a reader's style sheet sets it:
    // the panel is laid out again and nothing is cut off or overlaps.
    await page.evaluate(`(() => { const s = document.createElement('style'); s.id = 'spacing';
        s.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
        document.head.append(s); })()`);
    await page.evaluate('new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))');
    const spaced = await page.evaluate(fitting);
    check(spaced.clipped.length === 0 && spaced.overlapping.length === 0 && spaced.outside.length === 0 && spaced.windowsApart,
          `with WCAG's text spacing nothing is cut off, no two controls overlap, none leaves its window${[...spaced.clipped, ...spaced.overlapping, ...spaced.outside].map((e) => ' ' + e).join('')}`);
    await page.evaluate("document.getElementById('spacing').remove()");
    await page.send('Page.setFontSizes', { fontSizes: { standard: 32, fixed: 26 } });
    await page.reload();
    await page.clickElement('#details-toggle');
    await page.waitFor("!document.getElementById('details-window').hidden");
    const big = await page.evaluate(fitting);
    check(Math.abs(parseFloat(big.drawFont) - 2 * parseFloat(normal.drawFont)) < 0.01, `the text size doubled takes (Draw's caption ${normal.drawFont}, then ${big.drawFont})`);
    check(big.clipped.length === 0, `at 200% no control's text is cut off${big.clipped.length ? ': ' + big.clipped.join(', ') : ''}`);
    check(big.overlapping.length === 0 && big.outside.length === 0 && big.windowsApart,
          `at 200% no two controls overlap, none leaves its window, no two windows overlap${[...big.overlapping, ...big.outside].map((e) => ' ' + e).join('')}`);
} finally {
    await browser.close();
}
console.log(failures === 0 ? 'contrast: the chrome follows the system and the text size' : `contrast: ${failures} failed`);
process.exitCode = failures === 0 ? 0 : 1;
