#pragma once

#include "model/exploration.h"

#include <cstddef>
#include <optional>
#include <string>

namespace ui {

// The line under the Explore plot, in both front ends: what to do when no handle is
// held or focused, else the point's world coordinates (as the scripts write them) and
// the pixel a click would record it from.
std::string exploreReadout(const model::Exploration &exploration, std::optional<std::size_t> current);

} // namespace ui
