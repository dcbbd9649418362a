#include "commandlog.h"

#include "scriptplayer.h"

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
    recorded.line = m_commands.size() + 1;
    m_commands.append(recorded);
    m_redo.clear();
    return ScriptPlayer(*m_session).step(recorded);
}

void CommandLog::undo()
{
    if (m_commands.isEmpty())
        return;
    m_redo.append(m_commands.takeLast());
    replay();
}

void CommandLog::redo()
{
    if (m_redo.isEmpty())
        return;
    m_commands.append(m_redo.takeLast());
    ScriptPlayer(*m_session).step(m_commands.last());
}

void CommandLog::restart(const QList<Command> &commands)
{
    m_commands = commands;
    for (qsizetype i = 0; i < m_commands.size(); ++i)
        m_commands[i].line = i + 1;
    m_redo.clear();
    replay();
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
