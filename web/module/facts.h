// The facts the node renderer and the page read from the module rather than writing
// them again: the form's, the command table's, the help's, Explore's, the plots'
// colour, the overlay table's, and how a typed value is read.

#pragma once

#include <emscripten/val.h>

#include <string>

namespace web {

// Every entry of the text catalog (texts/catalog.h) as JSON, for the page's texts.mjs:
// { key: text } and, for a plural, { key: [one, other] }.
std::string catalogJson();

// The windows' form (ui/form.h) with its texts as JSON, for the page's layout.
std::string formJson();

// The page's commands of the command table (ui/commands.h) as JSON, in the order its help
// lists them: [{ name, label (plain), asks (whether it asks for more before it acts),
// helpLabel, keys: ["Ctrl+Shift+Z", ...] }, ...].
std::string commandsJson();

// The page's help (ui/help.h) as JSON, [[how, what], ...].
std::string helpJson();

// Explore's sizes, steps and colours (ui/explore.h) and its buttons' labels as JSON:
// { handleRadius, ..., handleFill: [r, g, b], ..., apply, reset }.
std::string exploreJson();

// A curve colour (0xRRGGBB) as the plots draw it (ui/plotcolor.h).
int plotColor(int rgb);

// The overlay table's rows for the page's check boxes and pens: JSON, [{ name, label,
// color: [r, g, b], width, dash: "solid" | "dashed" | "dash-dotted" }, ...].
std::string overlayTableJson();

// How the Details panel's plots are laid out (model::SplineDetails::Plot), in CSS
// pixels, as JSON: { marginLeft, marginRight, marginTop, marginBottom, titleHeight,
// markRadius }; marginTop includes the title's band.
std::string detailsPlotJson();

// The overlays' legend style (plot::Legend) as JSON, for both JavaScript painters:
// { inset, padding, swatch, pixelSize, lineHeight, fill: [r, g, b], fillAlpha,
// border: [r, g, b], text: [r, g, b] }.
std::string legendStyleJson();

// A world coordinate typed into Enter Point, read as the desktop's dialog reads it:
// { value } or { why } (what is wrong with it).
emscripten::val worldCoordinate(const std::string &text);

// The examples (script/examples.h) in the menu's order, as JSON: [{ name, title, notice,
// shown (bit i for row i of the overlay table), slopes: [A, B] }, ...].
std::string examplesJson();

// The clamped spline's end slopes as --slopes reads them from "A,B": [A, B], or null.
emscripten::val slopesValue(const std::string &text);

} // namespace web
