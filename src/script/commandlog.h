#pragma once

#include "script.h"

#include "model/message.h"
#include "model/session.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace script {

// A session is its command log: the commands the user gave since start-up, in the
// script format, and the Session they made. Whatever the log holds, the session equals a
// fresh start-up with the log's commands replayed on it, pixel for pixel, point for point
// and colour for colour (the spline's working arrays included, which carry over from
// one Draw to the next).
//
// Undo drops the last command and rebuilds the session that way, from a fresh start-up,
// quietly (the messages the commands gave when they ran are not given again); the
// dropped command goes onto the redo list. Redo runs it again, quietly, on the state
// it first ran on. A new command empties the redo list. Both are unlimited.
//
// The session object is replaced by undo and restart: callers ask session() every time
// rather than keeping a reference. Needs a QGuiApplication, as a Session does.
class CommandLog
{
public:
    CommandLog();
    ~CommandLog();

    const model::Session &session() const { return *m_session; }
    const QList<Command> &commands() const { return m_commands; }

    // Runs the command on the session and records it (whatever its outcome: a command
    // that was refused or faulted is part of the session as much as any other).
    model::Outcome run(const Command &command);

    bool canUndo() const { return !m_commands.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    void undo();
    void redo();

    // A fresh start-up with these commands replayed quietly: opening a session file.
    // The redo list is emptied.
    void restart(const QList<Command> &commands);

    // The log as a script with a comment header, the form of a session file.
    QByteArray toScript() const;

private:
    void replay();

    std::unique_ptr<model::Session> m_session;
    QList<Command> m_commands;
    QList<Command> m_redo; // the last undone command at the end
};

} // namespace script
