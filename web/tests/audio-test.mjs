// Hearing the curve on the page, in headless chromium:
//   node web/tests/audio-test.mjs BUILD-WEB-DIR
// The page's AudioContext is an OfflineAudioContext here, so what Hear the Curve
// schedules is rendered rather than played: in the middle of each of the model's tones
// the strongest frequency is the tone's, the louder channel the side it is panned to;
// where the curve is off the surface there is silence, and a node's tone starts with a
// burst of noise. With no curve a message says so; the arrow keys step along the curve
// and read each step out (the keyboard cursor stays hidden) until Escape, after which they
// are the cursor's again; a command ends stepping.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser, takeMessage } from './devtools.mjs';

const [buildDir] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(buildDir, 'splinepad.html')).href;
const Rate = 48000;
const Start = 0.05; // where the page starts the tones, in the context's seconds

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
    if (!ok) failures++;
}

// The points: two high ones close together, so that the curve rises off the top of the
// surface between them.
const Pixels = [[40, 260], [200, 12], [300, 12], [460, 260]];
// The page's AudioContext, rendered offline: window.heardAudio is the one it made.
const OfflineShim = `window.AudioContext = class extends OfflineAudioContext {
    constructor() { super({ numberOfChannels: 2, length: ${Rate} * 3.3, sampleRate: ${Rate} }); window.heardAudio = this; }
    resume() { return Promise.resolve(); }
};`;

// The model's tones and texts for the same session, from a module of the test's own.
const modelTrace = `(async () => {
    const m = await createSplinepad(), session = new m.PageSession(), trace = new m.PageTrace();
    for (const [c, r] of ${JSON.stringify(Pixels)}) session.click(c, r, 0);
    session.draw();
    const sequence = trace.start(session);
    const readouts = ['ArrowRight', 'End', 'PageUp'].map((key) => trace.press(key, false, false).readout);
    return { ...sequence, readouts, noCurve: JSON.parse(m.catalogJson()).HearNoCurve };
})()`;

// In the page: for each tone, the strongest frequency (150 to 1100 Hz by 2 Hz) in the
// middle of its span, each channel's energy there, and the mean step between samples over
// its first 10 ms (large for noise, small for a tone of at most 1000 Hz).
const analyse = (tones) => `(async () => {
    const buffer = await window.heardAudio.startRendering();
    const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    const power = (data, from, to, f) => {
        const w = 2 * Math.cos(2 * Math.PI * f / ${Rate});
        let s1 = 0, s2 = 0;
        for (let i = from; i < to; i++) { const s0 = data[i] + w * s1 - s2; s2 = s1; s1 = s0; }
        return s1 * s1 + s2 * s2 - w * s1 * s2;
    };
    const energy = (data, from, to) => { let e = 0; for (let i = from; i < to; i++) e += data[i] * data[i]; return e; };
    return { seconds: buffer.duration, tones: ${JSON.stringify(tones)}.map((t) => {
        const from = Math.round((${Start} + t.time + 0.3 * t.duration) * ${Rate});
        const to = Math.round((${Start} + t.time + 0.95 * t.duration) * ${Rate});
        let peak = 0, strongest = -1;
        for (let f = 150; f <= 1100; f += 2) {
            const p = power(left, from, to, f) + power(right, from, to, f);
            if (p > strongest) [peak, strongest] = [f, p];
        }
        const head = Math.round((${Start} + t.time) * ${Rate});
        let roughness = 0;
        for (let i = head + 1; i < head + ${Rate} / 100; i++) roughness += Math.abs(left[i] - left[i - 1]) + Math.abs(right[i] - right[i - 1]);
        return { peak, left: energy(left, from, to), right: energy(right, from, to), roughness };
    }) };
})()`;

const text = (id) => `document.getElementById('${id}').textContent`;

const browser = await Browser.launch(['--autoplay-policy=no-user-gesture-required']);
try {
    const page = await browser.newPage();
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: OfflineShim });
    await page.goto(pageUrl);
    const expected = await page.evaluate(modelTrace);

    await page.clickElement('#hear-curve');
    check(await takeMessage(page) === expected.noCurve, 'with no curve, Hear the Curve says there is none');

    const surface = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
    for (const [c, r] of Pixels) await page.click(surface[0] + c + 0.5, surface[1] + r + 0.5);
    await page.clickElement('#draw');
    await page.clickElement('#hear-curve');
    check(await page.evaluate("document.activeElement.id") === 'surface', 'hearing the curve gives the surface the focus');
    check(await page.evaluate(text('trace-readout')) === expected.text, 'and says what plays and which keys step');

    const tones = expected.tones;
    const heard = await page.evaluate(analyse(tones));
    check(heard.seconds >= Start + 3, `${heard.seconds.toFixed(2)} s rendered, for 3 s of tones`);
    const silent = (k) => tones[k].frequency === 0;
    const inner = (k) => k > 0 && k + 1 < tones.length && silent(k - 1) === silent(k) && silent(k + 1) === silent(k);
    const sounding = tones.map((t, k) => k).filter((k) => !silent(k) && inner(k));
    const quiet = tones.map((t, k) => k).filter((k) => silent(k) && inner(k) && !tones[k].tick);
    check(sounding.length > 100 && quiet.length > 5, `${sounding.length} tones sound and ${quiet.length} are silent`);
    const offPitch = sounding.filter((k) => Math.abs(heard.tones[k].peak - tones[k].frequency) > 12);
    check(offPitch.length === 0, `every tone's strongest frequency is its own (within 12 Hz)${offPitch.length ? `: tone ${offPitch[0]} ${heard.tones[offPitch[0]].peak} Hz for ${tones[offPitch[0]].frequency.toFixed(1)}` : ''}`);
    const panned = sounding.filter((k) => Math.abs(tones[k].pan) > 0.2);
    const wrongSide = panned.filter((k) => (heard.tones[k].left > heard.tones[k].right) !== (tones[k].pan < 0));
    check(panned.length > 50 && wrongSide.length === 0, `the louder channel is the side each tone is panned to (${panned.length} tones)`);
    const loud = quiet.filter((k) => heard.tones[k].left + heard.tones[k].right > 1e-6);
    check(loud.length === 0, `silence where the curve is off the surface${loud.length ? `: tone ${loud[0]}` : ''}`);
    const nodes = tones.map((t, k) => k).filter((k) => tones[k].node >= 0 && !silent(k) && k > 0);
    const plain = sounding.filter((k) => tones[k].node < 0);
    const plainRoughness = Math.max(...plain.map((k) => heard.tones[k].roughness));
    check(nodes.length === Pixels.length - 1 && nodes.every((k) => heard.tones[k].roughness > 3 * plainRoughness),
          `a burst of noise at each node's tone (${nodes.length} heard)`);

    const key = async (name, code) => page.key(name, name, code);
    await key('ArrowRight', 39);
    check(await page.evaluate(text('trace-readout')) === expected.readouts[0], `Right steps to the next tone: ${expected.readouts[0]}`);
    await key('End', 35);
    await key('PageUp', 33);
    check(await page.evaluate(text('trace-readout')) === expected.readouts[2], `End, then Page Up the last node but one: ${expected.readouts[2]}`);
    check(await page.evaluate(text('cursor-readout')) === '', 'the keyboard cursor stays hidden while stepping');
    await key('Escape', 27);
    check(await page.evaluate(text('trace-readout')) === '', 'Escape ends stepping');
    await key('ArrowLeft', 37);
    check((await page.evaluate(text('cursor-readout'))).length > 0, 'and the arrows move the keyboard cursor again');

    await page.key('h', 'KeyH', 72, 2);
    check(await page.evaluate(text('trace-readout')) === expected.text && await page.evaluate(text('cursor-readout')) === '',
          'Ctrl+H hears the curve too, and hides the cursor it takes the keys from');
    await page.clickElement('#draw');
    check(await page.evaluate(text('trace-readout')) === '', 'a command ends stepping');
} finally {
    await browser.close();
}
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
