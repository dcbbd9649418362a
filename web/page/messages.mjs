// The page's dialogs: the module's messages, one at a time in the order given, and the
// questions (OK or Cancel) that the commands ask.
import { $, form } from './session.mjs';

let messages = Promise.resolve();
export function say(message) {
    messages = messages.then(() => new Promise((resolve) => {
        const dialog = $('message');
        dialog.dataset.kind = message.kind;
        $('message-title').textContent = form.messageTitle;
        $('message-text').textContent = message.text;
        dialog.addEventListener('close', () => resolve(), { once: true });
        dialog.showModal();
    }));
    return messages;
}

export function ask(dialog) {
    return new Promise((resolve) => {
        dialog.returnValue = '';
        dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok'), { once: true });
        dialog.showModal();
    });
}
