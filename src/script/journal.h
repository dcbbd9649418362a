#pragma once

#include "script.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace script {

// A session kept as it goes, so that an abnormal end loses nothing: at every moment the
// journal's text is the session file of the log's commands (sessionText), a header and
// one line a command. A new command only appends its line; an Undo cuts the text back
// to the end of the line before; an Open or a Redo after that cuts to what the old and
// new logs share and appends the rest. JournalText works out those edits; the file they
// go to is the front end's.
class JournalText
{
public:
    // The change that brings a text of the previous commands to the new ones: cut it to
    // its first `keep` bytes, then append `append`.
    struct Edit
    {
        std::size_t keep = 0;
        std::string append;
    };

    // Nothing written yet: the first edit writes the header too.
    JournalText() = default;

    // The edit from the text last updated to that of commands, which it becomes.
    Edit update(const std::vector<Command> &commands);
    // After a write that failed half-way: nothing is known of the file, so the next
    // update rewrites it whole.
    void forget();

    // The text's length in bytes, as the updates so far have made it.
    std::size_t size() const { return m_ends.empty() ? 0 : m_ends.back(); }

private:
    std::vector<Command> m_commands; // those the text holds, a line each
    std::vector<std::size_t> m_ends;  // where the header and each line end; empty before the first update
};

// When the journal's writes are flushed to the disk (fsync): at most once every
// Interval, so that a burst of clicks costs one flush, and never later than Interval
// after a write, so that a power cut loses at most the last second of work. A crash of
// the program alone loses nothing: each command is written when it is given.
class FlushPolicy
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration Interval = std::chrono::seconds(1);

    // A write happened at now: whether to flush at once (the last flush lies Interval
    // or more behind). If not, a flush is due at dueAt().
    bool wrote(Clock::time_point now);
    // The flush of the writes not yet flushed, if any: whether it is due at now. A due
    // flush is taken to have happened.
    bool flushIfDue(Clock::time_point now);
    std::optional<Clock::time_point> dueAt() const { return m_due; }

private:
    std::optional<Clock::time_point> m_lastFlush;
    std::optional<Clock::time_point> m_due;
};

} // namespace script
