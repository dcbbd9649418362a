#pragma once

#include "command.h"
#include "message.h"
#include "session.h"
#include "sessionstate.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace model {

// A session is its command log: the commands the user gave since start-up, and the
// Session they made (saved, the log is a session file: script::sessionText). Whatever the log holds, the session equals a
// fresh start-up with the log's commands replayed on it, pixel for pixel, point for point
// and colour for colour (the spline's working arrays included, which carry over from
// one Draw to the next).
//
// Undo drops the last command and rebuilds the session that way, quietly (the messages
// the commands gave when they ran are not given again); the dropped command goes onto the
// redo list. Redo runs it again, quietly, on the state it first ran on. A new command
// empties the redo list. Both are unlimited.
//
// So that Undo costs the same however long the log, the log keeps checkpoints: the
// session saved (SessionState) after every checkpointSpacing commands. Undo restores the
// nearest checkpoint at or before the new end and replays only the commands after it,
// at most checkpointSpacing − 1 of them; what it rebuilds is the same, to the bit, as a
// fresh start-up with the whole shortened log replayed. Checkpoints past the end stay
// while the commands after the end can still be redone, and go with the redo list.
//
// Opening a session file (restart) is undoable too, so that a stray Open loses nothing:
// the log that was replaced is kept, with the file it belongs to. The opened file's
// commands are the start of the new log; Undo takes back the commands given after them,
// and Undo at that start gives back the session from before the Open, rebuilt the same
// way, with its own history. Redo then opens the file again, with the redo list the
// opened log had. Like a new command, an Open empties the redo list.
//
// The session object is replaced by undo, redo and restart: callers ask session() every
// time rather than keeping a reference.
class CommandLog
{
public:
    // With checkpointSpacing commands between checkpoints (at least 1).
    explicit CommandLog(std::size_t checkpointSpacing = DefaultCheckpointSpacing);
    ~CommandLog();

    // A checkpoint of a lesson's surface takes some 10 to 20 kB, so one every 256
    // commands keeps them under 100 bytes a command, while an Undo replays at most 255
    // commands (a few milliseconds at 51 points a Draw).
    static constexpr std::size_t DefaultCheckpointSpacing = 256;

    const Session &session() const { return *m_session; }
    const std::vector<Command> &commands() const { return m_commands; }

    // Runs the command on the session and records it (whatever its outcome: a command
    // that was refused or faulted is part of the session as much as any other).
    Outcome run(const Command &command);

    bool canUndo() const { return m_commands.size() > m_opened || !m_earlier.empty(); }
    bool canRedo() const { return !m_redo.empty() || !m_later.empty(); }
    void undo();
    void redo();
    // The commands Redo runs one by one, the next first (an undone Open is not among
    // them). Running the log's commands and then these, and undoing as many, gives a log
    // with the same session and the same list.
    std::vector<Command> redoCommands() const { return {m_redo.rbegin(), m_redo.rend()}; }

    // A fresh start-up with these commands replayed quietly: opening the session file at
    // path. The log it replaces is kept for Undo; the redo list is emptied.
    void restart(const std::vector<Command> &commands, const std::filesystem::path &path = {});

    // The whole history as data, for a log that outlives its program (the page keeps it
    // in the browser's storage): the logs an Open replaced (the latest last), the current
    // one, and the logs whose Open was undone (the next to redo last). A log restored
    // from it undoes and redoes, step for step, as this one does.
    struct History
    {
        struct Log
        {
            std::vector<Command> commands;
            std::size_t opened = 0;    // how many of the commands came from the file opened
            std::vector<Command> redo; // the next to redo first, as redoCommands gives it
            std::filesystem::path path;
        };
        std::vector<Log> earlier;
        Log current;
        std::vector<Log> later;
    };
    History history() const;
    // This history in place of the log's own, the current log replayed (a log's opened
    // is at most its length).
    void restore(History history);

    // The file the current log was opened from or last saved to (empty if none).
    const std::filesystem::path &path() const { return m_path; }
    void setPath(const std::filesystem::path &path) { m_path = path; }

    // The bytes the checkpoints of every log kept hold (for the benchmarks).
    std::size_t checkpointBytes() const;

private:
    // The session after the first `at` commands of a log.
    struct Checkpoint
    {
        std::size_t at;
        SessionState state;
    };

    // A log other than the current one: replaced by an Open, or an Open undone.
    struct Kept
    {
        std::vector<Command> commands;
        std::size_t opened = 0;
        std::vector<Command> redo;
        std::filesystem::path path;
        std::vector<Checkpoint> checkpoints;
    };

    Kept take();
    void put(Kept log);
    void replay();
    // Saves the session, that of the log's first `at` commands, when `at` lies
    // checkpointSpacing past the checkpoint before it.
    void checkpointIfDue(const Session &session, std::size_t at);
    // Drops the checkpoints after the log's end, when the redo list goes.
    void dropCheckpointsPastEnd();

    std::unique_ptr<Session> m_session;
    std::vector<Command> m_commands;
    std::size_t m_opened = 0; // how many of m_commands came from the file opened
    std::vector<Command> m_redo; // the last undone command at the end
    std::filesystem::path m_path;
    std::vector<Kept> m_earlier; // logs replaced by an Open, the latest at the end
    std::vector<Kept> m_later;   // logs whose Open was undone, the next to redo at the end
    std::vector<Checkpoint> m_checkpoints; // in order of `at`, none at 0 (a fresh start-up)
    std::size_t m_spacing;
};

} // namespace model
