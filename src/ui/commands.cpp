/*
 * Holds the table of commands and answers from it by identifier, by place, and with the texts
 * shown for a command. The table is constant, so the references, pointers and spans handed out
 * stay valid for the whole run. It stores catalog identifiers, not words: asksOnPage and buttonTip
 * look the words up on each call and so follow the current language.
 */
#include "commands.h"

#include <algorithm>

namespace ui {
namespace {

using texts::Id;

// Row order and position are independent: a row sits at its CommandId's index, while position
// orders it within its place. Examples is next to last here but has position 1, right after Open
// in the menu.
constexpr Command Commands[] = {
    {CommandId::Draw, "draw", Id::DrawCaption, Id::DrawTip, {"Ctrl+D"}, Place::Button, 0, OnPage::Yes},
    {CommandId::Clear, "clear", Id::ClearCaption, Id::ClearTip, {"Ctrl+L"}, Place::Button, 1, OnPage::Yes},
    {CommandId::CurveColor, "curveColor", Id::CurveColorCaption, Id::CurveColorTip, {"Ctrl+K"}, Place::Button, 3, OnPage::Yes},
    {CommandId::Exit, "exit", Id::ExitCaption, Id::ExitTip, {"Ctrl+Q"}, Place::Button, 2, OnPage::Yes},
    {CommandId::Open, "open", Id::OpenLabel, {}, {"Ctrl+O"}, Place::Menu, 0, OnPage::Yes},
    {CommandId::Save, "save", Id::SaveLabel, {}, {"Ctrl+S"}, Place::Menu, 2, OnPage::Yes},
    {CommandId::SaveAs, "saveAs", Id::SaveAsLabel, {}, {"Ctrl+Shift+S"}, Place::Menu, 3, OnPage::No},
    {CommandId::Export, "export", Id::ExportLabel, {}, {"Ctrl+E"}, Place::Menu, 4, OnPage::AtOnce},
    {CommandId::Copy, "copy", Id::CopyLabel, {}, {"Ctrl+C"}, Place::Menu, 5, OnPage::Yes},
    {CommandId::CopyLink, "copyLink", Id::CopyLinkLabel, {}, {"Ctrl+Shift+C"}, Place::Menu, 6, OnPage::Yes},
    // The page opens a link put in its address.
    {CommandId::PasteLink, "pasteLink", Id::PasteLinkLabel, {}, {"Ctrl+V"}, Place::Menu, 7, OnPage::No},
    {CommandId::LinkPage, "linkPage", Id::LinkPageLabel, {}, {"Ctrl+Shift+L"}, Place::Menu, 8, OnPage::No},
    // The page is where it opens.
    {CommandId::OpenInBrowser, "openInBrowser", Id::OpenInBrowserLabel, {}, {"Ctrl+B"}, Place::Menu, 9, OnPage::No},
    {CommandId::Undo, "undo", Id::UndoLabel, {}, {"Ctrl+Z"}, Place::Menu, 10, OnPage::Yes},
    {CommandId::Redo, "redo", Id::RedoLabel, {}, {"Ctrl+Shift+Z", "Ctrl+Y"}, Place::Menu, 11, OnPage::Yes},
    {CommandId::EnterPoint, "enterPoint", Id::EnterPointLabel, {}, {"Ctrl+P"}, Place::Menu, 12, OnPage::Yes},
    {CommandId::HearCurve, "hearCurve", Id::HearCurveLabel, {}, {"Ctrl+H"}, Place::Menu, 15, OnPage::Yes},
    {CommandId::Help, "help", Id::HelpLabel, {}, {"F1"}, Place::Menu, 16, OnPage::Yes},
    {CommandId::Details, "details", Id::DetailsTitle, {}, {"F2"}, Place::Menu, 14, OnPage::Yes, Id::DetailsToggleLabel},
    {CommandId::ShowPanel, "showPanel", Id::ShowPanelLabel, {}, {"F3"}, Place::Drawing, 0, OnPage::No},
    {CommandId::Examples, "examples", Id::ExamplesLabel, {}, {}, Place::Menu, 1, OnPage::Yes},
    {CommandId::Function, "function", Id::FunctionLabel, {}, {"Ctrl+F"}, Place::Menu, 13, OnPage::Yes},
};

constexpr bool inIdOrder()
{
    // If Draw and Clear changed places, row 0 would hold identifier 1 and the build would stop.
    for (std::size_t i = 0; i < std::size(Commands); ++i)
        if (Commands[i].id != CommandId(i))
            return false;
    return true;
}
static_assert(inIdOrder(), "command(id) finds a command at its identifier's index");

} // namespace

std::span<const Command> commands()
{
    return Commands;
}

const Command &command(CommandId id)
{
    // No search and no range check: id must be an enumerator with a row in the table.
    return Commands[std::size_t(id)];
}

std::vector<const Command *> commandsAt(Place place)
{
    std::vector<const Command *> at;
    for (const Command &c : Commands)
        if (c.place == place)
            at.push_back(&c);
    // Keep positions distinct within a place, since std::sort leaves the order of equal ones open.
    // The buttons come out as Draw, Clear, Exit, CurveColor.
    std::sort(at.begin(), at.end(), [](const Command *a, const Command *b) { return a->position < b->position; });
    return at;
}

std::string plainLabel(std::string_view label)
{
    // The dots go first, because the bracket test below looks at the very end of the label:
    // "打开(&O)..." must become "打开(&O)" before its last four bytes can match.
    if (label.ends_with("..."))
        label.remove_suffix(3);
    // A mnemonic of its own after the words, as Chinese labels set it ("打开(&O)"), goes
    // with its brackets.
    if (label.size() >= 4 && label.ends_with(')') && label.substr(label.size() - 4, 2) == "(&")
        label.remove_suffix(4);
    // Each "&" still left is dropped, a doubled one too, so a plain label never contains one.
    std::string plain;
    for (const char c : label)
        if (c != '&')
            plain += c;
    return plain;
}

bool asksOnPage(const Command &command)
{
    // The dots are sought in the translated label, so a translation must keep them as three full
    // stops; the single character "…" would not count. A command marked AtOnce gives false
    // whatever its label says.
    return command.onPage == OnPage::Yes && texts::tr(command.label).ends_with("...");
}

std::string buttonTip(const Command &command, std::string_view keyText)
{
    return texts::tr(Id::ButtonTip, {{"tip", command.tip ? texts::tr(*command.tip) : std::string()}, {"key", keyText}});
}

} // namespace ui
