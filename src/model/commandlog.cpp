/*
 * Keeps a session reproducible from its list of commands, so that undoing means shortening the
 * list and rebuilding. run() and the redo of a single command step the live session forward; undo,
 * restart, restore and the redo of an Open change the log and then call replay(), which builds a
 * new session. Whole logs move between the current members and the m_earlier and m_later stacks
 * through take() and put(). These two leave m_session alone, so it is stale until replay() has
 * run.
 */
#include "commandlog.h"

#include "commandplayer.h"

#include <algorithm>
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

// The first checkpoint after the first `at` commands.
template<typename Checkpoints>
auto firstAfter(Checkpoints &checkpoints, std::size_t at)
{
    // A checkpoint exactly at `at` counts as before it: with checkpoints at 256 and 512, 512 gives
    // the end and 511 gives the second.
    return std::upper_bound(checkpoints.begin(), checkpoints.end(), at,
                            [](std::size_t a, const auto &c) { return a < c.at; });
}

template<typename Checkpoints>
std::size_t bytesOf(const Checkpoints &checkpoints)
{
    std::size_t bytes = checkpoints.capacity() * sizeof(typename Checkpoints::value_type);
    for (const auto &c : checkpoints)
        bytes += c.state.size() - sizeof c.state;
    return bytes;
}

} // namespace

// A spacing of 0 would let checkpointIfDue() insert a second checkpoint at a place that already
// has one.
CommandLog::CommandLog(std::size_t checkpointSpacing)
    : m_session(std::make_unique<Session>()), m_spacing(std::max<std::size_t>(checkpointSpacing, 1))
{
}

CommandLog::~CommandLog() = default;

Outcome CommandLog::run(const Command &command)
{
    Command recorded = command;
    recorded.line = std::ptrdiff_t(m_commands.size()) + 1;
    // Must come before the push, as it goes by the log's length: after an undo from 512 to 511,
    // the checkpoint at 512 includes the undone command and would otherwise pass for the new
    // one's.
    dropCheckpointsPastEnd();
    m_commands.push_back(recorded);
    m_redo.clear();
    m_later.clear();
    const Outcome outcome = CommandPlayer(*m_session).step(recorded);
    checkpointIfDue(*m_session, m_commands.size());
    return outcome;
}

void CommandLog::undo()
{
    if (m_commands.size() > m_opened) {
        m_redo.push_back(takeLast(m_commands));
    } else if (!m_earlier.empty()) {
        // The opened log leaves with its redo list and checkpoints, so redo() can bring it back
        // whole.
        m_later.push_back(take());
        put(takeLast(m_earlier));
    } else {
        return;
    }
    replay();
}

void CommandLog::redo()
{
    // Single commands go first: they were undone after the Open in m_later was, so they precede
    // it.
    if (!m_redo.empty()) {
        m_commands.push_back(takeLast(m_redo));
        CommandPlayer(*m_session).step(m_commands.back());
        checkpointIfDue(*m_session, m_commands.size());
    } else if (!m_later.empty()) {
        m_earlier.push_back(take());
        put(takeLast(m_later));
        replay();
    }
}

void CommandLog::restart(const std::vector<Command> &commands, const std::filesystem::path &path)
{
    // Copied before take() empties m_commands, which `commands` may refer to.
    Kept opened{commands, commands.size(), {}, path, {}};
    for (std::size_t i = 0; i < opened.commands.size(); ++i)
        opened.commands[i].line = std::ptrdiff_t(i) + 1;
    m_redo.clear(); // an Open is a new step: what was undone before it is gone
    m_later.clear();
    dropCheckpointsPastEnd();
    m_earlier.push_back(take());
    put(std::move(opened));
    replay();
}

CommandLog::History CommandLog::history() const
{
    const auto logOf = [](const std::vector<Command> &commands, std::size_t opened, const std::vector<Command> &redo,
                          const std::filesystem::path &path) {
        return History::Log{commands, opened, {redo.rbegin(), redo.rend()}, path};
    };
    History history;
    for (const Kept &log : m_earlier)
        history.earlier.push_back(logOf(log.commands, log.opened, log.redo, log.path));
    history.current = logOf(m_commands, m_opened, m_redo, m_path);
    for (const Kept &log : m_later)
        history.later.push_back(logOf(log.commands, log.opened, log.redo, log.path));
    return history;
}

void CommandLog::restore(History history)
{
    // Numbered as run() and restart() number them: each command by its place in its log,
    // the ones to redo by the places they take back.
    const auto kept = [](History::Log log) {
        const std::size_t count = log.commands.size();
        for (std::size_t i = 0; i < count; ++i)
            log.commands[i].line = std::ptrdiff_t(i) + 1;
        // After 3 commands, two to redo get 4 and 5, continuing the count.
        for (std::size_t i = 0; i < log.redo.size(); ++i)
            log.redo[i].line = std::ptrdiff_t(count + i) + 1;
        // No checkpoints come along; replay() makes them once a log is current.
        return Kept{std::move(log.commands), std::min(log.opened, count), {log.redo.rbegin(), log.redo.rend()},
                    std::move(log.path), {}};
    };
    m_earlier.clear();
    m_later.clear();
    for (History::Log &log : history.earlier)
        m_earlier.push_back(kept(std::move(log)));
    for (History::Log &log : history.later)
        m_later.push_back(kept(std::move(log)));
    put(kept(std::move(history.current)));
    replay();
}

std::size_t CommandLog::checkpointBytes() const
{
    std::size_t bytes = bytesOf(m_checkpoints);
    for (const std::vector<Kept> *logs : {&m_earlier, &m_later})
        for (const Kept &log : *logs)
            bytes += bytesOf(log.checkpoints);
    return bytes;
}

CommandLog::Kept CommandLog::take()
{
    return Kept{std::exchange(m_commands, {}), std::exchange(m_opened, 0), std::exchange(m_redo, {}),
                std::exchange(m_path, {}), std::exchange(m_checkpoints, {})};
}

void CommandLog::put(Kept log)
{
    m_commands = std::move(log.commands);
    m_opened = log.opened;
    m_redo = std::move(log.redo);
    m_path = std::move(log.path);
    m_checkpoints = std::move(log.checkpoints);
}

// The session of the whole log, from its last checkpoint (or a fresh start-up) on. The
// new session is built whole before it replaces the old one.
void CommandLog::replay()
{
    const auto next = firstAfter(m_checkpoints, m_commands.size());
    auto fresh = std::make_unique<Session>();
    std::size_t from = 0;
    // With 600 commands and checkpoints at 256 and 512, the one at 512 is restored and the last 88
    // commands run. The iterator and `last` are not used after this block, because
    // checkpointIfDue() may insert into the vector.
    if (next != m_checkpoints.begin()) {
        const Checkpoint &last = *std::prev(next);
        last.state.restore(*fresh);
        from = last.at;
    }
    CommandPlayer player(*fresh);
    for (std::size_t i = from; i < m_commands.size(); ++i) {
        player.step(m_commands[i]);
        checkpointIfDue(*fresh, i + 1);
    }
    m_session = std::move(fresh);
}

void CommandLog::checkpointIfDue(const Session &session, std::size_t at)
{
    const auto next = firstAfter(m_checkpoints, at);
    const std::size_t last = next == m_checkpoints.begin() ? 0 : std::prev(next)->at;
    // Redoing up to a checkpoint that was kept gives a distance of 0, so it is not stored twice.
    if (at - last >= m_spacing)
        m_checkpoints.insert(next, Checkpoint{at, SessionState(session)});
}

void CommandLog::dropCheckpointsPastEnd()
{
    m_checkpoints.erase(firstAfter(m_checkpoints, m_commands.size()), m_checkpoints.end());
}

} // namespace model
