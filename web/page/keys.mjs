// The keys and the Help dialog, which lists them.
import { $, module } from './session.mjs';
import { draw, clear, curveColor, exit, undo, redo, enterPoint } from './panel.mjs';
import { save, exportImage, copyImage } from './fileactions.mjs';
import { toggleDetails } from './details.mjs';

// The page's commands that have a key on the desktop, by the name the desktop's key table
// (app/keytable.h) gives them; the others (Save As, F3) have nothing here to run. Every
// command is also a button, for keys the browser keeps to itself (Ctrl+N, Ctrl+T, Ctrl+W).
const Commands = {
    draw: { run: draw, label: 'Draw' },
    clear: { run: clear, label: 'Clear' },
    curveColor: { run: curveColor, label: 'Curve Color' },
    exit: { run: exit, label: 'Exit' },
    open: { run: () => $('file').click(), label: 'Open' },
    save: { run: save, label: 'Save' },
    export: { run: exportImage, label: 'Export Image' },
    copy: { run: copyImage, label: 'Copy Image', unlessSelection: true },
    undo: { run: undo, label: 'Undo' },
    redo: { run: redo, label: 'Redo' },
    enterPoint: { run: enterPoint, label: 'Enter Point' },
    help: { run: showHelp, label: 'Help' },
    details: { run: () => toggleDetails(), label: 'Spline Details (show or hide)' },
};

// A key as the desktop's table spells it ("Ctrl+Shift+Z", "F1"): the key as a keydown
// event names it (a letter in lower case), and its modifiers.
function readKey(text) {
    const parts = text.split('+'), key = parts.pop();
    if (parts.some((m) => m !== 'Ctrl' && m !== 'Shift')) throw new Error(`no such key on the page: ${text}`);
    return { key: key.length === 1 ? key.toLowerCase() : key, ctrl: parts.includes('Ctrl'), shift: parts.includes('Shift'), text };
}
const Keys = JSON.parse(module.keysJson()).filter(([command]) => command in Commands)
    .map(([command, text]) => ({ ...readKey(text), ...Commands[command] }));
document.addEventListener('keydown', (event) => {
    if (document.querySelector('dialog[open]') || $('desktop').hidden) return;
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    const match = Keys.find((k) => k.key === key && !!k.ctrl === (event.ctrlKey || event.metaKey)
        && !!k.shift === event.shiftKey && !event.altKey);
    if (!match || (match.unlessSelection && String(window.getSelection()))) return;
    event.preventDefault();
    match.run();
});

export function showHelp() {
    const rows = [
        ['Any button, pen or finger on the Interpolation window', 'Set a point (a green cross)'],
        ['Draw, Clear, Curve Color, Exit on the Control Panel', 'Run a command'],
        ['Drop a .script file on the page', 'Open a session file'],
        ...Keys.map((k) => [k.text, k.label]),
        ['Tab, Shift+Tab', 'Move between the buttons'],
        ['Drag a point in Explore (Spline Details), or Tab to it and use the arrow keys (Shift: 10 pixels)',
         'Move it and watch the curves; Apply sets the moved points as one step, Reset goes back'],
    ];
    const table = document.createElement('table');
    for (const [how, what] of rows) {
        const tr = table.insertRow();
        tr.insertCell().textContent = how;
        tr.insertCell().textContent = what;
    }
    $('help-text').replaceChildren(table);
    $('help-dialog').showModal();
}
