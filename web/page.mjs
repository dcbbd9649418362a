// The page: the desktop's two windows over the WebAssembly module (web/module/). Every
// command goes to the module's session, which computes and draws exactly as the
// desktop does; the page turns events into commands, paints the surface the module
// holds, shows its messages one at a time, and keeps the session in the browser's
// storage as session-file text after every command. Its parts are the modules in page/:
// the controller (controller.mjs), which holds the page's state and renders the views
// after each change; the views, which render it and turn their events into the
// controller's calls; and the commands by name (commands.mjs), which the buttons and the
// keys run. This one wires them and starts the page, and opens the session link it was
// given, if any.
import { $ } from './page/module.mjs';
import { start, state } from './page/controller.mjs';
import { run } from './page/commands.mjs';
import { commandLabel, keyCommand } from './page/keys.mjs';
import { dialogOpen } from './page/messages.mjs';
import { renderSurface } from './page/surface.mjs';
import { renderPanel } from './page/panel.mjs';
import { renderOverlays } from './page/overlays.mjs';
import { renderDetails } from './page/details.mjs';
import { renderExplore } from './page/explore.mjs';
import { renderLesson } from './page/lesson.mjs';
import { renderCursor } from './page/cursor.mjs';
import { renderTrace } from './page/audio.mjs';
import { renderStorage, resumeKept } from './page/storage.mjs';
import { openAddressLink } from './page/fileactions.mjs';
import './page/language.mjs';

for (const [id, name] of [['draw', 'draw'], ['clear', 'clear'], ['exit', 'exit'], ['curve-color', 'curveColor'],
                          ['undo', 'undo'], ['redo', 'redo'], ['save', 'save'], ['open', 'open'], ['examples', 'examples'],
                          ['export', 'export'], ['copy', 'copy'], ['copy-link', 'copyLink'], ['enter-point', 'enterPoint'], ['function', 'function'], ['hear-curve', 'hearCurve'], ['help', 'help'],
                          ['details-toggle', 'details'], ['new-session', 'newSession'], ['start-new', 'newSession'],
                          ['back', 'back'], ['details-back', 'details']]) {
    $(id).addEventListener('click', () => run(name));
    // The tool buttons say what the command table calls their commands.
    if ($(id).closest('.tools') && commandLabel(name) !== undefined) $(id).textContent = commandLabel(name);
}
document.addEventListener('keydown', (event) => {
    if (dialogOpen() || state.ended) return;
    const name = keyCommand(event);
    if (name === null) return;
    event.preventDefault();
    run(name);
});

// Start-up: the kept session of this tab, if any, in every view. The Details panel shows
// (or hides) itself before Explore, inside it, takes its size.
start([renderSurface, renderPanel, renderOverlays, renderDetails, renderExplore, renderLesson, renderCursor, renderTrace, renderStorage], resumeKept);
// A session link the page was opened with is opened over it, as an Open; so is one put
// in the address later (only its fragment changes: no reload).
await openAddressLink();
window.addEventListener('hashchange', openAddressLink);
document.body.dataset.ready = 'true';
// Both windows are on the screen at the next frame: a mark for bench/web-bench.mjs.
requestAnimationFrame(() => performance.mark('splinepad-painted'));
