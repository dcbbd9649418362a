// The file commands: Save, Open (the file input or a file dropped on the page), Export
// Image and Copy Image.
import { $, module, tr } from './module.mjs';
import { command, state } from './controller.mjs';
import { canvas } from './surface.mjs';
import { say } from './messages.mjs';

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
const surfacePng = () => new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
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
