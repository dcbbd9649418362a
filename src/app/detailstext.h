#pragma once

#include <QString>

namespace app {

// A double that is not a Real48 value (a clicked point, the pointer): in full, the
// shortest digits that read back as it, as the scripts write it (model::numberText).
QString fullNumber(double x);

} // namespace app
