/*
 * Keeps a text in step with the command log by working out one cut and one append, and decides
 * when writes are flushed.
 */
#include "journal.h"

#include "sessionfile.h"

namespace script {
namespace {

// The same line of script: where each came from does not count.
bool sameLine(Command a, const Command &b)
{
    a.line = b.line;
    return a == b;
}

} // namespace

JournalText::Edit JournalText::update(const std::vector<Command> &commands)
{
    Edit edit;
    const bool first = m_ends.empty();
    if (first) {
        edit.append = sessionText({});
        m_ends.push_back(edit.append.size());
    }
    std::size_t same = 0;
    while (same < m_commands.size() && same < commands.size() && sameLine(m_commands[same], commands[same]))
        ++same;
    m_commands.resize(same);
    // There is one end more than commands, as the header has one too: with ends {40, 52, 57} and
    // only the first command shared, {40, 52} stays and keep is 52.
    m_ends.resize(same + 1);
    edit.keep = first ? 0 : m_ends.back();
    for (std::size_t i = same; i < commands.size(); ++i) {
        edit.append += formatCommand(commands[i]);
        edit.append += '\n';
        m_commands.push_back(commands[i]);
        m_ends.push_back(edit.keep + edit.append.size());
    }
    return edit;
}

void JournalText::forget()
{
    m_commands.clear();
    m_ends.clear();
}

bool FlushPolicy::wrote(Clock::time_point now)
{
    if (!m_lastFlush || now - *m_lastFlush >= Interval) {
        m_lastFlush = now;
        m_due.reset();
        return true;
    }
    // A due time already set stays, so a burst cannot put it off: after a flush at 0 s, writes at
    // 0.3 s and 0.6 s both leave it at 1 s.
    if (!m_due)
        m_due = *m_lastFlush + Interval;
    return false;
}

bool FlushPolicy::flushIfDue(Clock::time_point now)
{
    if (!m_due || now < *m_due)
        return false;
    m_lastFlush = now;
    m_due.reset();
    return true;
}

} // namespace script
