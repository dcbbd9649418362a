// The web edition in headless chromium, timed (see bench/web.sh): prints one JSON object
// with the medians of a Draw at 51 points, of an Undo in a 10,000-command log, of the
// time from navigation to both windows painted, of an Explore frame at 51 points (the
// module's part of it alone, and the frame split into its module and JavaScript sides),
// and the size of splinepad.html. --phone: the same on an emulated phone, 360 × 640 CSS
// px at 3 device pixels a CSS pixel with touch, its CPU 4 times slower than this one's
// (Emulation.setCPUThrottlingRate), Explore in the Details' full-screen sheet.
//
//   node bench/web-bench.mjs BUILD-WEB-DIR [--phone]
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser } from '../web/tests/devtools.mjs';

const args = process.argv.slice(2);
const phone = args.includes('--phone');
const buildDir = args.find((a) => !a.startsWith('--')) ?? 'build-web';
const html = path.resolve(buildDir, 'splinepad.html');
const url = pathToFileURL(html).href;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The share of a CPU profile's busy time (idle left out) spent under calls from
// JavaScript into WebAssembly: each sample's time is the delta to the next one.
function wasmShare(profile) {
    const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
    const parent = new Map();
    for (const node of profile.nodes) for (const child of node.children ?? []) parent.set(child, node.id);
    const underWasm = (id) => {
        for (let at = id; at !== undefined; at = parent.get(at))
            if (nodes.get(at).callFrame.functionName.startsWith('js-to-wasm')) return true;
        return false;
    };
    let busy = 0, wasm = 0;
    for (let i = 0; i + 1 < profile.samples.length; ++i) {
        const id = profile.samples[i], dt = profile.timeDeltas[i + 1];
        if (['(idle)', '(program)', '(root)'].includes(nodes.get(id).callFrame.functionName)) continue;
        busy += dt;
        if (underWasm(id)) wasm += dt;
    }
    return busy > 0 ? wasm / busy : 0;
}

// A new tab, on the phone if asked.
async function openPage(browser) {
    const page = await browser.newPage();
    if (phone) {
        await page.send('Emulation.setDeviceMetricsOverride', { width: 360, height: 640, deviceScaleFactor: 3, mobile: true });
        await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        await page.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    }
    return page;
}

const browser = await Browser.launch();
try {
    // From navigation to both windows painted: the page's mark 'splinepad-painted', the
    // frame after it has drawn the surface and the panel, in the navigation's clock.
    const startups = [];
    for (let run = 0; run < 9; ++run) {
        const page = await openPage(browser);
        await page.goto(url);
        await page.waitFor("performance.getEntriesByName('splinepad-painted').length > 0");
        startups.push(await page.evaluate("performance.getEntriesByName('splinepad-painted')[0].startTime"));
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }

    const page = await openPage(browser);
    await page.goto(url);
    // The clicks of the native benchmarks (bench/benchpoints.h): N points left to right,
    // columns 25 … 475, rows on a wave around the x axis.
    const model = await page.evaluate(`(async () => {
        const m = await createSplinepad();
        const clickAt = (i, N) => [25 + Math.floor((450 * i) / (N - 1)), 250 - Math.round(150 * Math.sin(0.37 * i + 0.5))];
        const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

        // Draw at 51 points: batches of 20 Draws on the same points (the clock's
        // resolution in a page is coarse), the median batch over 20.
        const s = new m.PageSession();
        for (let i = 0; i < 51; ++i) s.click(...clickAt(i, 51), 0);
        s.draw();
        const draws = [];
        for (let batch = 0; batch < 21; ++batch) {
            const t = performance.now();
            for (let k = 0; k < 20; ++k) s.draw();
            draws.push((performance.now() - t) / 20);
        }

        // The module's part of an Explore frame (model::Exploration::frame with every
        // overlay, handed to JavaScript as the page gets it), the middle point moved a
        // pixel up or down each time: the median of 101.
        s.exploreReset();
        const every = (1 << JSON.parse(m.overlayTableJson()).length) - 1;
        const exploreModule = [];
        for (let k = 0; k < 101; ++k) {
            s.exploreMoveBy(25, 0, k % 2 ? -1 : 1);
            const t = performance.now();
            s.exploreFrame(every, 0, 0);
            exploreModule.push(performance.now() - t);
        }
        s.delete();

        // Undo in a 10,000-command log of lessons (51 clicks, a Draw, a colour, a Clear),
        // as BM_Undo/51: 512 Undos one after another, each timed.
        const log = new m.PageSession();
        for (let lesson = 0; log.commandCount() < 10000; ++lesson) {
            for (let i = 0; i < 51 && log.commandCount() < 10000; ++i) log.click(...clickAt(i, 51), 0);
            if (log.commandCount() < 10000) log.draw();
            if (log.commandCount() < 10000) log.color(lesson % 256, 40, 200);
            if (log.commandCount() < 10000) log.clear();
        }
        const undos = [];
        for (let k = 0; k < 512; ++k) {
            const t = performance.now();
            log.undo();
            undos.push(performance.now() - t);
        }
        log.delete();
        return { drawMs: median(draws), undoMs: median(undos), undoMeanMs: undos.reduce((a, b) => a + b) / undos.length,
                 exploreModuleMs: median(exploreModule) };
    })()`);
    // An Explore frame at 51 points with every overlay shown, as the page runs it: an
    // arrow key on the focused handle moves it and repaints the live curves (the module's
    // frame, then the canvas), synchronously in the key's handler; the median of 101.
    // The canvas may leave its drawing to the browser's next paint, so each frame is
    // also timed with that forced (a pixel read back) before the clock stops.
    const explore = await openPage(browser);
    await explore.goto(url);
    // The clicks are real presses (a press takes the pointer, which a made-up event has
    // not), each in the middle of its pixel's first device pixel.
    const [left, top, scale, ratio] = await explore.evaluate(`(() => { const s = document.getElementById('surface');
        s.scrollIntoView({ block: 'start' }); const r = s.getBoundingClientRect();
        return [Math.round(r.left * devicePixelRatio), Math.round(r.top * devicePixelRatio), Math.floor(s.width / 500), devicePixelRatio]; })()`);
    const clickAt = (i, N) => [25 + Math.floor((450 * i) / (N - 1)), 250 - Math.round(150 * Math.sin(0.37 * i + 0.5))];
    for (let i = 0; i < 51; ++i) {
        const [col, row] = clickAt(i, 51);
        await explore.click((left + col * scale + 0.5) / ratio, (top + row * scale + 0.5) / ratio);
    }
    await explore.evaluate(`(() => {
        document.getElementById('draw').click();
        document.getElementById('details-toggle').click();
        for (const box of document.querySelectorAll('#details-overlays input')) box.click();
        const plot = document.getElementById('explore');
        plot.focus();
        const key = (key) => plot.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        for (let i = 0; i <= 25; ++i) key('Tab');
        if (!document.getElementById('explore-readout').textContent.startsWith('Point 25:'))
            throw new Error('Explore has no handle 25 focused');
        window.benchArrows = (frames) => {
            for (let k = 0; k < frames; ++k) key(k % 2 ? 'ArrowLeft' : 'ArrowRight');
        };
        return true;
    })()`);
    const exploreFrame = await explore.evaluate(`(() => {
        const plot = document.getElementById('explore');
        const key = (key) => plot.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
        const frames = [], drawn = [];
        for (let k = 0; k < 101; ++k) {
            const t = performance.now();
            key(k % 2 ? 'ArrowLeft' : 'ArrowRight');
            frames.push(performance.now() - t);
        }
        for (let k = 0; k < 101; ++k) {
            const t = performance.now();
            key(k % 2 ? 'ArrowLeft' : 'ArrowRight');
            plot.getContext('2d').getImageData(0, 0, 1, 1);
            drawn.push(performance.now() - t);
        }
        return { frameMs: median(frames), drawnMs: median(drawn) };
    })()`);
    // The frame's two sides, from a sampling profile of 201 more frames: the module's
    // (the time under every call from JavaScript into WebAssembly, the embind glue it
    // calls back included) and the page's JavaScript (the rest: clipping, the canvas
    // calls, layout, garbage collection). Profiling slows the frames, so the share is
    // what is kept, applied to the unprofiled median.
    await explore.send('Profiler.enable');
    await explore.send('Profiler.setSamplingInterval', { interval: 50 });
    await explore.send('Profiler.start');
    await explore.evaluate('benchArrows(201), true');
    const { profile } = await explore.send('Profiler.stop');
    const moduleShare = wasmShare(profile);
    console.log(JSON.stringify({
        ...(phone ? { phone: '360 x 640 at 3, touch, CPU throttled 4x' } : {}),
        drawAt51Ms: model.drawMs,
        undoIn10000Ms: model.undoMs,
        undoIn10000MeanMs: model.undoMeanMs,
        navigationToPaintedMs: median(startups),
        exploreFrameAt51Ms: exploreFrame.frameMs,
        exploreFrameDrawnAt51Ms: exploreFrame.drawnMs,
        exploreModuleFrameAt51Ms: model.exploreModuleMs,
        exploreFrameModuleSideMs: exploreFrame.frameMs * moduleShare,
        exploreFrameJsSideMs: exploreFrame.frameMs * (1 - moduleShare),
        htmlBytes: fs.statSync(html).size,
    }));
} finally {
    await browser.close();
}
