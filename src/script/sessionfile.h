#pragma once

#include "script.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace script {

// Session files: a session's command log saved as a script (the format of script.h,
// after a comment header), so that splinepad opens it again and splinepad-render draws
// it. Both functions report a failure as one sentence for a message box, naming the file.

// Files larger than this are refused unread: a session of clicks takes a few bytes a
// command, so anything near it is not a session file.
constexpr qint64 MaxSessionFileBytes = qint64(64) * 1024 * 1024;

// The commands of the file at path, or (in error) why it cannot be opened: unreadable,
// larger than MaxSessionFileBytes, or not a valid script (the parser's line and message).
std::optional<QList<Command>> readSessionFile(const QString &path, QString &error);

// Writes text to path through a temporary file that replaces it only once complete, so
// that a failed save leaves nothing half written; nullopt on success, else why not.
std::optional<QString> writeSessionFile(const QString &path, const QByteArray &text);

} // namespace script
