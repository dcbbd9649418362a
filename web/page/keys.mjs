// The keys, the tool buttons' labels and the Help dialog, which lists the keys.
import { $, form, module } from './module.mjs';
import { modal } from './messages.mjs';

// The page's commands of the desktop's command table (commandsJson), with their names,
// labels and keys; the others (Save As, F3) have nothing here to run. Every command is
// also a button, for keys the browser keeps to itself (Ctrl+N, Ctrl+T, Ctrl+W). Copy
// Image's key copies the selection instead while there is one.
const TableCommands = JSON.parse(module.commandsJson());
const UnlessSelection = new Set(['copy']);

// A command's label as its button shows it ("Open…" when it asks for more), or
// undefined for a command of the page's own (New session).
export function commandLabel(name) {
    const c = TableCommands.find((command) => command.name === name);
    return c && (c.asks ? `${c.label}\u2026` : c.label);
}

// A key as the desktop's table spells it ("Ctrl+Shift+Z", "F1"): the key as a keydown
// event names it (a letter in lower case), and its modifiers.
function readKey(text) {
    const parts = text.split('+'), key = parts.pop();
    if (parts.some((m) => m !== 'Ctrl' && m !== 'Shift')) throw new Error(`no such key on the page: ${text}`);
    return { key: key.length === 1 ? key.toLowerCase() : key, ctrl: parts.includes('Ctrl'), shift: parts.includes('Shift'), text };
}
const Keys = TableCommands.flatMap(({ name, keys }) => keys.map((text) => ({ ...readKey(text), command: name })));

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
    const table = document.createElement('table');
    for (const [how, what] of JSON.parse(module.helpJson())) {
        const tr = table.insertRow();
        tr.insertCell().textContent = how;
        tr.insertCell().textContent = what;
    }
    $('help-text').replaceChildren(table);
    modal($('help-dialog'));
}
