// The page's ES modules as one script, for the one-file page (bundle.mjs): a module
// script loads no other module from file://, so its modules go inline.
//
// The script is each module's code in the order the browser evaluates them (depth first
// from the entry: a module after the modules it imports, in the order of its imports; a
// module already on the way, in a cycle, is not visited again), with its import
// declarations and the export keywords taken out. That is the same program as long as
// every module's top-level names are its own and an import names a binding as its
// module exports it; whatever else the parser finds is refused with the file's name.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

// Debian's node-acorn: through NODE_PATH if set, else where the package puts it.
const require = createRequire(import.meta.url);
const acorn = (() => {
    try {
        return require('acorn');
    } catch {
        return require('/usr/share/nodejs/acorn');
    }
})();

function refuse(file, node, why) {
    const where = node ? `:${node.loc.start.line}` : '';
    throw new Error(`cannot inline ${file}${where}: ${why}`);
}

// The names a declaration binds: identifiers, or patterns that take values apart.
function boundNames(pattern) {
    switch (pattern.type) {
    case 'Identifier': return [pattern.name];
    case 'ObjectPattern': return pattern.properties.flatMap((p) => boundNames(p.type === 'RestElement' ? p.argument : p.value));
    case 'ArrayPattern': return pattern.elements.filter((e) => e !== null).flatMap(boundNames);
    case 'RestElement': return boundNames(pattern.argument);
    case 'AssignmentPattern': return boundNames(pattern.left);
    default: throw new Error(`unexpected pattern ${pattern.type}`);
    }
}

function declaredNames(declaration) {
    if (declaration.type === 'VariableDeclaration') return declaration.declarations.flatMap((d) => boundNames(d.id));
    return [declaration.id.name]; // a function or a class
}

// One module read: its code with imports and exports taken out, what it imports (the
// files, in order, and the names from each), what it exports and declares.
function readModule(file) {
    const text = fs.readFileSync(file, 'utf8');
    let ast;
    try {
        ast = acorn.parse(text, { ecmaVersion: 'latest', sourceType: 'module', locations: true });
    } catch (error) {
        refuse(file, null, error.message);
    }
    if (/\bimport\s*\.\s*meta\b|\bimport\s*\(/.test(text)) refuse(file, null, 'import.meta or import() has no meaning inline');
    const cuts = [], imports = [], exports = new Set(), declared = [];
    for (const node of ast.body) {
        switch (node.type) {
        case 'ImportDeclaration': {
            const source = node.source.value;
            if (!/^\.\.?\//.test(source)) refuse(file, node, `'${source}' is not a file beside the page`);
            const names = node.specifiers.map((s) => {
                if (s.type !== 'ImportSpecifier') refuse(file, node, `a default or namespace import from '${source}'`);
                if (s.imported.name !== s.local.name) refuse(file, node, `${s.imported.name} renamed to ${s.local.name}`);
                return s.local.name;
            });
            imports.push({ file: path.resolve(path.dirname(file), source), names, node });
            cuts.push([node.start, node.end]);
            break;
        }
        case 'ExportNamedDeclaration':
            if (node.source) refuse(file, node, 'an export from another module');
            if (node.declaration) {
                for (const name of declaredNames(node.declaration)) exports.add(name);
                declared.push(...declaredNames(node.declaration));
                cuts.push([node.start, node.declaration.start]);
            } else {
                for (const s of node.specifiers) {
                    if (s.local.name !== s.exported.name) refuse(file, node, `${s.local.name} exported as ${s.exported.name}`);
                    exports.add(s.local.name);
                }
                cuts.push([node.start, node.end]);
            }
            break;
        case 'ExportDefaultDeclaration':
        case 'ExportAllDeclaration':
            refuse(file, node, 'a default export or export *');
            break;
        case 'VariableDeclaration':
        case 'FunctionDeclaration':
        case 'ClassDeclaration':
            declared.push(...declaredNames(node));
            break;
        default:
            break;
        }
    }
    let code = '', at = 0;
    for (const [start, end] of cuts) {
        code += text.slice(at, start);
        at = end;
    }
    code += text.slice(at);
    return { file, code, imports, exports, declared };
}

// The modules reachable from the entry, in the order the browser evaluates them.
export function moduleOrder(entry) {
    const modules = new Map(), order = [];
    const visit = (file) => {
        if (modules.has(file)) return;
        if (!fs.existsSync(file)) throw new Error(`cannot inline ${file}: no such file`);
        const module = readModule(file);
        modules.set(file, module);
        for (const i of module.imports) visit(i.file);
        order.push(module);
    };
    visit(path.resolve(entry));
    for (const module of order) {
        for (const i of module.imports) {
            const missing = i.names.find((name) => !modules.get(i.file).exports.has(name));
            if (missing) refuse(module.file, i.node, `${path.basename(i.file)} exports no ${missing}`);
        }
    }
    const owner = new Map();
    for (const module of order) {
        for (const name of module.declared) {
            if (owner.has(name)) throw new Error(`cannot inline ${module.file}: ${name} is declared in ${owner.get(name)} too`);
            owner.set(name, module.file);
        }
    }
    return order;
}

// The one script of the modules (from moduleOrder), each after a line naming its file
// relative to dir.
export function inlineScript(modules, dir) {
    return modules.map((m) => `// ${path.relative(dir, m.file)}\n${m.code}`).join('\n');
}

// The files a module imports from beside it (import and export ... from declarations
// whose source is a path), resolved; packages (node:fs) are not files of the tree.
export function importedFiles(file) {
    const ast = acorn.parse(fs.readFileSync(file, 'utf8'), { ecmaVersion: 'latest', sourceType: 'module' });
    return ast.body.filter((node) => node.source && /^\.\.?\//.test(node.source.value))
        .map((node) => path.resolve(path.dirname(file), node.source.value));
}
