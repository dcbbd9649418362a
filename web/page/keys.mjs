// The keys and the Help dialog, which lists them.
import { $, form, module } from './module.mjs';
import { modal } from './messages.mjs';

// The page's commands that have a key on the desktop, by the name the desktop's key table
// (keysJson) gives them, as Help names them; the others (Save As, F3) have nothing here
// to run. Every command is also a button, for keys the browser keeps to itself (Ctrl+N,
// Ctrl+T, Ctrl+W). Copy Image's key copies the selection instead while there is one.
const KeyedCommands = {
    draw: 'Draw',
    clear: 'Clear',
    curveColor: 'Curve Color',
    exit: 'Exit',
    open: 'Open',
    save: 'Save',
    export: 'Export Image',
    copy: 'Copy Image',
    undo: 'Undo',
    redo: 'Redo',
    enterPoint: 'Enter Point',
    help: 'Help',
    details: 'Spline Details (show or hide)',
};
const UnlessSelection = new Set(['copy']);

// A key as the desktop's table spells it ("Ctrl+Shift+Z", "F1"): the key as a keydown
// event names it (a letter in lower case), and its modifiers.
function readKey(text) {
    const parts = text.split('+'), key = parts.pop();
    if (parts.some((m) => m !== 'Ctrl' && m !== 'Shift')) throw new Error(`no such key on the page: ${text}`);
    return { key: key.length === 1 ? key.toLowerCase() : key, ctrl: parts.includes('Ctrl'), shift: parts.includes('Shift'), text };
}
const Keys = JSON.parse(module.keysJson()).filter(([command]) => command in KeyedCommands)
    .map(([command, text]) => ({ ...readKey(text), command }));

// The command a keydown runs, by its name in the key table; null for none.
export function keyCommand(event) {
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    const match = Keys.find((k) => k.key === key && !!k.ctrl === (event.ctrlKey || event.metaKey)
        && !!k.shift === event.shiftKey && !event.altKey);
    if (!match || (UnlessSelection.has(match.command) && String(window.getSelection()))) return null;
    return match.command;
}

$('help-title').textContent = form.helpTitle;
export function showHelp() {
    const rows = [
        ['Any button, pen or finger on the Interpolation window', 'Set a point (a green cross)'],
        ['Draw, Clear, Curve Color, Exit on the Control Panel', 'Run a command'],
        ['Drop a .script file on the page', 'Open a session file'],
        ...Keys.map((k) => [k.text, KeyedCommands[k.command]]),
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
    modal($('help-dialog'));
}
