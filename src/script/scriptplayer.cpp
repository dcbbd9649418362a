/*
 * Turns each parsed command into one call on the Session and hands the message that comes back, if
 * there is one, to the handler before the next command runs.
 */
#include "scriptplayer.h"

#include <utility>

namespace script {

ScriptPlayer::ScriptPlayer(model::Session &session, MessageHandler onMessage)
    : m_session(session)
    , m_onMessage(std::move(onMessage))
{
}

model::Outcome ScriptPlayer::step(const Command &command)
{
    model::Outcome outcome;
    switch (command.kind) {
    case Command::Kind::Click:
        outcome = m_session.SetPoint(command.col, command.row);
        break;
    case Command::Kind::Point:
        outcome = m_session.SetWorldPoint(command.x, command.y);
        break;
    case Command::Kind::Draw:
        outcome = m_session.Cubic_Spline();
        break;
    case Command::Kind::Clear:
        outcome = m_session.ClearImage();
        break;
    case Command::Kind::Color:
        outcome = m_session.ChangeColor(command.color);
        break;
    case Command::Kind::ColorCancel:
        // ChangeColor serves both colour commands; nullopt in place of a colour is what marks the
        // cancel.
        outcome = m_session.ChangeColor(std::nullopt);
        break;
    }
    // The handler is tested because calling an empty std::function throws std::bad_function_call.
    if (outcome && m_onMessage)
        m_onMessage(command, *outcome);
    return outcome;
}

void ScriptPlayer::play(const std::vector<Command> &commands)
{
    for (const Command &command : commands)
        step(command);
}

} // namespace script
