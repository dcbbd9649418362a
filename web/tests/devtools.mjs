// A small driver of headless chromium over the DevTools protocol on
// --remote-debugging-pipe (file descriptors 3 and 4, messages ended by NUL): enough to
// open pages, evaluate script in them and send real mouse and key input.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export class Browser {
    static async launch(extraFlags = []) {
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'splinepad-chromium-'));
        const browser = new Browser();
        browser.profile = profile;
        browser.process = spawn(process.env.CHROMIUM ?? 'chromium', [
            '--headless=new', '--no-sandbox', `--user-data-dir=${profile}`, '--disable-gpu',
            '--force-device-scale-factor=1', '--force-color-profile=srgb', '--hide-scrollbars',
            '--no-first-run', '--no-default-browser-check', '--disable-dev-shm-usage', '--remote-debugging-pipe',
            ...extraFlags,
        ], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
        browser.next = 1;
        browser.pending = new Map();
        browser.listeners = [];
        let buffer = Buffer.alloc(0);
        browser.process.stdio[4].on('data', (chunk) => {
            buffer = Buffer.concat([buffer, chunk]);
            let end;
            while ((end = buffer.indexOf(0)) !== -1) {
                const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
                buffer = buffer.subarray(end + 1);
                browser.receive(message);
            }
        });
        return browser;
    }

    receive(message) {
        if (message.id !== undefined) {
            const { resolve, reject } = this.pending.get(message.id);
            this.pending.delete(message.id);
            if (message.error) reject(new Error(`${message.error.message} ${message.error.data ?? ''}`));
            else resolve(message.result);
        } else {
            for (const listener of this.listeners) listener(message);
        }
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.next++;
        this.process.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
        return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
    }

    // A new tab, its viewport room for both windows side by side, scale device pixels to
    // a CSS pixel.
    async newPage(scale = 1) {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, sessionId, targetId);
        await page.send('Page.enable');
        await page.send('Runtime.enable');
        await page.send('Emulation.setDeviceMetricsOverride', { width: 1000, height: 800, deviceScaleFactor: scale, mobile: false });
        return page;
    }

    // Closes the browser, waits for it to end (killing it after 5 s) and removes its profile.
    async close() {
        const ended = new Promise((resolve) => {
            if (this.process.exitCode !== null || this.process.signalCode !== null) resolve();
            else this.process.once('exit', resolve);
        });
        this.send('Browser.close').catch(() => {});
        const timer = setTimeout(() => this.process.kill('SIGKILL'), 5000);
        await ended;
        clearTimeout(timer);
        fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 10 });
    }
}

export class Page {
    constructor(browser, sessionId, targetId) {
        Object.assign(this, { browser, sessionId, targetId });
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    // The value of a JavaScript expression in the page (promises awaited).
    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate',
            { expression, awaitPromise: true, returnByValue: true });
        if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
        return result.value;
    }

    async waitFor(expression, timeoutMs = 20000) {
        const start = Date.now();
        while (!(await this.evaluate(expression))) {
            if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${expression}`);
            await new Promise((r) => setTimeout(r, 20));
        }
    }

    // ready: what tells the page at url has loaded (by default, the splinepad page's flag).
    async goto(url, ready = "document.body?.dataset.ready === 'true'") {
        await this.send('Page.navigate', { url });
        await this.waitFor(`document.readyState === 'complete' && (${ready})`);
    }

    async reload() {
        await this.evaluate("document.body.dataset.ready = ''; true");
        await this.send('Page.reload');
        await this.waitFor("document.body?.dataset.ready === 'true'");
    }

    // A real press and release of a mouse button at viewport point (x, y).
    async click(x, y, button = 'left') {
        const buttons = { left: 1, right: 2, middle: 4, back: 8, forward: 16 }[button];
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button, buttons, clickCount: 1 });
        await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button, buttons: 0, clickCount: 1 });
    }

    // A real drag with the left button from (x0, y0) to (x1, y1), in steps moves.
    async drag(x0, y0, x1, y1, steps = 5) {
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: x0, y: y0 });
        await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x: x0, y: y0, button: 'left', buttons: 1, clickCount: 1 });
        for (let k = 1; k <= steps; k++) {
            const x = x0 + (x1 - x0) * k / steps, y = y0 + (y1 - y0) * k / steps;
            await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y, button: 'left', buttons: 1 });
        }
        await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x: x1, y: y1, button: 'left', buttons: 0, clickCount: 1 });
    }

    // A real click in the middle of the element the selector finds.
    async clickElement(selector) {
        const box = await this.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)})
            .getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
        await this.click(box[0], box[1]);
    }

    // A key with modifiers (1 Alt, 2 Ctrl, 4 Meta, 8 Shift), as the keyboard sends it.
    async key(key, code, keyCode, modifiers = 0) {
        for (const type of ['rawKeyDown', 'keyUp'])
            await this.send('Input.dispatchKeyEvent', { type, key, code, windowsVirtualKeyCode: keyCode, modifiers });
    }
}

// The page's open message box's text, closed with a real click on OK; null when none is open.
export async function takeMessage(page) {
    if (!(await page.evaluate("document.getElementById('message').open"))) return null;
    const text = await page.evaluate("document.getElementById('message-text').textContent");
    await page.clickElement('#message button');
    await page.waitFor("!document.getElementById('message').open");
    return text;
}
