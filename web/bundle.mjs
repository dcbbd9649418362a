// Assembles the page: node bundle.mjs SOURCE-DIR BUILD-DIR writes BUILD-DIR/site/ (the
// files for a static host) and BUILD-DIR/splinepad.html (the same page as one file, its
// style, module and script inline, which works opened from disk with no network).
import fs from 'node:fs';
import path from 'node:path';

const [source, build] = process.argv.slice(2);
const site = path.join(build, 'site');
fs.mkdirSync(site, { recursive: true });

// What the bundle contains besides our own code: the axis labels' glyphs, baked from
// DejaVu Sans.
const licence = fs.readFileSync(path.join(source, '..', 'LICENSES', 'DejaVu-Fonts.txt'), 'utf8');
const notice = 'splinepad, the web edition. The axis labels are glyphs of DejaVu Sans, baked into the module; '
    + 'their licence follows.\n\n' + licence;

const read = (dir, name) => fs.readFileSync(path.join(dir, name), 'utf8');
const files = {
    'index.html': read(source, 'index.html'),
    'page.css': read(source, 'page.css'),
    'page.mjs': read(source, 'page.mjs'),
    'splinepad-module.js': read(build, 'splinepad-module.js'),
};
for (const [name, text] of Object.entries(files))
    fs.writeFileSync(path.join(site, name), text);
fs.writeFileSync(path.join(site, 'LICENSES.txt'), notice);

// Inline text must not end its own element early.
const inline = (text, tag) => {
    if (text.toLowerCase().includes(`</${tag}`)) throw new Error(`cannot inline: the text contains </${tag}`);
    return text;
};
const html = files['index.html']
    .replace('<link rel="stylesheet" href="page.css">', () => `<style>\n${inline(files['page.css'], 'style')}</style>`)
    .replace('<script src="splinepad-module.js"></script>',
             () => `<script>\n${inline(files['splinepad-module.js'], 'script')}</script>`)
    .replace('<script type="module" src="page.mjs"></script>',
             () => `<script type="module">\n${inline(files['page.mjs'], 'script')}</script>`)
    .replace('<html lang="en">', () => `<html lang="en">\n<!--\n${inline(notice.replaceAll('--', '- -'), '!--')}-->`);
fs.writeFileSync(path.join(build, 'splinepad.html'), html);
