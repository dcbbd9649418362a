#pragma once

#include "command.h"
#include "message.h"
#include "session.h"

#include <functional>
#include <vector>

namespace model {

// Replays commands on a Session (Session::run, one after the other), exactly as the
// GUI's handlers would. The player keeps no state of its own; everything lives in the
// Session.
//
// Every Message a command returns (a fault's text with its full stop, or information)
// goes to the handler, in the order the commands ran, together with the command that
// caused it. As in the GUI, a message does not stop the replay: the next command runs
// on whatever state the interrupted one left.
class CommandPlayer
{
public:
    using MessageHandler = std::function<void(const Command &command, const Message &message)>;

    // The session must outlive the player. An empty handler drops the messages.
    explicit CommandPlayer(Session &session, MessageHandler onMessage = {});

    // Runs one command and returns its outcome (also handed to the handler).
    Outcome step(const Command &command);
    // Runs the commands in order, to the end.
    void play(const std::vector<Command> &commands);

private:
    Session &m_session;
    MessageHandler m_onMessage;
};

} // namespace model
