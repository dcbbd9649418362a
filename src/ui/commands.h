#pragma once

#include "texts/catalog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The commands both front ends offer, once: each command's name, label, tip, keys and
// place. The desktop makes its buttons' keys and tips, its context menu, its drawing
// window's key and its help of them; the page (through the web module) its key table,
// its tool buttons and its help.
namespace ui {

enum class CommandId : std::uint8_t {
    Draw, Clear, CurveColor, Exit,
    Open, Save, SaveAs, Export, Copy, CopyLink, PasteLink, LinkPage, OpenInBrowser, Undo, Redo, EnterPoint, HearCurve, Help,
    Details, ShowPanel, Examples, Function,
};

// Where the desktop offers a command.
enum class Place : std::uint8_t {
    Button, // a button of the Control Panel (the form places it)
    Menu, // an entry of the Control Panel's context menu, whose actions both windows take
          // (Examples: a submenu of the examples, script/examples.h)
    Drawing, // the drawing window's own, the way back to a closed Control Panel
};

// Whether the page offers a command.
enum class OnPage : std::uint8_t {
    No,
    Yes,
    // The page acts at once where the desktop asks first (Export downloads the image):
    // its button's label has no dots.
    AtOnce,
};

struct Command
{
    CommandId id;
    std::string_view name; // as the page's key table and the tests call it
    // The button's caption or the menu's entry: "&" before its mnemonic and "..." at the
    // end when it asks for more before it acts (plainLabel drops both).
    texts::Id label;
    std::optional<texts::Id> tip; // a button's tooltip
    // The keys, as text in Qt's portable form ("Ctrl+Shift+Z", "F1"): the first is the
    // one a menu shows; an empty one is none.
    std::array<std::string_view, 2> keys;
    Place place;
    int position; // among its place's commands: a button's row in the help, an entry's in the menu
    OnPage onPage;
    // What the page's help calls it, where that is not its plain label (F2 there shows
    // or hides the Details panel).
    std::optional<texts::Id> pageLabel = {};
};

// Every command in the order the page's help lists their keys.
std::span<const Command> commands();
const Command &command(CommandId id);

// The commands offered at place, in their positions' order.
std::vector<const Command *> commandsAt(Place place);

// A label as the help and the page show it, without its mnemonic and dots: "&Open..."
// is "Open", "打开(&O)..." is "打开".
std::string plainLabel(std::string_view label);

// Whether the command asks for more before it acts on the page ("Open…").
bool asksOnPage(const Command &command);

// The text of a button's tooltip: its tip and its key.
std::string buttonTip(const Command &command, std::string_view keyText);

} // namespace ui
