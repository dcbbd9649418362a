// The page: the desktop's two windows over the WebAssembly module (web/module/). Every
// command goes to the module's session, which computes and draws exactly as the
// desktop does; the page turns events into commands, paints the surface the module
// holds, shows its messages one at a time, and keeps the session in the browser's
// storage as session-file text after every command. Its parts are the modules in page/;
// this one wires the buttons to them and starts the page.
import { $ } from './page/session.mjs';
import { resumeKept } from './page/storage.mjs';
import { paintPanel, paintSurface } from './page/surface.mjs';
import { clear, curveColor, draw, enterPoint, exit, newSession, redo, undo } from './page/panel.mjs';
import { copyImage, exportImage, save } from './page/fileactions.mjs';
import { showHelp } from './page/keys.mjs';
import { paintOverlays } from './page/overlays.mjs';
import './page/details.mjs';

for (const [id, run] of [['draw', draw], ['clear', clear], ['exit', exit], ['curve-color', curveColor],
                         ['undo', undo], ['redo', redo], ['save', save], ['open', () => $('file').click()],
                         ['export', exportImage], ['copy', copyImage], ['enter-point', enterPoint],
                         ['help', showHelp], ['new-session', newSession], ['start-new', newSession]])
    $(id).addEventListener('click', run);
$('back').addEventListener('click', () => {
    $('ended').hidden = true;
    $('desktop').hidden = false;
    $('draw').focus();
});

// Start-up: the kept session of this tab, if any.
resumeKept();
paintSurface();
paintPanel();
paintOverlays();
$('desktop').hidden = false;
document.body.dataset.ready = 'true';
// Both windows are on the screen at the next frame: a mark for bench/web-bench.mjs.
requestAnimationFrame(() => performance.mark('splinepad-painted'));

