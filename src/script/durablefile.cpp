/*
 * Writes a file's new content under a temporary name in the target's folder and puts it in place
 * with a rename. replaceFile drives the steps through a FileCalls table, which system() fills with
 * the functions here. Those report failure by returning −1 with errno set, so errno is read right
 * after the call that failed, before another call can change it.
 */
#include "durablefile.h"

#include <cerrno>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace script {
namespace {

namespace fs = std::filesystem;

std::string reason(int error)
{
    return std::generic_category().message(error);
}

// Opening exclusively fails with EEXIST when the name is taken, which createTemporary counts on to
// pick another name.
int openNew(const fs::path &path, [[maybe_unused]] int mode)
{
#ifdef _WIN32
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
#endif
}

// A write may take fewer bytes than it was given, so the loop goes on with the rest until none is
// left; an interrupted one is tried again.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
#ifdef _WIN32
        const int chunk = bytes.size() > 1u << 30 ? 1 << 30 : int(bytes.size());
        const int wrote = ::_write(fd, bytes.data(), unsigned(chunk));
#else
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
#endif
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return -1;
        // No progress without an error could repeat for ever, so it becomes EIO.
        if (wrote == 0) {
            errno = EIO;
            return -1;
        }
        bytes.remove_prefix(std::size_t(wrote));
    }
    return 0;
}

int closeDescriptor(int fd)
{
#ifdef _WIN32
    return ::_close(fd);
#else
    return ::close(fd);
#endif
}

int renamePath(const fs::path &from, const fs::path &to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec)
        return 0;
    errno = ec.value();
    return -1;
}

// A file made new (never an existing one) beside target, for the bytes that will replace
// it: "name.XXXXXX" with six random letters. Its descriptor, or −1 with errno set.
int createTemporary(const fs::path &target, int mode, fs::path &made)
{
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    // Only a taken name is worth another try; other errors go back at once. After 100 taken names
    // errno is still EEXIST, and in either case no file has been made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target.filename().string() + '.';
        for (int i = 0; i < 6; ++i)
            name += Letters[pick(random)];
        made = target.parent_path() / name;
        const int fd = openNew(made, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

const FileCalls &FileCalls::system()
{
    static const FileCalls calls{writeAll, syncDescriptor, closeDescriptor, renamePath};
    return calls;
}

int syncDescriptor(int fd)
{
#if defined(_WIN32)
    return ::_commit(fd);
#else
#ifdef F_FULLFSYNC
    // fsync leaves the data in the drive's cache on these systems.
    if (::fcntl(fd, F_FULLFSYNC) == 0)
        return 0;
#endif
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
#endif
}

std::optional<std::string> syncFolder([[maybe_unused]] const fs::path &folder, [[maybe_unused]] const FileCalls &calls)
{
#ifdef _WIN32
    return std::nullopt; // a folder cannot be opened as a file there
#else
    // parent_path() of a bare name such as a.txt is empty, and open() fails on an empty path.
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> why;
    // EINVAL: the file system keeps no folder data to flush.
    if (calls.sync(fd) != 0 && errno != EINVAL)
        why = reason(errno);
    ::close(fd);
    return why;
#endif
}

std::optional<std::string> replaceFile(const fs::path &target, std::string_view bytes, const FileCalls &calls)
{
    std::error_code ec;
    const fs::file_status existing = fs::status(target, ec);
    const bool keepMode = !ec && fs::exists(existing);
    // An old file with mode 0664 under umask 022 would be opened as 0644, so its mode is set again
    // below; a new one asks for 0666 and ends as 0644.
    const int mode = keepMode ? int(existing.permissions() & fs::perms::mask) : 0666;

    fs::path temporary;
    const int fd = createTemporary(target, mode, temporary);
    if (fd < 0)
        return reason(errno);
    // The first failure is kept and the steps after it are skipped, except the close, which must
    // run in any case to give the descriptor back.
    int error = 0;
#ifndef _WIN32
    // Before the data, so that the flush covers the mode too; open() applied the umask.
    if (keepMode && ::fchmod(fd, mode_t(mode)) != 0)
        error = errno;
#endif
    if (!error && calls.write(fd, bytes) != 0)
        error = errno;
    if (!error && calls.sync(fd) != 0)
        error = errno;
    if (calls.close(fd) != 0 && !error)
        error = errno;
#ifdef _WIN32
    if (!error && keepMode)
        fs::permissions(temporary, existing.permissions(), ec);
#endif
    if (!error && calls.rename(temporary, target) != 0)
        error = errno;
    if (error) {
        fs::remove(temporary, ec);
        return reason(error);
    }
    return syncFolder(target.parent_path(), calls);
}

} // namespace script
