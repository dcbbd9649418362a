#pragma once

namespace app {

// The roles that assistive technology reads the program's own widgets as, where a plain
// widget's (a "client" area, which AT-SPI calls a filler) says nothing: the Control
// Panel and Spline Details are windows, the drawing surface and Explore canvases (drawn
// on, and taking keys and presses), the Details plots charts. Names, descriptions and
// states stay the widgets' own. Installed once; later calls do nothing.
void installAccessibleRoles();

} // namespace app
