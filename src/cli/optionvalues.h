#pragma once

#include "core/endconditions.h"
#include "model/splineformula.h"

#include <optional>
#include <string_view>

namespace cli {

// The values of splinepad-render's options that say more than a file name, read alike by
// the native program and the WebAssembly one.

// --slopes' "A,B": the clamped spline's end slopes, two finite numbers read as a
// script's numbers are; nullopt for anything else.
std::optional<core::EndSlopes> slopesValue(std::string_view text);

// The format of --formula's file by its name's ending (.txt, .tex, .csv in any ASCII
// case; "-" is standard output, as text); nullopt for another ending.
std::optional<model::SplineFormula::Format> formulaFormat(std::string_view path);

} // namespace cli
