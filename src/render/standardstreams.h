#pragma once

class QByteArray;

namespace render {

// The renderer's standard input, output and error as the caller left them.
//
// claim() must run first in main, before anything opens a file: a stream the caller
// closed is reopened on /dev/null at once, so that no file Qt opens later (its event
// notifier, a font) takes that descriptor and receives the messages or the image, or is
// read as the script. It also ignores SIGPIPE, so that a closed pipe on the other end of
// stderr or stdout makes a write fail (EPIPE) instead of ending the process before the
// image is written.
//
// input, output and error are the descriptors the renderer uses as its standard streams:
// 0, 1 and 2 in the program; the fuzz target gives it files of its own.
struct StandardStreams
{
    int input = 0;
    int output = 1;
    int error = 2;
    bool inputClosed = false;
    bool outputClosed = false;
    bool errorClosed = false;

    static StandardStreams claim();

    // Writes every byte to fd, resuming after signals and short writes; on failure
    // returns false with errno set.
    static bool writeAll(int fd, const QByteArray &bytes);
};

} // namespace render
