// The node renderer's --overlays against the native one's, for every script in tests/data
// with every overlay and clamped slopes of their own:
//   node web/tests/compare-overlays.mjs NATIVE-RENDERER NODE-RENDERER.mjs
// The two painters differ in their antialiasing and glyphs, so the images are not
// compared pixel for pixel. Instead: without overlays both are the same surface; and
// where either painter changed that surface, the other changed it within Reach pixels
// (the same curves, dashes and legend in the same places), while every other pixel is
// the surface's own.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { decodePng } from './pngdecode.mjs';

const [native, nodeRenderer] = process.argv.slice(2);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
const dataDir = path.join(root, 'tests', 'data');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'splinepad-overlays-'));
const Reach = 2; // pixels: how far apart the two painters' ink may lie
const AllOverlays = ['exact', 'polynomial', 'linear', 'not-a-knot', 'clamped', 'periodic', 'pchip', 'makima', 'function',
                     'parametric', 'closed'].join(',');

function render(command, script, extra) {
    const png = path.join(scratch, 'out.png');
    const run = spawnSync(command[0], [...command.slice(1), script, '-o', png, ...extra],
                          { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    if (run.status !== 0) throw new Error(`${command.join(' ')} ${script}: status ${run.status}: ${run.stderr}`);
    return decodePng(fs.readFileSync(png));
}

// Which pixels of image differ from surface's.
function changed(image, surface) {
    const mask = new Uint8Array(image.width * image.height);
    for (let i = 0; i < mask.length; ++i) {
        const j = 3 * i;
        mask[i] = image.rgb[j] !== surface.rgb[j] || image.rgb[j + 1] !== surface.rgb[j + 1] || image.rgb[j + 2] !== surface.rgb[j + 2] ? 1 : 0;
    }
    return mask;
}

// The pixels of a that have no pixel of b within Reach (a square of side 2·Reach + 1).
function unmatched(a, b, width, height) {
    let n = 0;
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            if (!a[y * width + x]) continue;
            let found = false;
            for (let dy = -Reach; dy <= Reach && !found; ++dy)
                for (let dx = -Reach; dx <= Reach && !found; ++dx) {
                    const u = x + dx, v = y + dy;
                    found = u >= 0 && v >= 0 && u < width && v < height && b[v * width + u] === 1;
                }
            if (!found) ++n;
        }
    }
    return n;
}

let failures = 0;
try {
    const nativeCommand = [native], nodeCommand = [process.execPath, nodeRenderer];
    for (const name of fs.readdirSync(dataDir).filter((f) => f.endsWith('.script')).sort()) {
        const script = path.join(dataDir, name);
        const surface = render(nativeCommand, script, []);
        const plain = render(nodeCommand, script, []);
        const extra = ['--overlays', AllOverlays, '--slopes', '1.5,-2'];
        const nativeInk = changed(render(nativeCommand, script, extra), surface);
        const nodeInk = changed(render(nodeCommand, script, extra), surface);
        const { width, height } = surface;
        const sameSurface = changed(plain, surface).every((c) => c === 0);
        const inked = nodeInk.some((c) => c === 1);
        const strayNode = unmatched(nodeInk, nativeInk, width, height), strayNative = unmatched(nativeInk, nodeInk, width, height);
        const ok = sameSurface && inked && strayNode === 0 && strayNative === 0;
        console.log(`${ok ? 'same' : 'FAIL'}: ${name}: overlays where the native ones are (node ink off theirs: ${strayNode}, `
            + `theirs off the node's: ${strayNative}), the surface ${sameSurface ? 'the same' : 'differs'}`);
        if (!ok) failures++;
    }
} finally {
    fs.rmSync(scratch, { recursive: true, force: true });
}
console.log(failures === 0 ? 'overlays: the node renderer paints them where the native one does' : `overlays: ${failures} failed`);
process.exitCode = failures === 0 ? 0 : 1;
