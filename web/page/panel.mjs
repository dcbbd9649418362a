// The Control Panel: its form (texts, places, sizes from the module), the colour of the
// next curve and whether Undo and Redo have a step to take; and the end of the program
// (Exit), which hides both windows until Back.
import { $, form, hexOf, module } from './module.mjs';
import { state } from './controller.mjs';

// The form's pixels in rem (16 to the rem, the browser's default text size): exactly the
// desktop's places at that size, and the whole panel grown alike at a larger one, so that
// no caption outgrows its button.
const rem = (pixels) => `${pixels / 16}rem`;
// A label, as on the desktop, is made wider only if its text needs more room.
function place(element, [left, top, width, height]) {
    const across = element.tagName === 'P' ? { minWidth: rem(width), width: 'max-content' } : { width: rem(width) };
    Object.assign(element.style, { left: rem(left), top: rem(top), height: rem(height), ...across });
}
$('panel-title').textContent = form.panelTitle;
$('surface-title').textContent = form.draw2DTitle;
for (const [id, control] of [['draw', form.draw], ['clear', form.clear], ['exit', form.exit],
                             ['curve-color', form.curveColor], ['instruction', form.instruction],
                             ['copyright', form.copyright], ['credit', form.credit]]) {
    $(id).textContent = control.text;
    place($(id), control.rect);
    if (control.pixelSize) $(id).style.fontSize = rem(control.pixelSize);
}
place($('indicator'), form.indicator);

// In a language whose captions are wider than the form's rectangles, the panel is laid
// out as the desktop's (ui::form::grown, through the module): each control as wide and
// as high as its text needs, its neighbours moved on with the form's gaps, the panel
// grown. The room is measured in the form's pixels (16 to the rem), so that a larger text
// size grows the whole panel alike as before. A reader's own text spacing (wider letters,
// words or lines), set at any time, changes what the captions need: a hidden copy of each
// caption, which takes that spacing too, lays the panel out again when its size changes.
{
    const controls = { instruction: 'instruction', clear: 'clear', draw: 'draw', exit: 'exit', copyright: 'copyright',
                       credit: 'credit', indicator: 'indicator', curveColor: 'curve-color' };
    const formPixel = () => parseFloat(getComputedStyle(document.documentElement).fontSize) / 16;
    function room(element) {
        if (element.textContent === '') return [0, 0];
        const { width, height } = element.style;
        Object.assign(element.style, { width: 'max-content', height: 'auto' });
        const box = element.getBoundingClientRect();
        Object.assign(element.style, { width, height });
        return [Math.ceil(box.width / formPixel() - 0.01), Math.ceil(box.height / formPixel() - 0.01)];
    }
    function layOut() {
        windowBox.classList.remove('flow'); // measured in the form's layout
        const needed = Object.fromEntries(Object.entries(controls).map(([name, id]) => [name, room($(id))]));
        const layout = JSON.parse(module.panelLayoutJson(JSON.stringify(needed)));
        for (const [name, id] of Object.entries(controls)) place($(id), layout[name]);
        Object.assign($('panel').style, { width: rem(layout.client[0]), height: rem(layout.client[1]) });
        document.querySelector('.tools').style.maxWidth = rem(layout.client[0]);
        formWidth = layout.client[0];
        flowIfWide();
    }
    // Where the form is wider than the page has room for (a phone at a large text size),
    // its controls flow in rows instead, each at its own size (page.css's .flow).
    let formWidth = 0;
    const windowBox = $('panel-window');
    function flowIfWide() {
        const width = formWidth * formPixel() + (windowBox.offsetWidth - windowBox.clientWidth);
        windowBox.classList.toggle('flow', width > $('desktop').clientWidth);
    }
    new ResizeObserver(flowIfWide).observe($('desktop'));
    layOut();
    const sizes = new ResizeObserver(layOut);
    const copies = document.createElement('div');
    copies.className = 'measures';
    copies.setAttribute('aria-hidden', 'true');
    for (const id of Object.values(controls)) {
        if ($(id).textContent === '') continue;
        const copy = $(id).cloneNode(true);
        copy.removeAttribute('id');
        copy.removeAttribute('style');
        copy.tabIndex = -1;
        copy.style.fontSize = $(id).style.fontSize;
        copies.append(copy);
        sizes.observe(copy);
    }
    $('panel').append(copies);
}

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
