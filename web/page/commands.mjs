// The page's commands by name (the desktop's key table's names, and newSession and back,
// which are buttons only): what each runs. The buttons and the keys run them through
// run(); each changes the page only through the controller.
import { $ } from './module.mjs';
import { atLessonStart, command, newSession, setEnded, showDetails, showExamples, state } from './controller.mjs';
import { askColor, askFunction, askNewSession, askPoint } from './dialogs.mjs';
import { chooseFile, copyImage, copyLink, exportImage, save } from './fileactions.mjs';
import { showHelp } from './keys.mjs';
import { hearCurve } from './audio.mjs';

const Commands = {
    draw: () => command((session) => session.draw(), { faultRepaints: false }),
    clear: () => command((session) => session.clear(), { endsLesson: true }),
    async curveColor() {
        const rgb = await askColor(state.session.curveColor());
        command((session) => (rgb === null ? session.colorCancel() : session.color(...rgb)));
    },
    // Exit ends the program at once; the page then offers the session back, or a new one.
    exit() {
        setEnded(true);
        $('back').focus();
    },
    back() {
        setEnded(false);
        $('draw').focus();
    },
    undo() {
        if (state.session.canUndo()) command((session) => session.undo(), { endsLesson: atLessonStart() });
    },
    redo() {
        if (state.session.canRedo()) command((session) => session.redo());
    },
    async enterPoint() {
        const point = await askPoint();
        if (point !== null) command((session) => session.point(...point));
    },
    async function() {
        const answer = await askFunction(state.session);
        if (answer !== null) command((session) => session.function(...answer), { endsLesson: true });
    },
    async newSession() {
        if (await askNewSession()) newSession();
    },
    open: chooseFile,
    examples: () => showExamples(!state.examplesOpen),
    save,
    export: exportImage,
    copy: copyImage,
    copyLink,
    help: showHelp,
    hearCurve,
    details: () => showDetails(!state.detailsOpen),
};

export function run(name) {
    Commands[name]();
}
