/*
 * Builds the help as rows of translated text: titled sections for the desktop, one flat table for
 * the page. Command rows are generated from the command table, and the others mostly pair a "how"
 * text with a "what" text through row(). Window names, button captions and step sizes are passed
 * into the texts from the captions and constants themselves, so a change there reaches the help
 * without an edit here. The texts are looked up during the call, so rows built earlier keep the
 * language they were built in.
 */
#include "help.h"

#include "commands.h"
#include "explore.h"
#include "form.h"
#include "keyboardcursor.h"
#include "tracestepper.h"

#include "texts/catalog.h"

#include <string>

namespace ui {
namespace {

using texts::Id;
using texts::tr;

// The arguments go to the "how" text only; a row whose "what" text needs values is built by hand,
// as the arrow keys' rows are.
HelpRow row(Id how, Id what, texts::Args howArgs = {})
{
    return {{}, tr(how, howArgs), tr(what)};
}

HelpRow runCommandRow()
{
    return {{},
            tr(Id::HelpRunCommandHow, {{"draw", tr(form::Button2Caption)},
                                       {"clear", tr(form::Button1Caption)},
                                       {"curveColor", tr(form::Button4Caption)},
                                       {"exit", tr(form::Button3Caption)},
                                       {"panel", tr(Id::ControlPanelTitle)}}),
            tr(Id::HelpRunCommand)};
}

// The command's keys on one row.
HelpRow keysRow(const Command &command, std::string what)
{
    HelpRow r{{}, {}, std::move(what)};
    // Empty entries are unused key slots. The row stores views, not copies, so the characters of
    // the command's keys must outlive it.
    for (const std::string_view key : command.keys)
        if (!key.empty())
            r.keys.push_back(key);
    return r;
}

HelpRow traceRow()
{
    return row(Id::HelpTraceHow, Id::HelpTrace, {{"shiftStep", std::to_string(TraceStepper::ShiftStep)}});
}

} // namespace

std::vector<HelpSection> desktopHelp()
{
    const std::string drawing = tr(Id::Draw2DTitle);
    const std::string panel = tr(Id::ControlPanelTitle);

    HelpSection mouse{tr(Id::HelpMouse), {}, {}};
    mouse.rows.push_back(row(Id::HelpSetPointHow, Id::HelpSetPoint, {{"window", drawing}}));
    mouse.rows.push_back(runCommandRow());
    mouse.rows.push_back(row(Id::HelpMenuHow, Id::HelpMenu, {{"panel", panel}}));
    mouse.rows.push_back(row(Id::HelpDropHow, Id::HelpDrop));

    HelpSection keys{tr(Id::HelpKeys), tr(Id::HelpKeysNote), {}};
    // Rows appear in the order they are pushed: the buttons' commands, the general keys for
    // pressing and moving between buttons, then the menu's commands.
    for (const Command *c : commandsAt(Place::Button))
        keys.rows.push_back(keysRow(*c, plainLabel(tr(c->label))));
    keys.rows.push_back(row(Id::HelpPressButtonHow, Id::HelpPressButton));
    keys.rows.push_back(row(Id::HelpTabHow, Id::HelpTabButtons));
    // A menu command whose first key slot is empty gets no row, since keysRow() leaves "how" empty
    // and the row would not say what to press. A command's key must therefore stand in slot 0 to
    // be listed here.
    for (const Command *c : commandsAt(Place::Menu))
        if (!c->keys[0].empty())
            keys.rows.push_back(keysRow(*c, plainLabel(tr(c->label))));

    HelpSection drawingWindow{tr(Id::HelpOnWindow, {{"window", drawing}}), {}, {}};
    for (const Command *c : commandsAt(Place::Drawing))
        drawingWindow.rows.push_back(keysRow(*c, tr(Id::HelpAfterClosed, {{"command", tr(c->label)}})));
    drawingWindow.rows.push_back({{},
                                  tr(Id::HelpArrowsHow),
                                  tr(Id::HelpCursorArrows, {{"step", std::to_string(KeyboardCursor::Step)},
                                                            {"shiftStep", std::to_string(KeyboardCursor::ShiftStep)}})});
    drawingWindow.rows.push_back(row(Id::HelpCursorEdgesHow, Id::HelpCursorEdges));
    drawingWindow.rows.push_back(row(Id::HelpCursorSetHow, Id::HelpCursorSet));
    drawingWindow.rows.push_back(traceRow());

    HelpSection explore{tr(Id::HelpInExplore, {{"window", tr(Id::DetailsTitle)}}), {}, {}};
    explore.rows.push_back(row(Id::HelpDragHow, Id::HelpDrag));
    explore.rows.push_back(row(Id::HelpTabHow, Id::HelpTabPoints));
    explore.rows.push_back({{},
                            tr(Id::HelpArrowsHow),
                            tr(Id::HelpArrows, {{"step", std::to_string(explore::ArrowStep)},
                                                {"shiftStep", std::to_string(explore::ShiftArrowStep)}})});

    return {mouse, keys, drawingWindow, explore};
}

std::vector<HelpRow> pageHelp()
{
    std::vector<HelpRow> rows;
    rows.push_back(row(Id::HelpSetPointPageHow, Id::HelpSetPoint, {{"window", tr(Id::Draw2DTitle)}}));
    rows.push_back(runCommandRow());
    rows.push_back(row(Id::HelpDropPageHow, Id::HelpDrop));
    // The whole table is walked in its own order, not place by place as on the desktop, and onPage
    // alone decides whether a command is considered.
    for (const Command &c : commands()) {
        if (c.onPage == OnPage::No)
            continue;
        // A page label of its own is used as it stands; the shared label first loses its mnemonic
        // mark.
        const std::string what = c.pageLabel ? tr(*c.pageLabel) : plainLabel(tr(c.label));
        // Each key gets a row, so a command with two keys gives two rows with the same "what", and
        // one without keys gives none.
        for (const std::string_view key : c.keys)
            if (!key.empty())
                rows.push_back({{key}, {}, what});
    }
    rows.push_back(row(Id::HelpTabHow, Id::HelpTabButtons));
    rows.push_back({{},
                    tr(Id::HelpCursorPageHow, {{"window", tr(Id::Draw2DTitle)},
                                               {"shiftStep", std::to_string(KeyboardCursor::ShiftStep)}}),
                    tr(Id::HelpCursorPage)});
    rows.push_back(traceRow());
    rows.push_back({{},
                    tr(Id::HelpExplorePageHow, {{"details", tr(Id::DetailsTitle)},
                                                {"shiftStep", std::to_string(explore::ShiftArrowStep)}}),
                    tr(Id::HelpExplorePage)});
    return rows;
}

} // namespace ui
