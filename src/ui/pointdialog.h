#pragma once

#include <string>
#include <string_view>

// The Enter Point dialog's words, in both front ends: a field for each world coordinate,
// labelled with its range on the start window, and the line that says why a field's
// text is not a coordinate.
namespace ui {

enum class Axis { X, Y };

// The field's label, "&" before its mnemonic (the page drops it: plainLabel).
std::string pointFieldLabel(Axis axis);

// What the dialog says when the field for axis does not hold a coordinate, why being
// script::parseWorldCoordinate's reason ("is not a number").
std::string pointProblem(Axis axis, std::string_view why);

} // namespace ui
