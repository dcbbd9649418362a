#pragma once

#include "core/fault.h"
#include "core/spline.h"
#include "texts/catalog.h"

#include <optional>
#include <string>
#include <vector>

namespace model {

// What a command has to tell the user: a fault that interrupted it (shown with an error
// icon, its text ending in a full stop) or a piece of information.
//
// A message keeps its words unwritten, as an entry of the catalog and its placeholders'
// values, so that each place writes it in the language it needs: a message box in the
// user's (text()), the renderer's standard error in English (english()), whose bytes
// stay the same in every language.
struct Message
{
    enum class Kind { Information, Error };

    // A placeholder's value: plain text (a number, a file name), or, when text is set,
    // that entry of the catalog, which has no placeholders of its own (a fault's words).
    struct Arg
    {
        std::string name;
        std::string value;
        std::optional<texts::Id> text = {};
        // Words of their own that the catalog does not hold whole (an expression's error,
        // filled in already): value in English, said in the user's language.
        std::string said = {};
        friend bool operator==(const Arg &, const Arg &) = default;
    };

    Kind kind = Kind::Information;
    texts::Id id{};
    std::vector<Arg> args;

    std::string text() const; // in the user's language (texts::tr)
    std::string english() const; // in English (texts::english)

    friend bool operator==(const Message &, const Message &) = default;
};

// A fault as the message box shows it (and the report holds it, in English): the
// fault's own text and a full stop.
Message faultMessage(core::FaultKind kind);

// A message that its maker writes whole, in the user's language, because only a message
// box shows it: why a session file cannot be opened or saved, or an image exported.
Message writtenError(std::string text);

// The result of one command: nothing to say, or one message.
using Outcome = std::optional<Message>;

// The model's own messages (texts/entries/messages.h).
namespace messages {
inline const Message PointListFull{Message::Kind::Information, texts::Id::PointListFull, {}};
inline const Message TooFewPoints{Message::Kind::Information, texts::Id::TooFewPoints, {}};
inline const Message TooManyPoints{Message::Kind::Information,
                                   texts::Id::TooManyPoints,
                                   {{"max", std::to_string(core::NaturalSpline::MaxNodes)}}};
inline const Message PointsOutOfOrder{Message::Kind::Information, texts::Id::PointsOutOfOrder, {}};
} // namespace messages

} // namespace model
