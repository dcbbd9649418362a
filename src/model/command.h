#pragma once

#include "core/knownfunction.h"
#include "plot/rgb.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// One command given to a Session: what the GUI's handlers turn a mouse press, a button or
// a dialog's answer into, and what a script line stands for. Session::run carries it out.
//
// A session's command log keeps one for every command given, for as long as the program
// runs, so the members go widest first and the enums take a byte: 40 bytes a command. A
// function's text is kept once for all commands (expressionHandle), the command holding
// its handle.
struct Command
{
    enum class Kind : std::uint8_t { Click, Point, Draw, Clear, Color, ColorCancel, Function };
    enum class Button : std::uint8_t { Left, Right, Middle };

    std::ptrdiff_t line = 0; // the script line it came from, or its place in the log, from 1
    double x = 0.0; // Point: world coordinates, finite; Function: the interval's ends A
    double y = 0.0; //   and B
    int col = 0; // Click: surface column, 0 … 499, 0 at the left; Function: the nodes, n
    int row = 0; // Click: surface row, 0 … 499, 0 at the top; Function: the expression's
                 //   handle (expressionText)
    Kind kind = Kind::Draw;
    Button button = Button::Left; // Click: every button sets a point, like the GUI's
    plot::Rgb color; // Color: the colour accepted in the dialog
    core::NodeSpacing spacing = core::NodeSpacing::Equal; // Function

    friend bool operator==(const Command &, const Command &) = default;
};
static_assert(sizeof(Command) <= 40);

// The handle of a function's text, the same for the same text for as long as the program
// runs (the texts are kept from the first time each is seen), and the text of a handle.
int expressionHandle(std::string_view text);
const std::string &expressionText(int handle);

// The Function command: clear, set the n nodes of f on [a, b] as typed points, Draw.
Command functionCommand(double a, double b, int n, core::NodeSpacing spacing, std::string_view expression);

} // namespace model
