#pragma once

#include "durablefile.h"
#include "script.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// Session files: a session's command log saved as a script (the format of script.h,
// after a comment header), so that splinepad opens it again and splinepad-render draws
// it. Both functions report a failure as one sentence for a message box, naming the file
// (its path as the file system spells it, UTF-8 on the desktop).

// The log as a session file: the commands after a comment header that says how to open
// and render it.
std::string sessionText(const std::vector<Command> &commands);

// Files larger than this are refused unread: a session of clicks takes a few bytes a
// command, so anything near it is not a session file.
constexpr std::int64_t MaxSessionFileBytes = std::int64_t(64) * 1024 * 1024;

// The commands of the file at path, or (in error) why it cannot be opened: unreadable,
// larger than MaxSessionFileBytes, or not a valid script (the parser's line and message).
std::optional<std::vector<Command>> readSessionFile(const std::filesystem::path &path, std::string &error);

// Why a file larger than MaxSessionFileBytes is not opened, naming it as name.
std::string sessionFileTooLarge(std::string_view name);

// The commands of a session file's text already read (a file the browser hands over),
// or (in error) why it cannot be opened, naming it as name: what readSessionFile says of
// a file that is not a valid script.
std::optional<std::vector<Command>> readSessionText(std::string_view text, std::string_view name, std::string &error);

// Writes text to path durably (replaceFile: whole or not at all, on the disk when it
// returns), so that a failed save, or a crash during one, leaves the old file; an
// existing file keeps its permissions, and a symbolic link its target. nullopt on
// success, else why not. calls: the system calls replaceFile makes, for tests.
std::optional<std::string> writeSessionFile(const std::filesystem::path &path, std::string_view text,
                                            const FileCalls &calls = FileCalls::system());

} // namespace script
