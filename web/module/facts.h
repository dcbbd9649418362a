// The facts the node renderer and the page read from the module rather than writing
// them again: the form's, the keys', the overlay table's, and how a typed value is read.

#pragma once

#include <emscripten/val.h>

#include <string>

namespace web {

// The windows' form (app/formlayout.h) as JSON, for the page's layout and texts.
std::string formJson();

// The desktop's keys (app/keytable.h) as JSON, [[command, key], ...] in the help's
// order, for the page's key table.
std::string keysJson();

// The overlay table's rows for the page's check boxes and pens: JSON, [{ name, label,
// color: [r, g, b], width, dash: "solid" | "dashed" | "dash-dotted" }, ...].
std::string overlayTableJson();

// A world coordinate typed into Enter Point, read as the desktop's dialog reads it:
// { value } or { why } (what is wrong with it).
emscripten::val worldCoordinate(const std::string &text);

// The clamped spline's end slopes as --slopes reads them from "A,B": [A, B], or null.
emscripten::val slopesValue(const std::string &text);

} // namespace web
