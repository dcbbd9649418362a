#pragma once

#include <QIcon>

#include <initializer_list>

class QWidget;

namespace app {

// The program's icon: data/splinepad.svg (the icon installed into the icon theme) as the
// build drew it at the sizes window managers ask for, embedded as PNG pictures (all of
// them decoded here).
QIcon appIcon();

// Gives the application appIcon() as its window icon as soon as every one of windows has
// been painted once. Handing the icon over costs a few milliseconds and most of a
// megabyte (every size decoded, then copied into each window's icon property); done after
// the first paint, it delays neither window. Windows made later take the icon when they
// are created.
void setWindowIconAfterFirstPaint(std::initializer_list<QWidget *> windows);

} // namespace app
