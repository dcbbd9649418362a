#include "runtimedirectory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace shell {

#ifdef Q_OS_UNIX
namespace {

// The user's name as Qt's fallback spells it: the login name, or the uid if it has none.
QByteArray userName(uid_t uid)
{
    if (const passwd *entry = getpwuid(uid); entry && entry->pw_name && *entry->pw_name)
        return QByteArray(entry->pw_name);
    return QByteArray::number(uid);
}

// A directory of ours that nobody else can enter, reached without a symbolic link.
bool isPrivateDirectory(const QByteArray &path, uid_t uid)
{
    struct stat info;
    return lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid
        && (info.st_mode & 07777) == 0700;
}

} // namespace

void provideRuntimeDirectory()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const uid_t uid = geteuid();
    const QByteArray path = QFile::encodeName(QDir::tempPath()) + "/runtime-" + userName(uid);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return;
    if (isPrivateDirectory(path, uid))
        qputenv("XDG_RUNTIME_DIR", path);
}
#else
void provideRuntimeDirectory() {}
#endif

} // namespace shell
