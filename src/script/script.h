#pragma once

#include "model/command.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// A script replays a session of the program without the windows: one command a line,
// words separated by spaces or tabs, "#" starts a comment, blank lines and surrounding
// white space are ignored. Lines end at "\n"; a "\r" before it counts as white space.
//
// The commands are the rows of Grammar (grammar.h): click X Y [left|right|middle],
// point X Y, draw, clear, color R G B, color cancel, function A B N equal|chebyshev EXPR
// (the expression is the rest of the line: it may hold blanks, and a "#" ends it as it
// ends any line; A and B are read as point's coordinates are).
//
// Commands and button names are lower case. Numbers are decimal digits with an optional
// leading "-" (so that "-1" is reported as off the surface rather than as not a number);
// no "+", no blanks inside, no other bases. The world coordinates of point are decimal
// numbers as model::readNumber reads a double ("0.2", "-1e-3", "7"): no "+", no hex,
// and finite ("inf", "nan" and magnitudes beyond a double are refused). The parser takes
// any bytes (NULs, invalid UTF-8, lines of any length) and either accepts the whole text
// or names the first line that is wrong; it never stops half-way with part of a script
// accepted.

// One command of a script, with the line (counted from 1) it came from.
using model::Command;

// The words a refusal is written in: English (the renderer's standard error, the
// reports), or the user's language (texts::tr) for a front end's message.
enum class Wording { English, Users };

// Why a script was refused: the line (counted from 1) and what is wrong with it, in
// printable ASCII (a word quoted from the script is shortened and its unprintable
// bytes escaped as \xNN); said, the same in the user's language.
struct ScriptError
{
    std::ptrdiff_t line = 0;
    std::string what;
    std::string said;

    // "line N: what", the form the renderer prints.
    std::string toString() const;
    // The same in the user's language, as a message box shows it.
    std::string text() const;
    friend bool operator==(const ScriptError &, const ScriptError &) = default;
};

// The result of parsing: every command of the text, in order, or the first error.
// When error is set, commands is empty.
struct Script
{
    std::vector<Command> commands;
    std::optional<ScriptError> error;

    bool ok() const { return !error.has_value(); }
};

// Parses the whole text. Never throws (short of running out of memory).
Script parseScript(std::string_view text);

// A world coordinate as the point command reads it, or nullopt (with why, when asked, in
// the words of wording).
std::optional<double> parseWorldCoordinate(std::string_view word, std::string *why = nullptr,
                                           Wording wording = Wording::English);

// The writer: one command as its script line, without the line end. Coordinates of a
// point are written by model::numberText, in the shortest form that reads back to the
// same double, so that parseScript(writeScript(commands)) gives the same commands (their
// line numbers apart).
std::string formatCommand(const Command &command);
// The commands, one a line, after the header (UTF-8) written as "# " comment lines.
std::string writeScript(const std::vector<Command> &commands, std::string_view header = {});

// The commands as --help lists them, one a line: "  " and the usage padded to 32
// columns, then the help line.
std::string grammarHelp();

} // namespace script
