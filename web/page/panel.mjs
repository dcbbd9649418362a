// The Control Panel: its form (texts, places, sizes from the module), the colour of the
// next curve and whether Undo and Redo have a step to take; and the end of the program
// (Exit), which hides both windows until Back.
import { $, form, hexOf } from './module.mjs';
import { state } from './controller.mjs';

function place(element, [left, top, width, height]) {
    Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
}
$('panel-title').textContent = form.panelTitle;
$('surface-title').textContent = form.draw2DTitle;
for (const [id, control] of [['draw', form.draw], ['clear', form.clear], ['exit', form.exit],
                             ['curve-color', form.curveColor], ['instruction', form.instruction],
                             ['copyright', form.copyright], ['credit', form.credit]]) {
    $(id).textContent = control.text;
    place($(id), control.rect);
    if (control.pixelSize) $(id).style.fontSize = `${control.pixelSize}px`;
}
place($('indicator'), form.indicator);

export function renderPanel(change) {
    if (change.session) {
        $('indicator').style.background = hexOf(state.session.curveColor());
        $('undo').disabled = !state.session.canUndo();
        $('redo').disabled = !state.session.canRedo();
    }
    if (change.ended) {
        $('desktop').hidden = state.ended;
        $('ended').hidden = !state.ended;
    }
}
