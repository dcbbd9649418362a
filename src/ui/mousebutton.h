#pragma once

#include "model/command.h"

namespace ui {

// A press on the drawing surface, by the button that made it: a pen's or a finger's is
// the primary one.
enum class MouseButton { Primary, Middle, Secondary, Other };

// Every button sets a point: the right and the middle one are recorded as such, every
// other one as the left.
constexpr model::Command::Button clickButton(MouseButton button)
{
    switch (button) {
    case MouseButton::Secondary:
        return model::Command::Button::Right;
    case MouseButton::Middle:
        return model::Command::Button::Middle;
    default:
        return model::Command::Button::Left;
    }
}

} // namespace ui
