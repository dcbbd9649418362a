// The one-file page's inlining (web/inlinemodules.mjs, web/bundle.mjs) on small module
// trees: the inline script runs its modules in the order the browser runs them (a
// cycle included), whatever cannot be inlined stops the bundle with its reason, and the
// title is written in from the module's catalog.
// Then web/'s own modules: no module imports itself through others (a cycle makes the
// order modules run in, and so which names are set yet, depend on where one starts).
//
//   node web/tests/bundle-test.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { importedFiles, inlineScript, moduleOrder } from '../inlinemodules.mjs';

const web = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) ++failures;
}

// A directory holding the files { name: text }, removed at the end.
const trees = [];
function tree(files) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'splinepad-bundle-'));
    trees.push(dir);
    for (const [name, text] of Object.entries(files)) {
        fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
        fs.writeFileSync(path.join(dir, name), text);
    }
    return dir;
}

// Each module logs as it runs. main asks for b first, b for a, and a for b, which is on
// the way already: so a runs first, then b, c and main.
const order = tree({
    'main.mjs': "import { b } from './b.mjs';\nimport { c } from './sub/c.mjs';\nglobalThis.ran.push(`main ${b} ${c}`);\n",
    'a.mjs': "import { b, late } from './b.mjs';\nexport const a = 'A';\nglobalThis.ran.push('a');\nexport function callLate() { return late(); }\n",
    'b.mjs': "import { a, callLate } from './a.mjs';\nexport const b = 'B';\nexport let [first, { second }] = [1, { second: 2 }];\n"
        + "globalThis.ran.push(`b ${a} ${first + second}`);\nexport function late() { return b; }\n",
    'sub/c.mjs': "import { a } from '../a.mjs';\nconst c = `C${a}`;\nglobalThis.ran.push('c');\nexport { c };\n",
});
globalThis.ran = [];
await import(pathToFileURL(path.join(order, 'main.mjs')).href);
const asModules = globalThis.ran;
globalThis.ran = [];
fs.writeFileSync(path.join(order, 'inline.mjs'), inlineScript(moduleOrder(path.join(order, 'main.mjs')), order));
await import(pathToFileURL(path.join(order, 'inline.mjs')).href);
check(asModules.join() === 'a,b A 3,c,main B CA' && globalThis.ran.join() === asModules.join(),
      `the inline script runs the modules as the browser does (${globalThis.ran.join(' | ')})`);

// What the inliner refuses: main.mjs imports from the other files of the row.
const refused = [
    ['a renamed import', { 'main.mjs': "import { a as x } from './a.mjs';", 'a.mjs': 'export const a = 1;' }, /a renamed to x/],
    ['a default import', { 'main.mjs': "import a from './a.mjs';", 'a.mjs': 'export default 1;' }, /default or namespace import/],
    ['a namespace import', { 'main.mjs': "import * as a from './a.mjs';", 'a.mjs': 'export const a = 1;' }, /default or namespace import/],
    ['a default export', { 'main.mjs': "import './a.mjs';", 'a.mjs': 'export default 1;' }, /a\.mjs:1: a default export/],
    ['an export from another module', { 'main.mjs': "import { a } from './a.mjs';", 'a.mjs': "export { a } from './b.mjs';", 'b.mjs': 'export const a = 1;' }, /export from another module/],
    ['a renamed export', { 'main.mjs': "import { b } from './a.mjs';", 'a.mjs': 'const a = 1;\nexport { a as b };' }, /a exported as b/],
    ['a name not exported', { 'main.mjs': "import { b } from './a.mjs';", 'a.mjs': 'export const a = 1;\nconst b = 2;' }, /main\.mjs:1: a\.mjs exports no b/],
    ['a name declared twice', { 'main.mjs': "import './a.mjs';\nfunction size() {}", 'a.mjs': 'const [x, { size }] = [1, {}];' }, /size is declared in .*a\.mjs too/],
    ['a package, not a file', { 'main.mjs': "import { a } from 'a';" }, /'a' is not a file beside the page/],
    ['a file that is not there', { 'main.mjs': "import { a } from './gone.mjs';" }, /gone\.mjs: no such file/],
    ['import.meta', { 'main.mjs': 'console.log(import.meta.url);' }, /import\.meta or import\(\)/],
    ['a syntax error', { 'main.mjs': 'const = 1;' }, /main\.mjs: Unexpected token/],
];
for (const [what, files, why] of refused) {
    const dir = tree(files);
    let message = 'nothing refused';
    try {
        moduleOrder(path.join(dir, 'main.mjs'));
    } catch (error) {
        message = error.message;
    }
    check(why.test(message), `refused: ${what} (${message})`);
}

// The bundle itself on a page whose files it cannot all inline: it stops, non-zero, saying why.
const page = {
    'web/index.html': '<html lang="en"><head><link rel="stylesheet" href="page.css">\n<script src="splinepad-module.js"></script>\n'
        + '<script type="module" src="page.mjs"></script></head></html>\n',
    'web/page.css': 'body {}\n',
    'web/page.mjs': "import { x } from './page/x.mjs';\nconsole.log(x);\n",
    'web/page/x.mjs': 'export const x = 1;\n',
    'LICENSES/DejaVu-Fonts.txt': 'licence\n',
    'LICENSES/Emscripten-runtime.txt': 'runtime licence\n',
    'build/splinepad-module.js': 'var createSplinepad;\n',
};
const bundles = [
    ['the page as it should be', {}, null],
    ['another script', { 'web/index.html': page['web/index.html'].replace('</head>', '<script src="more.js"></script></head>') },
     /cannot inline <script src="more.js"><\/script>/],
    ['a module ending its script early', { 'web/page/x.mjs': "export const x = '</script>';\n" }, /page\.mjs"><\/script> contains <\/script/],
    ['a module it refuses', { 'web/page/x.mjs': 'export default 1;\n' }, /x\.mjs:1: a default export/],
];
for (const [what, changes, why] of bundles) {
    const dir = tree({ ...page, ...changes });
    const run = spawnSync(process.execPath, [path.join(web, 'bundle.mjs'), path.join(dir, 'web'), path.join(dir, 'build')], { encoding: 'utf8' });
    if (why === null) {
        const html = fs.readFileSync(path.join(dir, 'build', 'splinepad.html'), 'utf8');
        check(run.status === 0 && !/\b(src|href)=/.test(html) && html.includes('const x = 1;')
              && fs.existsSync(path.join(dir, 'build', 'site', 'page', 'x.mjs')),
              `bundled: ${what}, one file and the site's modules`);
    } else {
        check(run.status !== 0 && why.test(run.stderr), `refused by the bundle: ${what} (${run.stderr.split('\n').find((l) => l.startsWith('Error:')) ?? run.stderr})`);
    }
}

// The title is written into both files from the module's catalog, escaped, so that the
// page has it before any script runs; a title the catalog has no text for stops the bundle.
const titled = {
    ...page,
    'web/index.html': page['web/index.html'].replace('<head>', '<head><title data-text="PageTitle"></title>'),
    'build/splinepad-module.js': "module.exports = async () => ({ catalogJson: () => '{\"PageTitle\":\"a <b> & c\"}' });\n",
};
for (const [what, changes, title] of [
    ['a title from the catalog', {}, '<title data-text="PageTitle">a &lt;b> &amp; c</title>'],
    ['a title the catalog lacks', { 'web/index.html': titled['web/index.html'].replace('PageTitle', 'NoSuchTitle') }, null],
]) {
    const dir = tree({ ...titled, ...changes });
    const run = spawnSync(process.execPath, [path.join(web, 'bundle.mjs'), path.join(dir, 'web'), path.join(dir, 'build')], { encoding: 'utf8' });
    if (title !== null) {
        const files = ['splinepad.html', 'site/index.html'].map((f) => fs.readFileSync(path.join(dir, 'build', f), 'utf8'));
        check(run.status === 0 && files.every((html) => html.includes(title)), `bundled: ${what}, in the one file and the site's page`);
    } else {
        check(run.status !== 0 && /the catalog has no text NoSuchTitle/.test(run.stderr), `refused by the bundle: ${what}`);
    }
}

// A cycle among the modules of dir (every .mjs under it, tests and all, npm's packages
// aside), as the files round it relative to dir, the first again at the end; null when
// there is none.
function importCycle(dir) {
    const files = fs.readdirSync(dir, { recursive: true })
        .filter((f) => f.endsWith('.mjs') && !f.split(path.sep).includes('node_modules')).map((f) => path.join(dir, f)).sort();
    const state = new Map(); // file -> 'open' while on the path, 'done' after
    const trail = [];
    const visit = (file) => {
        if (state.get(file) === 'done') return null;
        if (state.get(file) === 'open') return [...trail.slice(trail.indexOf(file)), file];
        state.set(file, 'open');
        trail.push(file);
        for (const next of fs.existsSync(file) ? importedFiles(file) : []) {
            const cycle = visit(next);
            if (cycle) return cycle;
        }
        trail.pop();
        state.set(file, 'done');
        return null;
    };
    for (const file of files) {
        const cycle = visit(file);
        if (cycle) return cycle.map((f) => path.relative(dir, f));
    }
    return null;
}
const ordered = importCycle(order);
check(ordered?.join(' -> ') === 'a.mjs -> b.mjs -> a.mjs', `the import graph's check finds a cycle: ${ordered?.join(' -> ')}`);
const cycle = importCycle(web);
check(cycle === null, `web/'s modules import one another in no cycle${cycle ? `: ${cycle.join(' -> ')}` : ''}`);

for (const dir of trees) fs.rmSync(dir, { recursive: true });
process.exit(failures === 0 ? 0 : 1);
