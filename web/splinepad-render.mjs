// splinepad-render under node: node splinepad-render.mjs [SCRIPT] -o OUT.png
// [--overlays LIST] [--slopes A,B] [--report FILE.json] [--formula FILE]; --help,
// --version.
//
// The native program's run on the WebAssembly module: the module's runRenderer (src/cli,
// shared with the native program) parses the command line, prints the help, checks,
// replays, and says every word; this file is its host, with what node must do itself:
// the standard streams, the files (written as the native OutputFile writes them) and
// the PNG.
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
// renamed over it. Returns null, or why it failed.
function writeOutput(file, bytes) {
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
        return reason(error);
    }
    return null;
}

// The script's bytes, or why they cannot be read (a directory in the native one's words).
function readScript(file) {
    const stat = identify(file, 0);
    if (file !== '-' && stat && stat.isDirectory()) return 'file to open is a directory';
    try {
        return fs.readFileSync(file === '-' ? 0 : file);
    } catch (error) {
        return reason(error);
    }
}

export async function run(args, program) {
    const module = await createSplinepad();
    return module.runRenderer([program, ...args], {
        print: (text) => writeAllQuietly(1, Buffer.from(text)),
        say: (line) => writeAllQuietly(2, Buffer.from(line + '\n')),
        sameFile,
        read: readScript,
        write: writeOutput,
        image: (surface, width, height, overlays) => {
            const rgb = Buffer.from(surface);
            if (overlays) {
                let font;
                try {
                    font = fs.readFileSync(FontFile);
                } catch (failure) {
                    return { font: FontFile, reason: reason(failure) };
                }
                paintOverlays(rgb, width, height, overlays, JSON.parse(module.overlayTableJson()),
                              JSON.parse(module.legendStyleJson()), font);
            }
            return encodePng(width, height, rgb);
        },
    });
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
