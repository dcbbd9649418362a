/*
 * Keeps the session equal to a replay of the current log, across both single commands and opened
 * files. run() and the first branch of redo() step the live session forward; going back, or
 * switching logs, rebuilds it through replay(). take() and put() move a whole log between the
 * members and the m_earlier and m_later stacks.
 */
#include "commandlog.h"

#include "scriptplayer.h"

#include <utility>

namespace script {
namespace {

const QString SessionHeader = QStringLiteral(
    "splinepad session: open it in splinepad, or render it with\n"
    "splinepad-render FILE -o FILE.png");

} // namespace

CommandLog::CommandLog() : m_session(std::make_unique<model::Session>()) {}

CommandLog::~CommandLog() = default;

model::Outcome CommandLog::run(const Command &command)
{
    Command recorded = command;
    // Numbered by place in the log, from 1, whatever line the command came with.
    recorded.line = m_commands.size() + 1;
    m_commands.append(recorded);
    m_redo.clear();
    m_later.clear();
    return ScriptPlayer(*m_session).step(recorded);
}

void CommandLog::undo()
{
    // The first m_opened commands came with the file and are not undone singly. With 3 opened and
    // 2 added, two undos drop the added ones and a third returns to the log before the Open.
    if (m_commands.size() > m_opened) {
        m_redo.append(m_commands.takeLast());
    } else if (!m_earlier.isEmpty()) {
        m_later.append(take());
        put(m_earlier.takeLast());
    } else {
        return;
    }
    replay();
}

void CommandLog::redo()
{
    if (!m_redo.isEmpty()) {
        m_commands.append(m_redo.takeLast());
        // No rebuild is needed: the session already stands where this command first ran.
        ScriptPlayer(*m_session).step(m_commands.last());
    } else if (!m_later.isEmpty()) {
        m_earlier.append(take());
        put(m_later.takeLast());
        replay();
    }
}

void CommandLog::restart(const QList<Command> &commands, const QString &path)
{
    Kept opened{commands, commands.size(), {}, path};
    for (qsizetype i = 0; i < opened.commands.size(); ++i)
        opened.commands[i].line = i + 1;
    // Played before any member changes, so an exception here leaves the current log and session
    // intact.
    auto fresh = std::make_unique<model::Session>();
    ScriptPlayer(*fresh).play(opened.commands);
    m_redo.clear(); // an Open is a new step: what was undone before it is gone
    m_later.clear();
    // Must follow the clearing of m_redo, or the stored log would bring its undone commands back.
    m_earlier.append(take());
    put(std::move(opened));
    m_session = std::move(fresh);
}

CommandLog::Kept CommandLog::take()
{
    return Kept{std::exchange(m_commands, {}), std::exchange(m_opened, 0), std::exchange(m_redo, {}),
                std::exchange(m_path, {})};
}

void CommandLog::put(Kept log)
{
    m_commands = std::move(log.commands);
    m_opened = log.opened;
    m_redo = std::move(log.redo);
    m_path = std::move(log.path);
}

// The new session is built whole before it replaces the old one.
void CommandLog::replay()
{
    auto fresh = std::make_unique<model::Session>();
    ScriptPlayer(*fresh).play(m_commands);
    m_session = std::move(fresh);
}

QByteArray CommandLog::toScript() const
{
    return writeScript(m_commands, SessionHeader);
}

} // namespace script
