// splinepad-render under node: node splinepad-render.mjs [SCRIPT] -o OUT.png
// [--overlays LIST] [--slopes A,B] [--report FILE.json] [--formula FILE]; --help,
// --version.
//
// The native program's contract on the WebAssembly module: the same options, parsed by
// the same rules as the native one's parser (Qt's QCommandLineParser, whose help layout
// and error texts are reproduced here), the same messages on stderr, the same exit
// statuses, the same pixels and report bytes. The options, the program's own texts and
// everything about the script come from the module (src/cli, shared with the native
// program); this file only reads and writes files.
//
// --overlays: the comparison curves are the module's shapes, painted over a copy of the
// surface by overlaypainter.mjs, antialiased; they look like the native ones without
// being pixel-equal, and the surface under them is the same.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { encodePng } from './png.mjs';
import { FontFile, paintOverlays } from './overlaypainter.mjs';

const createSplinepad = createRequire(import.meta.url)('./splinepad-module.js');

// What the system's strerror() says for the errors a file can give here (node gives only
// their codes); anything else keeps node's own wording.
const ErrorTexts = {
    ENOENT: 'No such file or directory',
    EACCES: 'Permission denied',
    EPERM: 'Operation not permitted',
    EISDIR: 'Is a directory',
    ENOTDIR: 'Not a directory',
    ELOOP: 'Too many levels of symbolic links',
    ENAMETOOLONG: 'File name too long',
    ENOSPC: 'No space left on device',
    EROFS: 'Read-only file system',
    EPIPE: 'Broken pipe',
    EBADF: 'Bad file descriptor',
    EIO: 'Input/output error',
    EFBIG: 'File too large',
    EDQUOT: 'Disk quota exceeded',
};
const reason = (error) => ErrorTexts[error.code] ?? error.message;

// The options Qt's parser adds of its own, with its help lines.
const ParserOptions = [
    { shortName: 'h', longName: 'help', valueName: '', description: 'Displays help on commandline options.' },
    { shortName: '', longName: 'help-all', valueName: '', description: 'Displays help including Qt specific options.' },
    { shortName: 'v', longName: 'version', valueName: '', description: 'Displays version information.' },
];

// The command line as QCommandLineParser reads it in its default modes: "-abc" is
// compacted one-letter options, a value follows its option as the next argument or after
// "=", "--" makes the rest positional, options may follow positional arguments, the last
// value of an option counts. Returns { set, values, positional, errorText }.
function parseArguments(args, options) {
    const byName = new Map();
    for (const option of options) {
        for (const name of [option.shortName, option.longName])
            if (name) byName.set(name, option);
    }
    const set = new Set(), values = new Map(), positional = [], unknown = [];
    let errorText = '';
    const found = (name) => {
        if (byName.has(name)) {
            set.add(byName.get(name).longName);
            return true;
        }
        unknown.push(name);
        return false;
    };
    let i = 0;
    // The value of a known option, from argument itself after "=" or from the next one.
    const takeValue = (name, argument) => {
        const option = byName.get(name);
        if (!option) return true;
        const assign = argument.indexOf('=');
        if (option.valueName) {
            if (assign === -1) {
                if (++i >= args.length) {
                    errorText = `Missing value after '${argument}'.`;
                    return false;
                }
                values.set(option.longName, args[i]);
            } else {
                values.set(option.longName, argument.slice(assign + 1));
            }
        } else if (assign !== -1) {
            errorText = `Unexpected value after '${argument.slice(0, assign)}'.`;
            return false;
        }
        return true;
    };
    let error = false, forcePositional = false;
    for (; i < args.length; ++i) {
        const argument = args[i];
        if (forcePositional) {
            positional.push(argument);
        } else if (argument.startsWith('--')) {
            if (argument.length > 2) {
                const name = argument.slice(2).split('=')[0];
                if (!found(name) || !takeValue(name, argument)) error = true;
            } else {
                forcePositional = true;
            }
        } else if (argument.startsWith('-') && argument.length > 1) {
            let name = '', valueFound = false;
            for (let pos = 1; pos < argument.length; ++pos) {
                name = argument[pos];
                if (!found(name)) {
                    error = true;
                    continue;
                }
                if (byName.get(name).valueName) {
                    if (pos + 1 < argument.length) {
                        if (argument[pos + 1] === '=') ++pos;
                        values.set(byName.get(name).longName, argument.slice(pos + 1));
                        valueFound = true;
                    }
                    break;
                }
                if (pos + 1 < argument.length && argument[pos + 1] === '=') break;
            }
            if (!valueFound && !takeValue(name, argument)) error = true;
        } else {
            positional.push(argument);
        }
    }
    if (error && !errorText)
        errorText = unknown.length === 1 ? `Unknown option '${unknown[0]}'.` : `Unknown options: ${unknown.join(', ')}.`;
    return { set, values, positional, errorText: error ? errorText : '' };
}

// One entry of the help's option or argument list, laid out as Qt lays it out: names in a
// column of nameWidth, the description wrapped within 79 columns.
function helpEntry(names, nameWidth, description) {
    const max = 79 - (2 + nameWidth + 1);
    let text = '', nameIndex = 0, lineStart = 0, lastBreakable = -1, x = 0;
    const nextNames = () => {
        const section = names.slice(nameIndex, nameIndex + nameWidth);
        nameIndex += section.length;
        return section;
    };
    const len = description.length;
    for (let i = 0; i < len; ++i) {
        ++x;
        const c = description[i];
        if (/\s/.test(c)) lastBreakable = i;
        let breakAt = -1, nextLineStart = -1;
        if (x > max && lastBreakable !== -1) {
            breakAt = lastBreakable;
            nextLineStart = lastBreakable + 1;
        } else if ((x > max - 1 && lastBreakable === -1) || i === len - 1) {
            breakAt = i + 1;
            nextLineStart = breakAt;
        } else if (c === '\n') {
            breakAt = i;
            nextLineStart = i + 1;
        }
        if (breakAt !== -1) {
            text += '  ' + nextNames().padEnd(nameWidth) + ' ' + description.slice(lineStart, breakAt) + '\n';
            x = 0;
            lastBreakable = -1;
            lineStart = nextLineStart;
            if (lineStart < len && /\s/.test(description[lineStart])) ++lineStart;
            i = lineStart;
        }
    }
    while (nameIndex < names.length) text += '  ' + nextNames() + '\n';
    return text;
}

function helpText(usage, options, program) {
    const argument = usage.scriptArgument;
    const names = options.map((option) => {
        const list = [option.shortName, option.longName].filter((n) => n).map((n) => (n.length === 1 ? '-' : '--') + n);
        return list.join(', ') + (option.valueName ? ` <${option.valueName}>` : '');
    });
    const nameWidth = Math.min(50, Math.max(...names.map((n) => n.length)) + 1);
    let text = `Usage: ${program} [options] ${argument.syntax}\n${usage.description}\n\nOptions:\n`;
    options.forEach((option, i) => (text += helpEntry(names[i], nameWidth, option.description)));
    return text + '\nArguments:\n' + helpEntry(argument.name, nameWidth, argument.description);
}

function writeAll(fd, bytes) {
    for (let offset = 0; offset < bytes.length;) {
        try {
            offset += fs.writeSync(fd, bytes, offset, bytes.length - offset);
        } catch (error) {
            if (error.code !== 'EAGAIN') throw error;
        }
    }
}

// The file a path (or the descriptor of "-") names, following links; null when none.
function identify(file, fd) {
    try {
        return file === '-' ? fs.fstatSync(fd) : fs.statSync(file);
    } catch {
        return null;
    }
}

function sameFile(output, script) {
    const a = identify(output, 1), b = identify(script, 0);
    return a !== null && b !== null && b.isFile() && a.dev === b.dev && a.ino === b.ino;
}

// Writes as the native OutputFile does: "-" and existing non-regular files (devices,
// FIFOs) are written through; anything else is replaced by a complete temporary file
// renamed over it. Returns the error line's text, or null.
function writeOutput(file, bytes) {
    const failure = (error) => `cannot write ${file === '-' ? 'standard output' : file}: ${reason(error)}`;
    const existing = identify(file, 1);
    try {
        if (file === '-') {
            writeAll(1, bytes);
        } else if (existing && !existing.isFile()) {
            const fd = fs.openSync(file, fs.constants.O_WRONLY | fs.constants.O_NOCTTY);
            try {
                writeAll(fd, bytes);
            } finally {
                fs.closeSync(fd);
            }
        } else {
            const temporary = path.join(path.dirname(file), `.${path.basename(file)}.${process.pid}.tmp`);
            try {
                fs.writeFileSync(temporary, bytes, { mode: existing ? existing.mode & 0o7777 : 0o666 });
                fs.renameSync(temporary, file);
            } catch (error) {
                fs.rmSync(temporary, { force: true });
                throw error;
            }
        }
    } catch (error) {
        return failure(error);
    }
    return null;
}

function readScript(file) {
    const stat = identify(file, 0);
    if (file !== '-' && stat && stat.isDirectory()) return { error: 'file to open is a directory' };
    try {
        return { bytes: fs.readFileSync(file === '-' ? 0 : file) };
    } catch (error) {
        return { error: reason(error) };
    }
}

export async function run(args, program) {
    const module = await createSplinepad();
    const usage = JSON.parse(module.usageJson());
    const exit = usage.exit;
    const say = (line) => writeAllQuietly(2, Buffer.from(line + '\n'));
    const error = (text) => say(module.errorLine(text));

    const options = [...ParserOptions, ...usage.options];
    const parsed = parseArguments(args, options);
    if (parsed.errorText) {
        error(module.withHelpHint(parsed.errorText));
        return exit.usage;
    }
    if (parsed.set.has('help') || parsed.set.has('help-all')) {
        writeAllQuietly(1, Buffer.from(helpText(usage, options, program)));
        return exit.success;
    }
    if (parsed.set.has('version')) {
        writeAllQuietly(1, Buffer.from(`${usage.programName} ${usage.version}\n`));
        return exit.success;
    }
    if (parsed.positional.length > 1) {
        error(usage.say.onlyOneScript);
        return exit.usage;
    }
    const outPath = parsed.values.get('output') ?? '';
    if (!outPath) {
        error(usage.say.outputRequired);
        return exit.usage;
    }
    const scriptPath = parsed.positional[0] ?? '-';
    const overlays = parsed.values.get('overlays');
    if (parsed.set.has('overlays') && !module.overlaysValid(overlays)) {
        error(usage.say.badOverlays);
        return exit.usage;
    }
    const replay = new module.ScriptRun();
    if (parsed.set.has('slopes') && !replay.setSlopes(parsed.values.get('slopes'))) {
        error(usage.say.badSlopes);
        return exit.usage;
    }
    const reportPath = parsed.values.get('report') ?? '';
    if (parsed.set.has('report') && !reportPath) {
        error(usage.say.reportNeedsName);
        return exit.usage;
    }
    const formulaPath = parsed.values.get('formula') ?? '';
    if (parsed.set.has('formula') && !module.formulaFileValid(formulaPath)) {
        error(usage.say.badFormulaFile);
        return exit.usage;
    }
    for (const file of [outPath, reportPath, formulaPath]) {
        if (file && sameFile(file, scriptPath)) {
            error(module.outputIsScript(file));
            return exit.usage;
        }
    }

    const script = readScript(scriptPath);
    if (script.error !== undefined) {
        error(module.cannotRead(scriptPath, script.error));
        return exit.ioError;
    }
    module.HEAPU8.set(script.bytes, replay.text(script.bytes.length));
    const ran = replay.run(scriptPath === '-' ? '<stdin>' : scriptPath);
    writeAllQuietly(2, Buffer.from(replay.stderrText()));
    if (!ran) return exit.usage;
    // The formula is made before anything is written, so that a run without one writes nothing.
    let formula = null;
    if (formulaPath) {
        formula = replay.formula(formulaPath);
        if (formula.error !== undefined) {
            error(formula.error);
            return exit.ioError;
        }
    }
    if (reportPath) {
        const failed = writeOutput(reportPath, Buffer.from(replay.reportJson()));
        if (failed) {
            error(failed);
            return exit.ioError;
        }
    }
    if (formula) {
        const failed = writeOutput(formulaPath, Buffer.from(formula.text));
        if (failed) {
            error(failed);
            return exit.ioError;
        }
    }
    const rgb = Buffer.from(replay.rgb());
    if (parsed.set.has('overlays')) {
        let font;
        try {
            font = fs.readFileSync(FontFile);
        } catch (failure) {
            error(`cannot read the legend's font ${FontFile}: ${reason(failure)}`);
            return exit.ioError;
        }
        paintOverlays(rgb, replay.width(), replay.height(), replay.overlays(overlays),
                      JSON.parse(module.overlayTableJson()), font);
    }
    const png = encodePng(replay.width(), replay.height(), rgb);
    const failed = writeOutput(outPath, png);
    if (failed) {
        error(failed);
        return exit.ioError;
    }
    return exit.success;
}

// A closed or broken stream loses the text; that changes nothing else.
function writeAllQuietly(fd, bytes) {
    try {
        writeAll(fd, bytes);
    } catch {
        // nothing to tell it to
    }
}

process.exitCode = await run(process.argv.slice(2), process.argv[1]);
