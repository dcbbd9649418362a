#pragma once

#include "script.h"

#include "model/message.h"
#include "model/session.h"

#include <functional>
#include <vector>

namespace script {

// Replays parsed commands on a Session, exactly as the GUI's handlers would: a click
// is SetPoint(col, row) whatever the button, point is SetWorldPoint(x, y), draw is Cubic_Spline(), clear is
// ClearImage(), color is ChangeColor(colour) and color cancel is ChangeColor(nullopt).
// The player keeps no state of its own; everything lives in the Session.
//
// Every Message a command returns (a fault's text with its full stop, or information)
// goes to the handler, in the order the commands ran, together with the command that
// caused it. As in the GUI, a message does not stop the replay: the next command runs
// on whatever state the interrupted one left.
class ScriptPlayer
{
public:
    using MessageHandler = std::function<void(const Command &command, const model::Message &message)>;

    // The session must outlive the player. An empty handler drops the messages.
    explicit ScriptPlayer(model::Session &session, MessageHandler onMessage = {});

    // Runs one command and returns its outcome (also handed to the handler).
    model::Outcome step(const Command &command);
    // Runs the commands in order, to the end.
    void play(const std::vector<Command> &commands);

private:
    model::Session &m_session;
    MessageHandler m_onMessage;
};

} // namespace script
