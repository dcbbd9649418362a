#include "standardstreams.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace render {
namespace {

// True when fd was closed and now stands on /dev/null.
bool reopenIfClosed(int fd, int flags)
{
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return false;
    // open() returns the lowest free descriptor, which is fd only if every lower one is
    // open: the streams are claimed in order 0, 1, 2.
    const int opened = ::open("/dev/null", flags);
    if (opened != -1 && opened != fd) {
        ::dup2(opened, fd);
        ::close(opened);
    }
    return true;
}

} // namespace

StandardStreams StandardStreams::claim()
{
    StandardStreams streams;
    streams.inputClosed = reopenIfClosed(STDIN_FILENO, O_RDONLY);
    streams.outputClosed = reopenIfClosed(STDOUT_FILENO, O_WRONLY);
    streams.errorClosed = reopenIfClosed(STDERR_FILENO, O_WRONLY);
    std::signal(SIGPIPE, SIG_IGN);
    return streams;
}

bool StandardStreams::writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

} // namespace render
