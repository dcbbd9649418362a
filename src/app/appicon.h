#pragma once

#include <QIcon>

namespace app {

// The program's icon, drawn from the same SVG that is installed into the icon theme
// (data/splinepad.svg, built into the program as a resource), at the sizes window
// managers ask for.
QIcon appIcon();

} // namespace app
