#include "journalfile.h"

#include "script/durablefile.h"
#include "script/sessionfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = "session-";
constexpr std::string_view Suffix = ".script";
// A file is made under this prefix and renamed once locked, so that no instance looking
// for files left behind ever sees one in the moment before its lock is taken.
constexpr std::string_view NewPrefix = ".new-";

std::string lastError()
{
    return std::generic_category().message(errno);
}

// Twelve random letters for a name no other instance picks.
std::string randomName()
{
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string name(Prefix);
    for (int i = 0; i < 12; ++i)
        name += Letters[pick(random)];
    return name + std::string(Suffix);
}

bool writeAll(int fd, std::string_view bytes, off_t at)
{
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
        at += n;
    }
    return true;
}

bool tryLock(int fd)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

fs::path recoveryFolder()
{
    const char *state = std::getenv("XDG_STATE_HOME");
    if (state && fs::path(state).is_absolute())
        return fs::path(state) / "splinepad";
    const char *home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "state" / "splinepad";
    return {};
}

std::unique_ptr<JournalFile> JournalFile::create(const fs::path &folder, std::string &error)
{
    // Private, as the XDG base directories want: the sessions are the user's work.
    std::error_code ec;
    fs::create_directories(folder.parent_path(), ec);
    if (!ec && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        ec.assign(errno, std::generic_category());
    if (ec) {
        error = ec.message();
        return nullptr;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = randomName();
        const fs::path made = folder / (std::string(NewPrefix) + name);
        const int fd = ::open(made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            error = lastError();
            return nullptr;
        }
        if (!tryLock(fd)) { // another instance took it for one left behind, and removes it
            ::close(fd);
            continue;
        }
        if (::rename(made.c_str(), (folder / name).c_str()) != 0) {
            error = lastError();
            ::unlink(made.c_str());
            ::close(fd);
            return nullptr;
        }
        std::unique_ptr<JournalFile> file(new JournalFile(fd, folder / name));
        // Not flushed: an empty session has nothing to lose.
        if (const std::optional<std::string> why = file->write({})) {
            error = *why;
            return nullptr;
        }
        return file;
    }
    error = std::generic_category().message(EEXIST);
    return nullptr;
}

JournalFile::JournalFile(int fd, fs::path path) : m_fd(fd), m_path(std::move(path)) {}

// Removed before it is unlocked: an instance that opened it just before and takes the
// lock after sees a file with no name left (LeftJournal checks) and lets it be.
JournalFile::~JournalFile()
{
    ::unlink(m_path.c_str());
    ::close(m_fd);
}

std::optional<std::string> JournalFile::record(const std::vector<model::Command> &commands,
                                               script::FlushPolicy::Clock::time_point now)
{
    if (std::optional<std::string> why = write(commands))
        return why;
    if (m_policy.wrote(now))
        flush();
    return std::nullopt;
}

std::optional<std::string> JournalFile::write(const std::vector<model::Command> &commands)
{
    const script::JournalText::Edit edit = m_text.update(commands);
    const off_t keep = off_t(edit.keep);
    struct stat st;
    bool ok = ::fstat(m_fd, &st) == 0;
    if (ok && st.st_size != keep)
        ok = ::ftruncate(m_fd, keep) == 0;
    ok = ok && writeAll(m_fd, edit.append, keep);
    if (!ok) {
        const std::string why = lastError();
        m_text.forget();
        return why;
    }
    return std::nullopt;
}

void JournalFile::flushIfDue(script::FlushPolicy::Clock::time_point now)
{
    if (m_policy.flushIfDue(now))
        flush();
}

// A failed flush is not reported: the data is written, and the next write flushes again.
// The first also flushes the folder, so that the file's name is on the disk with it.
void JournalFile::flush()
{
    script::syncDescriptor(m_fd);
    if (!m_nameSynced)
        m_nameSynced = !script::syncFolder(m_path.parent_path());
    ++m_flushes;
}

LeftJournal::LeftJournal(int fd, fs::path path) : m_fd(fd), m_path(std::move(path)) {}

LeftJournal::LeftJournal(LeftJournal &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)), m_changed(other.m_changed),
      m_commands(std::move(other.m_commands)), m_error(std::move(other.m_error))
{
}

LeftJournal &LeftJournal::operator=(LeftJournal &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_changed = other.m_changed;
        m_commands = std::move(other.m_commands);
        m_error = std::move(other.m_error);
    }
    return *this;
}

LeftJournal::~LeftJournal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void LeftJournal::discard()
{
    if (m_fd < 0)
        return;
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

std::vector<LeftJournal> claimLeftJournals(const fs::path &folder)
{
    std::vector<LeftJournal> left;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool isNew = name.starts_with(NewPrefix);
        if (!(name.starts_with(Prefix) || isNew) || !name.ends_with(Suffix))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        struct stat st;
        if (!tryLock(fd) || ::fstat(fd, &st) != 0 || st.st_nlink == 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        LeftJournal journal(fd, it->path());
        if (isNew) { // made by an instance that ended, or is only now making it, before its lock
            journal.discard();
            continue;
        }
        journal.m_changed = st.st_mtime;
        journal.m_commands = script::readSessionFile(journal.m_path, journal.m_error);
        if (journal.m_commands && journal.m_commands->empty())
            journal.discard();
        else
            left.push_back(std::move(journal));
    }
    std::sort(left.begin(), left.end(),
              [](const LeftJournal &a, const LeftJournal &b) { return a.changed() > b.changed(); });
    return left;
}

} // namespace app
