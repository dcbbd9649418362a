// The examples: the list the Examples button opens (the module's examples, in the
// menu's order) and the open example's note beside the surface, which says what to
// notice until the example's session is over.
import { $, module } from './module.mjs';
import { openExample, showExamples, state } from './controller.mjs';

const Examples = JSON.parse(module.examplesJson());
for (const [i, example] of Examples.entries()) {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.example = example.name;
    button.textContent = example.title;
    button.addEventListener('click', () => {
        openExample(Examples, i);
        $('examples').focus();
    });
    item.append(button);
    $('examples-list').append(item);
}
$('examples-list').addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    event.stopPropagation();
    showExamples(false);
    $('examples').focus();
});

export function renderLesson(change) {
    if (change.examples) {
        $('examples-list').hidden = !state.examplesOpen;
        $('examples').setAttribute('aria-expanded', String(state.examplesOpen));
    }
    if (change.lesson) {
        $('lesson-window').hidden = state.lesson === null;
        $('lesson-title').textContent = state.lesson?.title ?? '';
        $('lesson-text').textContent = state.lesson?.notice ?? '';
    }
}
