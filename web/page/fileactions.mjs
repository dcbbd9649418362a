// The file commands: Save, Open (the file input or a file dropped on the page), Export
// Image, Copy Image, Copy Link and the opening of a link the page is given.
import { $, module, tr } from './module.mjs';
import { command, state } from './controller.mjs';
import { surfaceImage } from './surface.mjs';
import { say } from './messages.mjs';
import { askLongLink } from './dialogs.mjs';
import { makeLink, openUnpacked, unpackLink } from './link.mjs';

export function save() {
    download(new Blob([state.session.sessionText()], { type: 'text/plain' }), 'session.script');
}
function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
// The file's bytes as they are (the desktop reads bytes, not text); one too large for a
// session file is refused unread.
async function openFile(file) {
    const tooLarge = file.size > module.maxSessionFileBytes();
    const bytes = tooLarge ? new Uint8Array(0) : new Uint8Array(await file.arrayBuffer());
    command((session) => {
        module.HEAPU8.set(bytes, session.fileBuffer(bytes.length));
        return session.open(file.name, file.size);
    }, { endsLesson: true });
}
export const chooseFile = () => $('file').click();
const surfacePng = () => new Promise((resolve) => surfaceImage.toBlob(resolve, 'image/png'));
export async function exportImage() {
    download(await surfacePng(), 'splinepad.png');
}
export async function copyImage() {
    try {
        await navigator.clipboard.write([new ClipboardItem({ 'image/png': surfacePng() })]);
    } catch (error) {
        say({ kind: 'error', text: tr('PageImageNotCopied', { reason: error.message }) });
    }
}
// The session as a link to this page, on the clipboard; past the length mail programs
// keep, or too long to open, Save is offered instead.
export async function copyLink() {
    const link = await makeLink(module, location.href, state.session.sessionText());
    const tooLong = link.length - link.indexOf('#') - 1 > module.maxLinkFragmentBytes();
    if (tooLong || link.length > module.linkWarnLength()) {
        const answer = await askLongLink(link.length, tooLong);
        if (answer === 'save') save();
        if (answer !== 'copy') return;
    }
    try {
        await navigator.clipboard.writeText(link);
    } catch (error) {
        say({ kind: 'error', text: tr('PageLinkNotCopied', { reason: error.message }) });
    }
}
// The session link in the page's address, if any, opened as an Open (or what is wrong
// with it said); the address then loses it, so that a reload does not open it again.
export async function openAddressLink() {
    if (!module.isLink(location.hash)) return;
    const link = location.href;
    history.replaceState(history.state, '', link.slice(0, link.indexOf('#')));
    const unpacked = await unpackLink(module, link);
    command((session) => openUnpacked(module, session, unpacked), { endsLesson: true });
}
$('file').addEventListener('change', () => {
    const [file] = $('file').files;
    $('file').value = '';
    if (file) openFile(file);
});
document.addEventListener('dragover', (event) => event.preventDefault());
document.addEventListener('drop', (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer.files;
    if (file) openFile(file);
});
