#pragma once

#include "backendprobe.h"

namespace probe {

// The Draw command written once more, plainly, from its formulas, as an independent
// check of the program's Draw (which forms the unchanging parts of the sweeps once, runs
// them as a wavefront and shares its steps with the report): one function, every
// formula as written, on whichever backend it is built with.
Drawn referenceDraw(const Points &points);

} // namespace probe
