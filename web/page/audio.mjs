// Hearing the curve (the module's PageTrace: model::toneSequence, ui::TraceStepper): the
// Hear the Curve command plays the last Draw's curve with Web Audio, one sine oscillator
// through a gain (the tone's level, faded over the look's ramp where the curve leaves the
// surface or comes back) and a stereo panner, every change scheduled at its tone's time,
// and a short burst of noise at each node. It then steps along the curve: the surface
// takes the focus, and while stepping its keys are the trace's (before the keyboard
// cursor's), each step sounding its tone and saying where it is in a live region, until
// Escape, a press on the surface, the loss of the focus or the next command.
import { $, module } from './module.mjs';
import { say } from './messages.mjs';
import { state } from './controller.mjs';
import { canvas } from './surface.mjs';
import { hideCursor } from './cursor.mjs';

const trace = new module.PageTrace();
const traceLine = $('trace-readout');
let soundContext = null; // made at the first use: a browser lets sound start only from a gesture
let sounding = null; // the nodes of what plays now, to stop it

// White noise that falls off to nothing over duration: the ticks' sound.
function tickBuffer(audio, duration) {
    const frames = Math.max(1, Math.round(duration * audio.sampleRate));
    const buffer = audio.createBuffer(1, frames, audio.sampleRate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < frames; i++) data[i] = (Math.random() * 2 - 1) * (1 - i / frames);
    return buffer;
}

// Schedules tones on audio from time start (in the soundContext's seconds) into its
// destination, as the look says; returns the nodes that play them, for stop().
export function scheduleTones(audio, tones, look, start) {
    const oscillator = audio.createOscillator(), gain = audio.createGain(), panner = audio.createStereoPanner();
    oscillator.type = 'sine';
    gain.gain.setValueAtTime(0, start);
    oscillator.connect(gain).connect(panner).connect(audio.destination);
    const nodes = [oscillator];
    const ticks = tickBuffer(audio, look.tickDuration);
    let level = 0;
    for (const tone of tones) {
        const at = start + tone.time;
        panner.pan.setValueAtTime(tone.pan, at);
        // Silence keeps the pitch it fades out on, as the desktop's samples do.
        if (tone.frequency > 0) oscillator.frequency.setValueAtTime(tone.frequency, at);
        const target = tone.frequency > 0 ? look.toneLevel : 0;
        if (target !== level) {
            gain.gain.setValueAtTime(level, at);
            gain.gain.linearRampToValueAtTime(target, at + look.ramp);
            level = target;
        }
        if (tone.node >= 0) {
            const source = audio.createBufferSource(), tickGain = audio.createGain(), tickPan = audio.createStereoPanner();
            source.buffer = ticks;
            tickGain.gain.value = look.tickLevel;
            tickPan.pan.value = tone.pan;
            source.connect(tickGain).connect(tickPan).connect(audio.destination);
            source.start(at);
            nodes.push(source);
        }
    }
    const last = tones[tones.length - 1], end = start + last.time + last.duration;
    gain.gain.setValueAtTime(level, end);
    gain.gain.linearRampToValueAtTime(0, end + look.ramp);
    oscillator.start(start);
    oscillator.stop(end + look.ramp);
    return nodes;
}

function stopPlaying() {
    if (sounding === null) return;
    for (const node of sounding) {
        try { node.stop(); } catch { /* already ended */ }
    }
    sounding = null;
}

function playTones(tones, look) {
    stopPlaying();
    if (soundContext === null) soundContext = new AudioContext();
    soundContext.resume();
    sounding = scheduleTones(soundContext, tones, look, soundContext.currentTime + 0.05);
}

let heardCurve = null; // { tones, look } of the curve being stepped along

function announceTrace(text) {
    traceLine.textContent = text;
}

function endTrace() {
    trace.stop();
    stopPlaying();
    heardCurve = null;
    announceTrace('');
}

// Hear the Curve: plays the curve and starts stepping along it, or says there is none.
export function hearCurve() {
    const sequence = trace.start(state.session);
    if (sequence.problem !== null) {
        endTrace();
        say(sequence.problem);
        return;
    }
    heardCurve = { tones: sequence.tones, look: sequence.look };
    hideCursor();
    canvas.focus();
    announceTrace(sequence.text);
    playTones(heardCurve.tones, heardCurve.look);
}

// The trace's keys go first (capture), so that the keyboard cursor never sees them.
canvas.addEventListener('keydown', (event) => {
    if (!trace.stepping()) return;
    const action = trace.press(event.key, event.shiftKey, event.ctrlKey || event.altKey || event.metaKey);
    if (!action.handled) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (action.ended) {
        endTrace();
    } else if (action.replay) {
        playTones(heardCurve.tones, heardCurve.look);
    } else if (action.tone !== null) {
        const tone = heardCurve.tones[action.tone];
        playTones([{ ...tone, time: 0, duration: heardCurve.look.stepDuration }], heardCurve.look);
        announceTrace(action.readout);
    }
}, { capture: true });
canvas.addEventListener('pointerdown', () => { if (trace.stepping()) endTrace(); });
canvas.addEventListener('blur', () => { if (trace.stepping()) endTrace(); });

// A command changes the curve: stepping along the old one ends.
export function renderTrace(change) {
    if (change.session && trace.stepping()) endTrace();
}
