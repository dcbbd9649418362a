#pragma once

#include "ui/form.h"

#include <span>
#include <vector>

// The form laid out for the texts at hand: in a language or a font whose captions are
// wider than the form's rectangles, each control grows and its neighbours move on. Both
// front ends lay the Control Panel out with it, from the room they measure each text to
// need.
namespace ui::form {

// Room across each side of a button's caption.
inline constexpr int ButtonTextPadding = 6;

struct Size
{
    int width = 0;
    int height = 0;
};

struct Grown
{
    std::vector<Rect> places; // in the order of the controls given
    Size client; // the window's client area
};

// The form's places, each control grown to the room its text needs (never shrunk), and
// the controls beyond it moved on so that neighbours keep the form's gaps: a control right
// of another in the same rows keeps its gap from that one's new right edge, and one below
// another in the same columns (after the moves across) its gap from that one's new bottom
// edge. Controls apart on the form stay apart, in the same order; the client area grows
// to keep the form's margin right of and below the furthest control. Where every text
// fits its rectangle, the places and the client are the form's.
Grown grown(std::span<const Rect> places, std::span<const Size> needed, Size client);

} // namespace ui::form
