/*
 * Runs each command on the session and hands its message, if there is one, to the handler before
 * returning, so messages arrive in the order of the commands.
 */
#include "commandplayer.h"

#include <utility>

namespace model {

CommandPlayer::CommandPlayer(Session &session, MessageHandler onMessage)
    : m_session(session)
    , m_onMessage(std::move(onMessage))
{
}

Outcome CommandPlayer::step(const Command &command)
{
    const Outcome outcome = m_session.run(command);
    if (outcome && m_onMessage)
        m_onMessage(command, *outcome);
    return outcome;
}

void CommandPlayer::play(const std::vector<Command> &commands)
{
    for (const Command &command : commands)
        step(command);
}

} // namespace model
