// The page's dialogs: the module's messages, one at a time in the order given, and the
// questions (OK or Cancel) that the commands ask. Every dialog opens through modal(), so
// the page knows when one is open (the keys wait for it to close).
import { $, form } from './module.mjs';

let openDialogs = 0;
export const dialogOpen = () => openDialogs > 0;

// Shows dialog modally; resolves with its return value when it closes. The focus goes
// back where it was (the button or the surface that asked), unless something else took it
// meanwhile or that control has gone.
export function modal(dialog) {
    const before = document.activeElement;
    return new Promise((resolve) => {
        ++openDialogs;
        dialog.addEventListener('close', () => {
            --openDialogs;
            const now = document.activeElement;
            if (before instanceof HTMLElement && before.isConnected && (now === document.body || now === null || dialog.contains(now)))
                before.focus({ preventScroll: true });
            resolve(dialog.returnValue);
        }, { once: true });
        dialog.showModal();
    });
}

let messages = Promise.resolve();
export function say(message) {
    messages = messages.then(() => {
        const dialog = $('message');
        dialog.dataset.kind = message.kind;
        $('message-title').textContent = form.messageTitle;
        $('message-text').textContent = message.text;
        return modal(dialog);
    });
    return messages;
}

export function ask(dialog) {
    dialog.returnValue = '';
    return modal(dialog).then((value) => value === 'ok');
}
