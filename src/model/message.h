#pragma once

#include "core/spline.h"
#include "texts/catalog.h"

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
    return texts::english(texts::Id::FullStop, {{"sentence", faultText}});
}

// The result of one command: nothing to say, or one message.
using Outcome = std::optional<Message>;

// The messages' texts, from the catalog (texts/entries/messages.h). A message is one
// text for the message box and the renderer's standard error alike, so it is the
// English one, whose bytes the renderer must keep.
namespace messages {
inline const std::string PointListFull = texts::english(texts::Id::PointListFull);
inline const std::string TooFewPoints = texts::english(texts::Id::TooFewPoints);
inline const std::string TooManyPoints =
    texts::english(texts::Id::TooManyPoints, {{"max", std::to_string(core::NaturalSpline::MaxNodes)}});
inline const std::string PointsOutOfOrder = texts::english(texts::Id::PointsOutOfOrder);
} // namespace messages

} // namespace model
