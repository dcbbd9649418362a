#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace script {

// Files written so that a crash or a power cut at any moment leaves either the old file or
// the new one, whole: the bytes go to a temporary file beside the target, which is flushed
// to the disk, renamed over the target, and then the folder is flushed, so that the
// rename itself is on the disk when the write returns. Without the first flush, a file
// system that does not order data before renames may put the rename on the disk before
// the data, and leave an empty file in place of both.
//
// On POSIX systems the flushes are fsync (F_FULLFSYNC where the system has it, which also
// empties the drive's cache); elsewhere a replace flushes the C library's buffers only.
//
// The system calls a replace makes, one member each, so that a test can make any of them
// fail (or do something first, such as remove the folder). Each returns 0 or −1 with
// errno set, as the system's own do.
struct FileCalls
{
    // Writes all of the bytes to the open descriptor.
    std::function<int(int fd, std::string_view bytes)> write;
    // Flushes the descriptor's file (or folder) to the disk.
    std::function<int(int fd)> sync;
    std::function<int(int fd)> close;
    std::function<int(const std::filesystem::path &from, const std::filesystem::path &to)> rename;

    // The system's own calls.
    static const FileCalls &system();
};

// Flushes an open file to the disk; 0, or −1 with errno set.
int syncDescriptor(int fd);

// Flushes a folder to the disk, so that the names made, renamed or removed in it last;
// nullopt, or the system's reason. A folder that cannot be opened for reading, or a file
// system that cannot flush folders, is passed over: there is nothing more to do there.
std::optional<std::string> syncFolder(const std::filesystem::path &folder, const FileCalls &calls = FileCalls::system());

// Replaces the file at target with bytes durably, as above. A new file gets the
// permissions the process's umask gives; an existing one keeps its own (target must not
// be a symbolic link: resolve it first). nullopt on success, else the system's reason
// ("No space left on device"), and then the old file is as it was and no temporary file
// is left. The one exception is a failure to flush the folder: it comes after the
// rename, so the new file is in place, but not known to be on the disk.
std::optional<std::string> replaceFile(const std::filesystem::path &target, std::string_view bytes,
                                       const FileCalls &calls = FileCalls::system());

} // namespace script
