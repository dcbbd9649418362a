#pragma once

#include "model/command.h"
#include "script/journal.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The files the running instances keep their sessions in (script::JournalText), one
// each, "session-XXXXXXXXXXXX.script" in the recovery folder. An instance holds an
// exclusive lock (flock) on its file for as long as it runs, and the kernel lets go of
// it however the process ends: a file whose lock can be taken belongs to an instance
// that ended without removing it, through a crash, a kill or a power cut. Nothing goes
// by process ids, which another process may have taken since.
//
// POSIX only: open, flock, pwrite, ftruncate, rename, unlink, and the flushes of
// script/durablefile.h.

// $XDG_STATE_HOME/splinepad, or ~/.local/state/splinepad when it is unset or not an
// absolute path (the XDG base directories' rule); empty when neither can be told.
std::filesystem::path recoveryFolder();

// This instance's file, locked from its creation to its end.
class JournalFile
{
public:
    // A new file in folder (made, private, if missing) holding the header of an empty
    // session; nullptr and why not in error.
    static std::unique_ptr<JournalFile> create(const std::filesystem::path &folder, std::string &error);
    // An ordinary end: the file goes.
    ~JournalFile();
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    const std::filesystem::path &path() const { return m_path; }

    // Brings the file to the commands (written at once, flushed by the policy); nullopt,
    // or why the write failed, in which case the next record writes the file whole.
    std::optional<std::string> record(const std::vector<model::Command> &commands,
                                      script::FlushPolicy::Clock::time_point now);
    // Flushes the writes not yet flushed, if that is due at now.
    void flushIfDue(script::FlushPolicy::Clock::time_point now);
    // When the flush of writes not yet flushed is due, if any.
    std::optional<script::FlushPolicy::Clock::time_point> flushDue() const { return m_policy.dueAt(); }
    // How many times the file was flushed.
    int flushes() const { return m_flushes; }

private:
    JournalFile(int fd, std::filesystem::path path);
    std::optional<std::string> write(const std::vector<model::Command> &commands);
    void flush();

    int m_fd;
    std::filesystem::path m_path;
    script::JournalText m_text;
    script::FlushPolicy m_policy;
    int m_flushes = 0;
    bool m_nameSynced = false;
};

// A file an instance left behind, locked while it is offered, so that no other instance
// starting meanwhile offers it too. Unlocked, and left as it is, when it goes.
class LeftJournal
{
public:
    LeftJournal(LeftJournal &&other) noexcept;
    LeftJournal &operator=(LeftJournal &&other) noexcept;
    ~LeftJournal();

    const std::filesystem::path &path() const { return m_path; }
    // When its session last changed (the file's modification time).
    std::time_t changed() const { return m_changed; }
    // Its commands, or nullopt with the reader's sentence naming the file in error.
    const std::optional<std::vector<model::Command>> &commands() const { return m_commands; }
    const std::string &error() const { return m_error; }
    // Removes the file.
    void discard();

private:
    friend std::vector<LeftJournal> claimLeftJournals(const std::filesystem::path &folder);
    LeftJournal(int fd, std::filesystem::path path);

    int m_fd;
    std::filesystem::path m_path;
    std::time_t m_changed = 0;
    std::optional<std::vector<model::Command>> m_commands;
    std::string m_error;
};

// The files in folder that no running instance holds, newest first, each locked; those
// that hold an empty session are removed on the way, having nothing to give back.
std::vector<LeftJournal> claimLeftJournals(const std::filesystem::path &folder);

} // namespace app
