#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// The template for a target's temporary folders: in /dev/shm where that is a folder this
// process can write (memory: laying out, truncating and flushing files there costs no
// disk, and on ext4 truncating a file that held data makes its close write it out), in
// the system's temporary folder otherwise.
inline QString scratchTemplate(const char *name)
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString root = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return root + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("-XXXXXX");
}
