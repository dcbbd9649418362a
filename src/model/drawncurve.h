#pragma once

#include "core/curve.h"

#include <optional>
#include <vector>

namespace model {

class Session;

// The samples the last Draw joined, replayed on a spline of their own (as SplineReport
// replays them), in the order the Draw took them: from the first node's abscissa to the
// last one's. None if no Draw has computed, if it faulted before they were all computed,
// or if one of them has no pixel (the Draw stopped there); so every sample's pixel is
// within the 32-bit range.
std::optional<std::vector<core::TPoint3D>> drawnSamples(const Session &session);

} // namespace model
