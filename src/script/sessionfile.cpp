#include "sessionfile.h"

#include <QFile>
#include <QSaveFile>

namespace script {
namespace {

QString cannotOpen(const QString &path, const QString &why)
{
    return QStringLiteral("Cannot open \"%1\": %2").arg(path, why);
}

} // namespace

std::optional<QList<Command>> readSessionFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = cannotOpen(path, file.errorString() + QLatin1Char('.'));
        return std::nullopt;
    }
    const QString tooLarge = QStringLiteral("it is larger than %1 MB, too large for a session file.")
                                 .arg(MaxSessionFileBytes / (1024 * 1024));
    if (file.size() > MaxSessionFileBytes) {
        error = cannotOpen(path, tooLarge);
        return std::nullopt;
    }
    // Read one byte more than allowed: a file that grew, or one that has no size (a
    // pipe), is refused all the same.
    const QByteArray text = file.read(MaxSessionFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = cannotOpen(path, file.errorString() + QLatin1Char('.'));
        return std::nullopt;
    }
    if (text.size() > MaxSessionFileBytes) {
        error = cannotOpen(path, tooLarge);
        return std::nullopt;
    }
    Script script = parseScript(text);
    if (!script.ok()) {
        error = cannotOpen(path, script.error->toString() + QLatin1Char('.'));
        return std::nullopt;
    }
    return std::move(script.commands);
}

std::optional<QString> writeSessionFile(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return std::nullopt;
    const QString why = file.errorString();
    file.cancelWriting();
    return QStringLiteral("Cannot save \"%1\": %2.").arg(path, why);
}

} // namespace script
