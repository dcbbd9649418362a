#pragma once

#include <string>
#include <string_view>
#include <vector>

// The help (F1) of both front ends, as rows of what to do and what it does. The keys'
// rows are made from the command table (commands.h), so the help cannot drift from the
// keys; each front end spells a key its own way (the desktop in the platform's words).
namespace ui {

struct HelpRow
{
    // The keys, in Qt's portable form; when there are none, `how` says what to do.
    std::vector<std::string_view> keys;
    std::string how;
    std::string what;
};

// A part of the desktop's help: its title (bold) and a note after it.
struct HelpSection
{
    std::string title;
    std::string note;
    std::vector<HelpRow> rows;
};

// The desktop's help: the mouse, the keys of either window, the drawing window's own
// key, and Explore's.
std::vector<HelpSection> desktopHelp();

// The page's help, one table: the mouse, then each key of the page's commands on a row
// of its own, then Explore's.
std::vector<HelpRow> pageHelp();

} // namespace ui
