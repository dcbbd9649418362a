#pragma once

#include <QString>

#include <optional>
#include <utility>

class QByteArray;

namespace render {

// A file splinepad-render writes (the image of -o, the report of --report) and how it is
// written, so that nothing is destroyed that the user did not ask to be written:
//
//  - "-": standard output;
//  - an existing file that is not a regular one (a device such as /dev/null, a FIFO):
//    opened and written through, as a shell redirection would; never replaced;
//  - anything else (a regular file, a symbolic link to one, a new name): the bytes go to
//    a temporary file beside it that is renamed over it once complete, so that a failed
//    run leaves the old file as it was.
class OutputFile
{
public:
    // standardOutput: the descriptor that "-" stands for.
    OutputFile(QString path, int standardOutput) : m_path(std::move(path)), m_standardOutput(standardOutput) {}

    // True when the output and the script (a path, or "-" for standardInput) are one
    // regular file: the same device and inode, whatever names, links or streams lead to
    // it. (A device such as /dev/null may well be both.)
    bool isSameFileAs(const QString &scriptPath, int standardInput) const;

    const QString &path() const { return m_path; }

    // Writes the bytes; on failure, why ("Permission denied").
    std::optional<QString> write(const QByteArray &bytes) const;

private:
    std::optional<QString> writeThrough(const QByteArray &bytes) const;
    std::optional<QString> replace(const QByteArray &bytes) const;

    QString m_path;
    int m_standardOutput;
};

} // namespace render
