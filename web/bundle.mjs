// Assembles the page: node bundle.mjs SOURCE-DIR BUILD-DIR writes BUILD-DIR/site/ (the
// files for a static host) and BUILD-DIR/splinepad.html (the same page as one file, its
// style, module and scripts inline, which works opened from disk with no network).
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { inlineScript, moduleOrder } from './inlinemodules.mjs';

const [source, build] = process.argv.slice(2);
const site = path.join(build, 'site');
fs.mkdirSync(site, { recursive: true });

// What the bundle contains besides our own code: the axis labels' glyphs, baked from
// DejaVu Sans, and what Emscripten compiles into the module.
const licence = (name) => fs.readFileSync(path.join(source, '..', 'LICENSES', name), 'utf8');
const notice = 'splinepad, the web edition. The axis labels are glyphs of DejaVu Sans, baked into the module; '
    + 'their licence follows, then that of the runtime the module is compiled with.\n\n'
    + licence('DejaVu-Fonts.txt') + '\n' + licence('Emscripten-runtime.txt');

const read = (dir, name) => fs.readFileSync(path.join(dir, name), 'utf8');
const files = {
    'index.html': read(source, 'index.html'),
    'page.css': read(source, 'page.css'),
    'splinepad-module.js': read(build, 'splinepad-module.js'),
};

// The title in the file itself, in English from the built module's catalog, so that the
// document has one before any script runs; module.mjs fills it again with the rest.
const title = /(<title data-text="(\w+)">)<\/title>/;
const titleKey = title.exec(files['index.html'])?.[2];
if (titleKey !== undefined) {
    const createSplinepad = createRequire(import.meta.url)(path.resolve(build, 'splinepad-module.js'));
    const text = JSON.parse((await createSplinepad()).catalogJson())[titleKey];
    if (typeof text !== 'string') throw new Error(`index.html's title: the catalog has no text ${titleKey}`);
    const escaped = text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
    files['index.html'] = files['index.html'].replace(title, (_, open) => `${open}${escaped}</title>`);
}
// The page's modules, page.mjs and those it imports, in the order they run.
const modules = moduleOrder(path.join(source, 'page.mjs'));
for (const m of modules) files[path.relative(source, m.file)] = read(source, path.relative(source, m.file));
for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
    fs.writeFileSync(path.join(site, name), text);
}
fs.writeFileSync(path.join(site, 'LICENSES.txt'), notice);

// Each element that loads a file, in its place the file's text; inline text must not end
// its own element early, and an element loading anything else would go to the network.
const inlined = [
    ['<link rel="stylesheet" href="page.css">', 'style', files['page.css'], '<style>'],
    ['<script src="splinepad-module.js"></script>', 'script', files['splinepad-module.js'], '<script>'],
    ['<script type="module" src="page.mjs"></script>', 'script', inlineScript(modules, source), '<script type="module">'],
];
let html = files['index.html'];
for (const element of html.match(/<(script|link)\b[^>]*>(<\/script>)?/gi) ?? []) {
    if (/\b(src|href)=/i.test(element) && !inlined.some(([e]) => e === element)) throw new Error(`cannot inline ${element}`);
}
for (const [element, tag, text, open] of inlined) {
    if (!html.includes(element)) throw new Error(`cannot inline: index.html has no ${element}`);
    if (text.toLowerCase().includes(`</${tag}`)) throw new Error(`cannot inline: the text for ${element} contains </${tag}`);
    html = html.replace(element, () => `${open}\n${text}</${tag}>`);
}
const comment = notice.replaceAll('--', '- -');
html = html.replace('<html lang="en">', () => `<html lang="en">\n<!--\n${comment}-->`);
fs.writeFileSync(path.join(build, 'splinepad.html'), html);
