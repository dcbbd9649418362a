#pragma once

#include "plot/rgb.h"

#include <cstddef>
#include <cstdint>

namespace model {

// One command given to a Session: what the GUI's handlers turn a mouse press, a button or
// a dialog's answer into, and what a script line stands for. Session::run carries it out.
//
// A session's command log keeps one for every command given, for as long as the program
// runs, so the members go widest first and the enums take a byte: 40 bytes a command.
struct Command
{
    enum class Kind : std::uint8_t { Click, Point, Draw, Clear, Color, ColorCancel };
    enum class Button : std::uint8_t { Left, Right, Middle };

    std::ptrdiff_t line = 0; // the script line it came from, or its place in the log, from 1
    double x = 0.0; // Point: world coordinates, finite
    double y = 0.0;
    int col = 0; // Click: surface column, 0 … 499, 0 at the left
    int row = 0; // Click: surface row, 0 … 499, 0 at the top
    Kind kind = Kind::Draw;
    Button button = Button::Left; // Click: every button sets a point, like the GUI's
    plot::Rgb color; // Color: the colour accepted in the dialog

    friend bool operator==(const Command &, const Command &) = default;
};
static_assert(sizeof(Command) <= 40);

} // namespace model
