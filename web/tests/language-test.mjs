// The page in each language, in headless chromium:
//   node web/tests/language-test.mjs BUILD-WEB-DIR
// For each of the module's languages a tab whose browser prefers it (navigator.languages)
// opens the one-file page: its <html lang> is the language's tag, the windows' titles and
// the panel's captions are the module's in that language (not English's, but for
// English), so are the Examples list's titles, and no caption of the panel, the session tools or the Spline Details panel
// (after a Draw) is cut off, nor do two of the panel's controls overlap. A browser preferring a language the page lacks gets
// English. Then the Language list: choosing one loads the page again in it with the
// tab's session kept (after Switch: a choice alone changes nothing), a new tab keeps the
// browser's, and "Browser language" goes back (by Enter in the list).
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Browser } from './devtools.mjs';
import { canvasPixels, differing } from './pixels.mjs';

const buildDir = path.resolve(process.argv[2] ?? 'build-web');
const pageUrl = pathToFileURL(path.join(buildDir, 'splinepad.html')).href;
const module = await createRequire(import.meta.url)(path.join(buildDir, 'splinepad-module.js'))();
const languages = JSON.parse(module.languagesJson());

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'} ${what}`);
    if (!ok) failures++;
}

// What a page shows of its language and its panel, and which of its controls' texts do
// not fit or overlap.
const shownOf = (page) => page.evaluate(`(() => {
    const $ = (id) => document.getElementById(id);
    const controls = [...document.querySelectorAll('#panel > *, .tools button, .tools label')]
        .filter((e) => e.offsetParent !== null);
    const cut = controls.filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
        .map((e) => e.id || e.textContent);
    const boxes = [...document.querySelectorAll('#panel > *')].map((e) => [e.id, e.getBoundingClientRect()]);
    const overlapping = boxes.flatMap(([a, r], i) => boxes.slice(i + 1)
        .filter(([, s]) => r.left < s.right && s.left < r.right && r.top < s.bottom && s.top < r.bottom)
        .map(([b]) => a + '/' + b));
    return JSON.stringify({ lang: document.documentElement.lang, panelTitle: $('panel-title').textContent,
        surfaceTitle: $('surface-title').textContent, examples: [...document.querySelectorAll('#examples-list button')].map((b) => b.textContent),
        captions: ['draw', 'clear', 'exit', 'curve-color'].map((id) => $(id).textContent),
        choice: $('language').value, options: [...$('language').options].map((o) => o.textContent), cut, overlapping });
})()`).then(JSON.parse);

const expectedOf = (code) => {
    module.setLanguage(code);
    const form = JSON.parse(module.formJson());
    return { panelTitle: form.panelTitle, surfaceTitle: form.draw2DTitle,
             captions: [form.draw.text, form.clear.text, form.exit.text, form.curveColor.text],
             examples: JSON.parse(module.examplesJson()).map((e) => e.title),
             browserChoice: JSON.parse(module.catalogJson()).PageLanguageBrowser };
};
const english = expectedOf('en');

const browser = await Browser.launch();
const { userAgent } = await browser.send('Browser.getVersion');
// A tab whose browser prefers the languages of acceptLanguage ("de-DE,de").
async function tabPreferring(acceptLanguage) {
    const page = await browser.newPage();
    await page.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage });
    await page.goto(pageUrl);
    return page;
}
try {
    for (const { code, tag, name } of languages) {
        const expected = expectedOf(code);
        const page = await tabPreferring(code === 'en' ? 'en-US' : `${tag},en;q=0.5`);
        const shown = await shownOf(page);
        check(shown.lang === tag && shown.panelTitle === expected.panelTitle && shown.surfaceTitle === expected.surfaceTitle
              && JSON.stringify(shown.captions) === JSON.stringify(expected.captions)
              && (code === 'en' || JSON.stringify(shown.captions) !== JSON.stringify(english.captions)),
              `${code}: lang="${shown.lang}", the titles and captions ${JSON.stringify([shown.panelTitle, ...shown.captions])}`);
        check(shown.examples.length > 0 && JSON.stringify(shown.examples) === JSON.stringify(expected.examples)
              && (code === 'en' || JSON.stringify(shown.examples) !== JSON.stringify(english.examples)),
              `${code}: the examples' titles ${JSON.stringify(shown.examples)}`);
        check(shown.cut.length === 0 && shown.overlapping.length === 0,
              `${code}: no caption cut off (${shown.cut}) and no controls overlapping (${shown.overlapping})`);
        check(shown.choice === '' && shown.options[0] === expected.browserChoice
              && JSON.stringify(shown.options.slice(1)) === JSON.stringify(languages.map((l) => l.name)),
              `${code}: the Language list ${JSON.stringify(shown.options)}, on the browser's language`);
        // The Spline Details panel after a Draw: none of its buttons' or labels' texts cut off.
        const box = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
        for (const [x, y] of [[50, 250], [250, 125], [450, 250]]) await page.click(box[0] + x + 0.5, box[1] + y + 0.5);
        await page.clickElement('#draw');
        await page.clickElement('#details-toggle');
        const [shownInDetails, cutInDetails] = await page.evaluate(`(() => {
            const shown = [...document.querySelectorAll('#details-window button, #details-window label, #details-window legend')]
                .filter((e) => e.offsetParent !== null);
            return [shown.length, shown.filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
                .map((e) => e.id || e.textContent)]; })()`);
        check(shownInDetails > 10 && cutInDetails.length === 0,
              `${code}: no text of the Spline Details panel's ${shownInDetails} cut off (${cutInDetails})`);
        if (code === 'en') check(name === 'English', 'English is called English');
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
    {
        const page = await tabPreferring('ja-JP,ja');
        check((await shownOf(page)).lang === 'en', 'a browser preferring only a language the page lacks gets English');
        // A point, then German from the list: the page loads again in German, the point kept.
        const box = await page.evaluate("(() => { const r = document.getElementById('surface').getBoundingClientRect(); return [r.left, r.top]; })()");
        const startup = await canvasPixels(page);
        await page.click(box[0] + 100.5, box[1] + 200.5);
        const before = await canvasPixels(page);
        // Choosing in the list changes nothing yet (WCAG's On Input): Switch loads the page.
        await page.evaluate("const l = document.getElementById('language'); l.value = 'de'; l.dispatchEvent(new Event('change')); true");
        await page.evaluate('new Promise((done) => setTimeout(done, 300))');
        const chosen = await shownOf(page);
        const enabled = await page.evaluate("!document.getElementById('language-switch').disabled");
        check(chosen.lang === 'en' && enabled, `a language chosen in the list waits for Switch (still ${chosen.lang}; Switch ${enabled ? 'enabled' : 'disabled'})`);
        await page.evaluate("document.body.dataset.ready = ''; document.getElementById('language-switch').click(); true");
        await page.waitFor("document.readyState === 'complete' && document.body?.dataset.ready === 'true'");
        const german = await shownOf(page);
        const after = await canvasPixels(page);
        check(german.lang === 'de' && german.choice === 'de'
              && JSON.stringify(german.captions) === JSON.stringify(expectedOf('de').captions)
              && differing(before, startup) > 0 && differing(after, before) === 0,
              `the Language list loads the page again in German (${german.captions}), the session kept`);
        await page.evaluate("document.body.dataset.ready = ''; const l = document.getElementById('language'); l.value = ''; l.dispatchEvent(new Event('change')); l.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' })); true");
        await page.waitFor("document.readyState === 'complete' && document.body?.dataset.ready === 'true'");
        check((await shownOf(page)).lang === 'en', '"Browser language" goes back to the browser\'s');
        await page.send('Target.closeTarget', { targetId: page.targetId });
    }
} finally {
    await browser.close();
}
console.log(failures === 0 ? 'languages: the page starts in each language' : `languages: ${failures} failed`);
process.exitCode = failures === 0 ? 0 : 1;
