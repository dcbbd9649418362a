#pragma once

#include "splinedetails.h"

#include <string>
#include <string_view>

namespace model {

// The Details content as a standalone HTML page (UTF-8, no scripts, nothing fetched),
// what `splinepad-render --details FILE` writes: a printable sheet of the verdict, the
// fault and the hint, the three plots as inline SVG in the start-up curve colour, the
// numbers, and at its foot the session's script as given, so that whoever holds the
// sheet can draw it again. Its elements carry the ids the page's Details panel gives the
// same parts (details-verdict, details-fault, details-hint, details-numbers), so that
// the two can be read side by side. The same bytes in every build.
std::string detailsSheet(const SplineDetails &details, std::string_view script);

} // namespace model
