#pragma once

#include <QString>

namespace model {
struct SplineReport;
}

namespace app {

// The text part of the Details window, as HTML: the point list; for the last Draw its
// nodes, widths and moments as stored (Real48 values, 13 significant digits) beside the
// exact moments, its pieces written out, its formula, and the other end conditions'
// splines on the same nodes. Doubles that are not Real48 values (the
// clicked points) are shown in full, as the shortest digits that read back as them.
QString detailsHtml(const model::SplineReport &report);

// A stored number as the window writes it: 13 significant digits.
QString detailsNumber(double x);
// A double that is not a Real48 value (a clicked point, the pointer): in full, the
// shortest digits that read back as it.
QString fullNumber(double x);

} // namespace app
