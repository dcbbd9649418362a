/*
 * Reads and writes session files, and words each failure as a sentence in the user's language that
 * names the file. Reading checks the path, loads the bytes up to a limit and hands them to
 * readSessionText, which parses them and also serves text that came from elsewhere. Writing
 * settles which file is really meant, then leaves the replacement to replaceFile.
 */
#include "sessionfile.h"

#include "texts/catalog.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace script {
namespace {

namespace fs = std::filesystem;

// unique_ptr calls this only for a non-null pointer, so a failed fopen needs no special care.
struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The system's sentence for the error in errno, as strerror gives it.
std::string lastError()
{
    // Call it before anything else can change errno.
    return std::generic_category().message(errno);
}

std::string cannotOpen(std::string_view name, std::string_view why)
{
    return texts::tr(texts::Id::SessionCannotOpen, {{"name", name}, {"why", why}});
}

std::string tooLargeReason()
{
    // The limit in whole megabytes: 64 * 1024 * 1024 bytes gives "64".
    return texts::tr(texts::Id::SessionTooLarge, {{"megabytes", std::to_string(MaxSessionFileBytes / (1024 * 1024))}});
}

std::string cannotSave(const fs::path &path, std::string_view why)
{
    return texts::tr(texts::Id::SessionCannotSave, {{"name", path.string()}, {"why", why}});
}

} // namespace

std::string sessionText(const std::vector<Command> &commands)
{
    return writeScript(commands, texts::english(texts::Id::SessionHeader));
}

std::optional<std::vector<Command>> readSessionFile(const fs::path &path, std::string &error)
{
    std::error_code ec;
    // Tested first because on some systems fopen opens a directory for reading and only the read
    // fails. The error_code overloads keep the file system calls from throwing.
    if (fs::is_directory(path, ec)) {
        error = cannotOpen(path.string(), texts::tr(texts::Id::SessionIsDirectory));
        return std::nullopt;
    }
    errno = 0;
    const File file{std::fopen(path.c_str(), "rb")};
    if (!file) {
        error = cannotOpen(path.string(), lastError() + '.');
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > std::uintmax_t(MaxSessionFileBytes)) {
        error = sessionFileTooLarge(path.string());
        return std::nullopt;
    }
    // Read one byte more than allowed: a file that grew, or one that has no size (a
    // pipe), is refused all the same.
    std::string text;
    // After an error file_size returns the largest uintmax_t, which must not reach reserve.
    if (!ec)
        text.reserve(size);
    char buffer[1 << 16];
    // Stops once the text is past the limit, so it holds at most one buffer, 64 KiB, more than
    // allowed. A short read is the end or an error, which ferror tells apart below.
    while (text.size() <= std::size_t(MaxSessionFileBytes)) {
        errno = 0;
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(file.get())) {
        error = cannotOpen(path.string(), lastError() + '.');
        return std::nullopt;
    }
    if (text.size() > std::size_t(MaxSessionFileBytes)) {
        error = sessionFileTooLarge(path.string());
        return std::nullopt;
    }
    return readSessionText(text, path.string(), error);
}

std::string sessionFileTooLarge(std::string_view name)
{
    return cannotOpen(name, tooLargeReason());
}

std::optional<std::vector<Command>> readSessionText(std::string_view text, std::string_view name, std::string &error)
{
    // Repeated here because text may arrive without passing through readSessionFile.
    if (text.size() > std::size_t(MaxSessionFileBytes)) {
        error = sessionFileTooLarge(name);
        return std::nullopt;
    }
    Script script = parseScript(text);
    if (!script.ok()) {
        error = cannotOpen(name, texts::tr(texts::Id::FullStop, {{"sentence", script.error->text()}}));
        return std::nullopt;
    }
    // The member is moved explicitly, since a plain return would copy the commands into the
    // optional.
    return std::move(script.commands);
}

std::optional<std::string> writeSessionFile(const fs::path &path, std::string_view text, const FileCalls &calls)
{
    std::error_code ec;
    fs::path target = path;
    // A link is followed first, so that the file it points to is replaced and not the link.
    // Messages still name the path the caller gave.
    if (fs::is_symlink(path, ec)) {
        target = fs::weakly_canonical(path, ec);
        if (ec)
            return cannotSave(path, ec.message());
    }
    if (fs::is_directory(target, ec))
        return cannotSave(path, texts::tr(texts::Id::SessionSaveIsDirectory));

    // replaceFile returns a reason only when it fails.
    if (std::optional<std::string> why = replaceFile(target, text, calls))
        return cannotSave(path, *why);
    return std::nullopt;
}

} // namespace script
