#pragma once

#include "script.h"

#include "core/endconditions.h"
#include "model/message.h"
#include "plot/overlays.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// The ready lessons of the Examples menu, from the folder examples/ (see
// examples/examples.cmake): each is a script and a small file beside it of "key: value"
// lines,
//
//     title: Runge's function: polynomial against spline
//     notice: One paragraph of what to see, on one line.
//     overlays: exact,polynomial,linear
//     slopes: 3,3
//
// title and notice once each; overlays (as splinepad-render's --overlays takes them) and
// slopes (the clamped spline's s′(x_0),s′(x_n), as --slopes takes them) at most once each.
// Blank lines and lines that start with "#" are passed over; a value's surrounding
// blanks are not part of it. Both files are compiled into the programs.

// An example's two files as they were in the folder.
struct EmbeddedExample
{
    std::string_view name; // the files' name without their endings
    std::string_view script;
    std::string_view info;
};
// Every example, in the menu's order (a source made at build time).
std::span<const EmbeddedExample> embeddedExamples();

struct Example
{
    std::string name;
    std::string title;
    std::string notice;
    std::vector<Command> commands;
    // The overlays to show, with the clamped spline's slopes in their settings.
    plot::Overlays overlays;
};

// The texts of an example as the front ends show them. The only way they read them, so
// that a translation can key them by the example's name.
enum class ExampleText { Title, Notice };
std::string exampleText(const Example &example, ExampleText which);

// An example read from its two files; the problem (with the file and line) when one of
// them is not what the folder must hold.
struct ExampleRead
{
    std::optional<Example> example;
    std::string error;
};
ExampleRead readExample(const EmbeddedExample &files);

// The embedded examples, read once. A build whose examples do not read fails its tests
// (tests/script/tst_examples.cpp); such an example is left out here.
const std::vector<Example> &examples();

// What the example's last Draw says (the fault or hint that is its lesson), as the
// commands given one by one would have said it; nothing when it says nothing.
model::Outcome lastDrawMessage(const std::vector<Command> &commands);

} // namespace script
