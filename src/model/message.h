#pragma once

#include "core/spline.h"

#include <optional>
#include <string>

namespace model {

// What a command has to tell the user: a fault that interrupted it (shown with an error
// icon, its text ending in a full stop) or a piece of information.
struct Message
{
    enum class Kind { Information, Error };
    Kind kind = Kind::Information;
    std::string text; // UTF-8

    friend bool operator==(const Message &, const Message &) = default;
};

// A fault as the message box shows it: the fault's own text and a full stop.
inline std::string faultMessageText(const char *faultText)
{
    return std::string(faultText) + '.';
}

// The result of one command: nothing to say, or one message.
using Outcome = std::optional<Message>;

namespace messages {
inline const std::string PointListFull = "The point list is full. Press Clear to start again.";
inline const std::string TooFewPoints = "Set at least two points with the mouse, then press Draw.";
inline const std::string TooManyPoints = "A curve can pass through at most "
    + std::to_string(core::NaturalSpline::MaxNodes) + " points. Press Clear and set fewer points.";
inline const std::string PointsOutOfOrder =
    "The points do not run from left to right, so this curve is not the spline through them. "
    "Press Clear and set the points from left to right.";
} // namespace messages

} // namespace model
