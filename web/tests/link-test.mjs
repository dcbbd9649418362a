// Session links across the editions:
//   node web/tests/link-test.mjs LINKTOOL BUILD-WEB-DIR
// LINKTOOL is the desktop's codec (tests/script/linktool.cpp). For every script in
// tests/data, a link the desktop makes opens in node (the module over node's zlib) as the
// same session text, and node's in the desktop; then a table of bad links: each gives the
// desktop's message in node and leaves node's session as it was. Then the one-file page
// in headless chromium: opened with the desktop's link it holds that session, as one
// undoable Open, and its address loses the link, so that a reload does not open it
// again; its Copy Link (over the browser's deflate) opens in the desktop; bad links say
// the desktop's message and change nothing; a long link offers Save first.
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { makeLink, openUnpacked, unpackLink } from '../page/link.mjs';
import { zlibCodec } from '../linkzlib.mjs';
import { Browser, takeMessage } from './devtools.mjs';

const [linktool, buildDir] = process.argv.slice(2);
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
const dataDir = path.join(root, 'tests', 'data');
const createSplinepad = createRequire(import.meta.url)(path.resolve(buildDir, 'splinepad-module.js'));
const module = await createSplinepad();
const Page = 'https://example.org/course/splinepad.html';

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
    if (!ok) failures++;
}

// The desktop's codec: make (a link from a script's text) and open (a link's session
// text, or { error }).
function desktop(verb, arg, input = '') {
    const run = spawnSync(linktool, [verb, arg], { input });
    if (run.status === 0) return run.stdout.toString();
    if (run.status === 1) return { error: run.stderr.toString().trimEnd() };
    throw new Error(`${linktool} ${verb}: status ${run.status} ${run.stderr}`);
}

// Opens link in a fresh session of the module: its session text, or { error }.
async function nodeOpen(link, session = new module.PageSession()) {
    const message = openUnpacked(module, session, await unpackLink(module, link, zlibCodec));
    const result = message === null ? session.sessionText() : { error: message.text, kind: message.kind };
    return result;
}

for (const name of fs.readdirSync(dataDir).filter((f) => f.endsWith('.script')).sort()) {
    const text = fs.readFileSync(path.join(dataDir, name), 'utf8');
    const fromDesktop = desktop('make', Page, text).trimEnd();
    const expected = desktop('open', fromDesktop);
    check(typeof expected === 'string' && fromDesktop.startsWith(`${Page}#s=1.`), `${name}: the desktop makes a link and opens it`);
    check((await nodeOpen(fromDesktop)) === expected, `${name}: the desktop's link opens in node as the same session`);
    // Node makes its link from the session text, as the page's Copy Link does.
    const session = new module.PageSession();
    session.resume(expected, '', null);
    const fromNode = await makeLink(module, `${Page}#old`, session.sessionText(), zlibCodec);
    session.delete();
    check(fromNode.startsWith(`${Page}#s=1.`) && !/[+/=]/.test(fromNode.slice(Page.length + 5)),
          `${name}: node's link is base64url after #s=1.`);
    check(desktop('open', fromNode) === expected, `${name}: node's link opens in the desktop as the same session`);
}

// Bad links: the desktop's message in node, and node's session unchanged.
const packed = async (text) => module.linkAddress(Page, await zlibCodec.deflate(new TextEncoder().encode(text)));
const base64 = (bytes) => Buffer.from(bytes).toString('base64url');
const good = (await packed('click 1 2\n')).split('#')[1].slice(4);
const deflated = await zlibCodec.deflate(new TextEncoder().encode('click 1 2\n'));
const bad = {
    'a fragment over 16 KB': `${Page}#s=1.${'A'.repeat(16 * 1024)}`,
    'an address without a session': Page,
    'another parameter': `${Page}#t=1.${good}`,
    'no version': `${Page}#s=${good}`,
    'an unknown version': `${Page}#s=2.${good}`,
    'padding': `${Page}#s=1.${good}=`,
    'base64 of another alphabet': `${Page}#s=1.ab+c`,
    'nothing packed': `${Page}#s=1.`,
    'bytes that are not deflate': `${Page}#s=1.${base64(Buffer.from('not deflate at all'))}`,
    'deflate cut short': `${Page}#s=1.${base64(deflated.subarray(0, deflated.length - 2))}`,
    'bytes after the deflate': `${Page}#s=1.${base64(Buffer.concat([deflated, Buffer.from('x')]))}`,
    'over 1 MiB unpacked': await packed(' '.repeat(1024 * 1024 + 1)),
    'a script that does not parse': await packed('click 1 2\ndraw 3\n'),
};
const session = new module.PageSession();
session.click(10, 20, 0);
session.draw();
const before = [session.sessionText(), session.canUndo(), session.canRedo()];
for (const [what, link] of Object.entries(bad)) {
    const expected = desktop('open', link);
    const got = await nodeOpen(link, session);
    check(expected.error?.startsWith('Cannot open the link: ') && got.error === expected.error && got.kind === 'error',
          `${what}: node says what the desktop says: ${got.error}`);
    check(JSON.stringify([session.sessionText(), session.canUndo(), session.canRedo()]) === JSON.stringify(before),
          `${what}: and changes nothing`);
}

// A link opened is an Open: one step that Undo takes back and Redo gives again.
const opened = await nodeOpen(await packed('click 5 6\ndraw\n'), session);
check(typeof opened === 'string' && session.commandCount() === 2, 'a link opens over a session');
session.undo();
check(session.sessionText() === before[0], 'and one Undo gives the session back as it was');
session.redo();
check(session.sessionText() === opened, 'and Redo opens the link again');
session.delete();

// The page.
const pageUrl = pathToFileURL(path.resolve(buildDir, 'splinepad.html')).href;
const kept = (page) => page.evaluate("localStorage.getItem('splinepad-session-' + sessionStorage.getItem('splinepad-slot'))");
// Opens a link on the page showing pageUrl: only the fragment changes, so the page stays
// loaded and opens it on hashchange, unpacking it after the navigation has returned; wait
// until the session kept changes (or a while, for a link that changes nothing).
async function openLink(page, fragment) {
    const before = await kept(page);
    await page.goto(`${pageUrl}#${fragment}`);
    for (let i = 0; i < 250 && (await kept(page)) === before; i++) await new Promise((r) => setTimeout(r, 20));
}
const browser = await Browser.launch();
await browser.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
try {
    const text = fs.readFileSync(path.join(dataDir, 'seven-points.script'), 'utf8');
    const fromDesktop = desktop('make', 'https://example.org/splinepad.html', text).trimEnd();
    const expected = desktop('open', fromDesktop);
    const page = await browser.newPage();
    await page.goto(pageUrl);
    await page.clickElement('#surface'); // a point of its own, which the Open replaces
    const own = await kept(page);
    await openLink(page, fromDesktop.split('#')[1]);
    check((await kept(page)) === expected, 'the page opens the desktop\'s link as the same session');
    check((await page.evaluate('location.href')) === pageUrl, 'and its address loses the link');
    await page.clickElement('#undo');
    check((await kept(page)) === own, 'one Undo gives back the session it had');
    await page.clickElement('#redo');
    await page.reload();
    check((await kept(page)) === expected && (await takeMessage(page)) === null,
          'a reload keeps the session and does not open the link again');
    await page.evaluate(`location.hash = ${JSON.stringify(fromDesktop.split('#')[1])}`);
    await page.waitFor("location.hash === ''");
    await page.clickElement('#undo');
    check((await kept(page)) === expected, 'a link put in the address later opens as an Open too');

    await page.evaluate("navigator.clipboard.writeText('')");
    await page.clickElement('#copy-link');
    let copied = '';
    for (let i = 0; i < 50 && !copied; i++) copied = await page.evaluate('navigator.clipboard.readText()');
    check(copied.startsWith(`${pageUrl}#s=1.`) && desktop('open', copied) === expected,
          `the page's Copy Link opens in the desktop as the same session (${copied.length} characters)`);
    check(await page.evaluate("document.getElementById('copy-link').textContent === 'Copy Link'"), 'its button says Copy Link');

    for (const [what, link] of Object.entries(bad)) {
        // A fragment that is no session link is not the page's: it opens as it is.
        if (!module.isLink(link)) continue;
        await page.goto(`${pageUrl}#${link.split('#').slice(1).join('#')}`);
        let said = null;
        for (let i = 0; i < 50 && said === null; i++) said = await takeMessage(page);
        check(said === desktop('open', link).error && (await kept(page)) === expected,
              `the page: ${what}: says the desktop's message and changes nothing`);
    }

    // Long: 150 typed points, past 2,000 characters.
    const points = Array.from({ length: 150 }, (_, i) => `point ${i / 7} ${Math.sqrt(i)}`).join('\n') + '\n';
    await openLink(page, desktop('make', Page, points).trimEnd().split('#')[1]);
    await page.evaluate("navigator.clipboard.writeText('before')");
    await page.clickElement('#copy-link');
    await page.waitFor("document.getElementById('link-dialog').open");
    const warning = await page.evaluate("document.getElementById('link-text').textContent");
    check(/^This link is \d+ characters long/.test(warning) && warning.includes('about 2000 characters'), `a long link warns: ${warning}`);
    await page.clickElement('#link-dialog button[value=cancel]');
    check((await page.evaluate('navigator.clipboard.readText()')) === 'before', 'and Cancel copies nothing');
    await page.clickElement('#copy-link');
    await page.waitFor("document.getElementById('link-dialog').open");
    await page.clickElement('#link-copy');
    await page.waitFor("!document.getElementById('link-dialog').open");
    copied = 'before';
    for (let i = 0; i < 50 && copied === 'before'; i++) copied = await page.evaluate('navigator.clipboard.readText()');
    check(copied.length > 2000 && desktop('open', copied) === desktop('open', desktop('make', Page, points).trimEnd()),
          'Copy Link copies it all the same');
} finally {
    await browser.close();
}

console.log(failures === 0 ? 'link test: all passed' : `link test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
