// The page's texts.mjs fills the catalog's texts as the C++ catalog does: its tr() on
// the module's catalog gives the bytes the module's own messages hold, and it refuses
// what the C++ one refuses.
//
//   node web/tests/texts-test.mjs build-web
import { createRequire } from 'node:module';
import path from 'node:path';
import { catalogTexts } from '../page/texts.mjs';

const buildWeb = path.resolve(process.argv[2] ?? 'build-web');
const createSplinepad = createRequire(import.meta.url)(path.join(buildWeb, 'splinepad-module.js'));
const module = await createSplinepad();
const { tr, trPlural } = catalogTexts(module.catalogJson());

let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) ++failures;
}
function throws(f) {
    try {
        f();
        return false;
    } catch {
        return true;
    }
}

// A session file the module refuses: its message nests four entries with placeholders.
const session = new module.PageSession();
const bytes = new TextEncoder().encode('draw\nwobble 1\n');
module.HEAPU8.set(bytes, session.fileBuffer(bytes.length));
const refused = session.open('a.script', bytes.length);
const expected = tr('SessionCannotOpen', {
    name: 'a.script',
    why: tr('FullStop', { sentence: tr('ScriptLineError', { line: 2, error: tr('ScriptUnknownCommand', { name: '"wobble"' }) }) }),
});
check(refused.text === expected, `an unreadable session file: ${JSON.stringify(refused.text)} as ${JSON.stringify(expected)}`);
session.delete();

check(module.worldCoordinate('1e999').why === tr('CoordinateOutOfRange'), 'a coordinate beyond a double');
check(module.worldCoordinate(module.fieldNumber('-1,25', ',')).value === -1.25
      && module.worldCoordinate(module.fieldNumber('1.234,5', ',')).why === tr('CoordinateNotANumber'),
      'a field takes the decimal comma, and no grouping');
check(tr('ExplorePoint', { i: 0, x: '0.5', y: '-1', col: 250, row: 3 }) === 'Point 0: x = 0.5, y = -1 (column 250, row 3)',
      'a text with five placeholders');

// In every language the page fills the texts as the module does: a refused link's
// message, a refused file's (its script error in that language too), and a plural at
// counts its forms differ for; the browser's tags choose.
const languages = JSON.parse(module.languagesJson());
check(languages[0].code === 'en' && languages.length >= 6 && languages.every((l) => l.name && l.tag),
      `the languages: ${languages.map((l) => l.code).join(', ')}`);
const englishRefusal = module.linkPacked('https://example.org/splinepad.html#s=9.AAAA').error;
for (const { code } of languages) {
    module.setLanguage(code);
    const texts = catalogTexts(module.catalogJson(), module.pluralIndex);
    const message = module.linkPacked('https://example.org/splinepad.html#s=9.AAAA').error;
    check(message === texts.tr('LinkCannotOpen', { why: texts.tr('LinkUnknownVersion', { version: '9' }) })
          && (code === 'en' || message !== englishRefusal), `${code}: a refused link's message, ${JSON.stringify(message)}`);
    const page = new module.PageSession();
    module.HEAPU8.set(bytes, page.fileBuffer(bytes.length));
    const refusal = page.open('a.script', bytes.length).text;
    page.delete();
    check(refusal === texts.tr('SessionCannotOpen', {
        name: 'a.script',
        why: texts.tr('FullStop', { sentence: texts.tr('ScriptLineError', { line: 2, error: texts.tr('ScriptUnknownCommand', { name: '"wobble"' }) }) }),
    }), `${code}: a refused file's message, ${JSON.stringify(refusal)}`);
    const forms = JSON.parse(module.catalogJson()).SurfaceMoreRuns;
    check([0, 1, 2, 5, 21].every((n) => texts.trPlural('SurfaceMoreRuns', n) === forms[module.pluralIndex('SurfaceMoreRuns', n)].replace('{n}', n)),
          `${code}: a plural's forms (${forms.length})`);
}
module.setLanguage('en');
check(module.chooseLanguage('fr-CA,de') === 'fr' && module.chooseLanguage('zh-Hans-CN') === 'zh_CN'
      && module.chooseLanguage('ja,en-US,de') === 'en', 'the browser\'s tags choose the language');
check(JSON.parse(module.catalogJson()).DrawCaption === 'Draw', 'English again');

// Plurals, and what a caller gets wrong, on a catalog of its own: a brace that opens no
// name stays as it is.
const small = catalogTexts(JSON.stringify({ Points: ['one point in {where}', '{n} points in {where}'], Set: '{a} {{b} {1c}' }));
check(small.trPlural('Points', 1, { where: 'x' }) === 'one point in x', 'the form for one');
check(small.trPlural('Points', 0, { where: 'x' }) === '0 points in x' && small.trPlural('Points', 21, { where: 'x' }) === '21 points in x',
      'the form for any other count');
check(small.tr('Set', { a: 'A', b: 'B' }) === 'A {B {1c}', 'braces around no name are text');
check(throws(() => small.tr('Set', { a: 'A' })), 'a placeholder left unfilled is refused');
check(throws(() => small.tr('Set', { a: 'A', b: 'B', c: 'C' })), 'an argument the text does not hold is refused');
check(throws(() => small.tr('Points', { where: 'x' })) && throws(() => small.trPlural('Set', 2)), 'a plural and a text are not mixed up');
check(throws(() => tr('NoSuchEntry')), 'an unknown key is refused');

console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
