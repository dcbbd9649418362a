// The session in the browser's storage, kept after every command. Each tab has its own
// slot (its number kept in sessionStorage, which a reload keeps and another tab does not
// share); the slot in localStorage holds the session's text.
import { session } from './session.mjs';
import { say } from './messages.mjs';

const SlotKey = 'splinepad-slot';
const slotName = (slot) => `splinepad-session-${slot}`;
function tabSlot() {
    let slot = sessionStorage.getItem(SlotKey);
    if (slot === null) {
        slot = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 8)}`;
        sessionStorage.setItem(SlotKey, slot);
    }
    return slot;
}
const slot = tabSlot();
let storageFullSaid = false;

export function keep() {
    try {
        localStorage.setItem(slotName(slot), session.sessionText());
    } catch {
        if (!storageFullSaid) {
            storageFullSaid = true;
            say({ kind: 'information', text: "The browser's storage is full, so this session is no longer kept "
                + 'after each step. It goes on working; use Save to keep it in a file.' });
        }
    }
}

// The session kept in this tab's slot, or null.
export const keptSession = () => localStorage.getItem(slotName(slot));
