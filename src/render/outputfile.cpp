/*
 * Chooses by what a path names how bytes reach it, and returns a failure as text, with nullopt for
 * success. write() looks the path up with identify(): "-" and existing files that are not regular
 * go to writeThrough(), the rest to replace(). isSameFileAs() uses the same lookup and changes
 * nothing on disk.
 */
#include "outputfile.h"

#include "standardstreams.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace render {
namespace {

bool isStandardStream(const QString &path)
{
    return path == QLatin1String("-");
}

// The file a path (or the standard stream fd for "-") names, following symbolic links;
// nullopt when there is none.
std::optional<struct stat> identify(const QString &path, int standardFd)
{
    struct stat st;
    const int rc = isStandardStream(path) ? ::fstat(standardFd, &st) : ::stat(QFile::encodeName(path).constData(), &st);
    if (rc != 0)
        return std::nullopt;
    return st;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool OutputFile::isSameFileAs(const QString &scriptPath, int standardInput) const
{
    const std::optional<struct stat> out = identify(m_path, m_standardOutput);
    const std::optional<struct stat> script = identify(scriptPath, standardInput);
    // A failed lookup on either side gives false, so an output name that does not exist yet
    // matches no script. Inode numbers repeat across file systems, hence the device test.
    return out && script && S_ISREG(script->st_mode) && out->st_dev == script->st_dev && out->st_ino == script->st_ino;
}

std::optional<QString> OutputFile::write(const QByteArray &bytes) const
{
    const std::optional<struct stat> existing = identify(m_path, m_standardOutput);
    if (isStandardStream(m_path) || (existing && !S_ISREG(existing->st_mode)))
        return writeThrough(bytes);
    return replace(bytes);
}

std::optional<QString> OutputFile::writeThrough(const QByteArray &bytes) const
{
    if (isStandardStream(m_path)) {
        if (!StandardStreams::writeAll(m_standardOutput, bytes))
            return systemError(errno);
        return std::nullopt;
    }
    // No O_CREAT: it exists; no O_TRUNC: a device or FIFO has nothing to truncate.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    const bool written = StandardStreams::writeAll(fd, bytes);
    // Saved before close(), which may overwrite errno: if both calls fail, the write's reason is
    // returned.
    const int writeError = errno;
    if (::close(fd) != 0 && written)
        return systemError(errno);
    if (!written)
        return systemError(writeError);
    return std::nullopt;
}

std::optional<QString> OutputFile::replace(const QByteArray &bytes) const
{
    QSaveFile file(m_path);
    // A short write counts as a failure. Leaving without a successful commit() makes QSaveFile
    // discard its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace render
