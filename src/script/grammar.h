#pragma once

#include "model/command.h"

#include <array>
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
    std::string_view needs; // what a line with the wrong number of words is told it needs
    std::string_view help; // one line of --help
};

inline constexpr std::array<CommandSyntax, 6> Grammar{{
    {model::Command::Kind::Click, "click", "X Y [left|right|middle]", "X Y [left|right|middle]",
     "mouse press at column X, row Y (0..499)"},
    {model::Command::Kind::Point, "point", "X Y", "X Y (world coordinates)",
     "a point at world coordinates X, Y (decimals)"},
    {model::Command::Kind::Draw, "draw", "", "", "the Draw button"},
    {model::Command::Kind::Clear, "clear", "", "", "the Clear button"},
    {model::Command::Kind::Color, "color", "R G B", "R G B or \"cancel\"", "Curve Color, accepted with R G B (0..255)"},
    {model::Command::Kind::ColorCancel, "color", "cancel", "R G B or \"cancel\"", "Curve Color, cancelled"},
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
