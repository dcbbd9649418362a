#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace app {

// Runs then from the event loop once every one of windows has had its first paint event
// and that paint is done: what can wait until the windows are up delays neither.
void afterFirstPaint(std::initializer_list<QWidget *> windows, std::function<void()> then);

} // namespace app
