// The keys and the Help dialog, which lists them.
import { $ } from './session.mjs';
import { draw, clear, curveColor, exit, undo, redo, enterPoint } from './panel.mjs';
import { save, exportImage, copyImage } from './fileactions.mjs';
import { toggleDetails } from './details.mjs';

// The keys of the desktop where the browser lets a page have them; every command is also
// a button (the browser keeps Ctrl+N, Ctrl+T and Ctrl+W to itself).
const Keys = [
    { key: 'd', ctrl: true, run: draw, label: 'Draw' },
    { key: 'l', ctrl: true, run: clear, label: 'Clear' },
    { key: 'k', ctrl: true, run: curveColor, label: 'Curve Color' },
    { key: 'q', ctrl: true, run: exit, label: 'Exit' },
    { key: 'o', ctrl: true, run: () => $('file').click(), label: 'Open' },
    { key: 's', ctrl: true, run: save, label: 'Save' },
    { key: 'e', ctrl: true, run: exportImage, label: 'Export Image' },
    { key: 'c', ctrl: true, run: copyImage, label: 'Copy Image', unlessSelection: true },
    { key: 'z', ctrl: true, run: undo, label: 'Undo' },
    { key: 'z', ctrl: true, shift: true, run: redo, label: 'Redo' },
    { key: 'y', ctrl: true, run: redo, label: 'Redo' },
    { key: 'p', ctrl: true, run: enterPoint, label: 'Enter Point' },
    { key: 'F1', run: showHelp, label: 'Help' },
    { key: 'F2', run: () => toggleDetails(), label: 'Spline Details (show or hide)' },
];
const keyText = (k) => `${k.ctrl ? 'Ctrl+' : ''}${k.shift ? 'Shift+' : ''}${k.key.length === 1 ? k.key.toUpperCase() : k.key}`;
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
        ...Keys.map((k) => [keyText(k), k.label]),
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
