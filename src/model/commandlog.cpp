#include "commandlog.h"

#include "commandplayer.h"

#include <utility>

namespace model {
namespace {

// The last element, taken off the list.
template<typename T>
T takeLast(std::vector<T> &list)
{
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

} // namespace

CommandLog::CommandLog() : m_session(std::make_unique<Session>()) {}

CommandLog::~CommandLog() = default;

Outcome CommandLog::run(const Command &command)
{
    Command recorded = command;
    recorded.line = std::ptrdiff_t(m_commands.size()) + 1;
    m_commands.push_back(recorded);
    m_redo.clear();
    m_later.clear();
    return CommandPlayer(*m_session).step(recorded);
}

void CommandLog::undo()
{
    if (m_commands.size() > m_opened) {
        m_redo.push_back(takeLast(m_commands));
    } else if (!m_earlier.empty()) {
        m_later.push_back(take());
        put(takeLast(m_earlier));
    } else {
        return;
    }
    replay();
}

void CommandLog::redo()
{
    if (!m_redo.empty()) {
        m_commands.push_back(takeLast(m_redo));
        CommandPlayer(*m_session).step(m_commands.back());
    } else if (!m_later.empty()) {
        m_earlier.push_back(take());
        put(takeLast(m_later));
        replay();
    }
}

void CommandLog::restart(const std::vector<Command> &commands, const std::filesystem::path &path)
{
    Kept opened{commands, commands.size(), {}, path};
    for (std::size_t i = 0; i < opened.commands.size(); ++i)
        opened.commands[i].line = std::ptrdiff_t(i) + 1;
    auto fresh = std::make_unique<Session>();
    CommandPlayer(*fresh).play(opened.commands);
    m_redo.clear(); // an Open is a new step: what was undone before it is gone
    m_later.clear();
    m_earlier.push_back(take());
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
    auto fresh = std::make_unique<Session>();
    CommandPlayer(*fresh).play(m_commands);
    m_session = std::move(fresh);
}

} // namespace model
