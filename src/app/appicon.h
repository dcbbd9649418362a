#pragma once

#include <QIcon>

#include <initializer_list>

class QWidget;

namespace app {

// The program's icon: data/splinepad.svg (the icon installed into the icon theme) as the
// build drew it at the sizes window managers ask for, embedded as raw pixels.
QIcon appIcon();

// Gives the application appIcon() as its window icon as soon as every one of windows has
// been painted once. Handing the icon over costs a millisecond or so and most of a
// megabyte at its peak (every size copied into each window's icon property in turn); done
// after the first paint, it delays neither window. Windows made later take the icon when
// they are created.
void setWindowIconAfterFirstPaint(std::initializer_list<QWidget *> windows);

} // namespace app
