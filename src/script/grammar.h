#pragma once

#include "model/command.h"
#include "texts/catalog.h"

#include <array>
#include <optional>
#include <string_view>

namespace script {

// The script commands, one row each: the one list the parser looks names up in, the
// writer spells commands from, and `splinepad-render --help` shows (tests/script checks
// that the man page and the README list the same). A new command is a row here, a case
// in Session::run, and its arguments in parseLine and formatCommand (script.cpp).
struct CommandSyntax
{
    model::Command::Kind kind;
    std::string_view name;
    std::string_view arguments; // as the help shows them; empty for none
    std::optional<texts::Id> needs; // what a line with the wrong number of words is told it needs
    texts::Id help; // one line of --help
};

inline constexpr std::array<CommandSyntax, 7> Grammar{{
    {model::Command::Kind::Click, "click", "X Y [left|right|middle]", texts::Id::ScriptClickNeeds,
     texts::Id::ScriptClickHelp},
    {model::Command::Kind::Point, "point", "X Y", texts::Id::ScriptPointNeeds, texts::Id::ScriptPointHelp},
    {model::Command::Kind::Draw, "draw", "", std::nullopt, texts::Id::ScriptDrawHelp},
    {model::Command::Kind::Clear, "clear", "", std::nullopt, texts::Id::ScriptClearHelp},
    {model::Command::Kind::Color, "color", "R G B", texts::Id::ScriptColorNeeds, texts::Id::ScriptColorHelp},
    {model::Command::Kind::ColorCancel, "color", "cancel", texts::Id::ScriptColorNeeds,
     texts::Id::ScriptColorCancelHelp},
    {model::Command::Kind::Function, "function", "A B N equal|chebyshev EXPR", texts::Id::ScriptFunctionNeeds,
     texts::Id::ScriptFunctionHelp},
}};

// The row of a kind of command.
constexpr const CommandSyntax &syntax(model::Command::Kind kind)
{
    for (const CommandSyntax &row : Grammar)
        if (row.kind == kind)
            return row;
    return Grammar[0]; // not reached: every kind has a row
}

} // namespace script
