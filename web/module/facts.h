// The facts the node renderer and the page read from the module rather than writing
// them again: the form's, the command table's, the help's, Explore's, the plots'
// colour, the overlay table's, and how a typed value is read.

#pragma once

#include <emscripten/val.h>

#include <string>

namespace web {

// Every entry of the text catalog (texts/catalog.h) in the page's language as JSON, for
// the page's texts.mjs: { key: text } and, for a plural, { key: [form, ...] }, the
// forms pluralIndex() chooses from.
std::string catalogJson();

// The languages (texts/languages.h) as JSON, in the order a menu lists them: [{ code,
// name (in itself), tag (BCP 47) }, ...].
std::string languagesJson();

// The language of the first of the browser's tags (navigator.languages, joined by
// commas) that one of the languages serves; "en" when none does.
std::string chooseLanguage(const std::string &tags);

// Which form of the plural entry key the count n takes, in the page's language.
int pluralIndex(const std::string &key, double n);

// The windows' form (ui/form.h) with its texts as JSON, for the page's layout.
std::string formJson();

// The Control Panel's places grown for its texts (ui::form::grown): given the room each
// control's text needs, { instruction: [width, height], clear: ..., draw, exit, copyright,
// credit, indicator, curveColor } in the form's pixels, the same names with their [left,
// top, width, height] and client: [width, height].
std::string panelLayoutJson(const std::string &neededJson);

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

// A world coordinate typed into Enter Point, read as the desktop's dialog reads it, in the page's language:
// { value } or { why } (what is wrong with it).
emscripten::val worldCoordinate(const std::string &text);

// The examples (script/examples.h) in the menu's order, as JSON: [{ name, title, notice,
// shown (bit i for row i of the overlay table), slopes: [A, B] }, ...].
std::string examplesJson();

// The clamped spline's end slopes as --slopes reads them from "A,B": [A, B], or null.
emscripten::val slopesValue(const std::string &text);

} // namespace web
