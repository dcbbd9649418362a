// The session in the browser's storage, kept after every command. Each tab has its own
// slot (its number kept in sessionStorage, which a reload keeps and another tab does not
// share); the slot in localStorage holds the session's text, and beside it the commands
// that Redo gives back, if any, as a script too, and the rest of the history, if any: the
// logs an Open or Apply replaced and those whose Open was undone (keptLogs, as JSON).
import { state } from './controller.mjs';
import { say } from './messages.mjs';
import { tr } from './module.mjs';

const SlotKey = 'splinepad-slot';
const slotName = (slot) => `splinepad-session-${slot}`;
const redoSlotName = (slot) => `splinepad-redo-${slot}`;
const keptSlotName = (slot) => `splinepad-kept-${slot}`;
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

// After every command; not at start-up, which only reads what is kept.
export function renderStorage(change) {
    if (change.session && !change.start) keep();
}

function keep() {
    try {
        localStorage.setItem(slotName(slot), state.session.sessionText());
        const redo = state.session.redoText();
        if (redo) localStorage.setItem(redoSlotName(slot), redo);
        else localStorage.removeItem(redoSlotName(slot));
        const kept = state.session.keptLogs();
        if (kept !== null) localStorage.setItem(keptSlotName(slot), JSON.stringify(kept));
        else localStorage.removeItem(keptSlotName(slot));
    } catch {
        if (!storageFullSaid) {
            storageFullSaid = true;
            say({ kind: 'information', text: tr('PageStorageFull') });
        }
    }
}

// The session kept in this tab's slot, if any, with what Redo gave back and the logs an
// Open or Apply replaced, resumed in session.
export function resumeKept(session) {
    const kept = localStorage.getItem(slotName(slot));
    if (kept === null) return;
    let logs = null;
    try {
        logs = JSON.parse(localStorage.getItem(keptSlotName(slot)) ?? 'null');
    } catch {} // kept by something else: the session without them
    session.resume(kept, localStorage.getItem(redoSlotName(slot)) ?? '', logs);
}
