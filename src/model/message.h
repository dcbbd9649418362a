#pragma once

#include <QString>

#include <optional>

namespace model {

// What a command has to tell the user: a fault that interrupted it (shown with an error
// icon, its text ending in a full stop) or a piece of information.
struct Message
{
    enum class Kind { Information, Error };
    Kind kind = Kind::Information;
    QString text;

    friend bool operator==(const Message &, const Message &) = default;
};

// A fault as the message box shows it: the fault's own text and a full stop.
inline QString faultMessageText(const char *faultText)
{
    return QString::fromLatin1(faultText) + QLatin1Char('.');
}

// The result of one command: nothing to say, or one message.
using Outcome = std::optional<Message>;

namespace messages {
inline const QString PointListFull = QStringLiteral("The point list is full. Press Clear to start again.");
inline const QString TooFewPoints = QStringLiteral("Set at least two points with the mouse, then press Draw.");
inline const QString TooManyPoints =
    QStringLiteral("A curve can pass through at most 51 points. Press Clear and set fewer points.");
inline const QString PointsOutOfOrder =
    QStringLiteral("The points do not run from left to right, so this curve is not the spline through them. "
                   "Press Clear and set the points from left to right.");
} // namespace messages

} // namespace model
