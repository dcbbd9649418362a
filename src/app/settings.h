#pragma once

#include <QSettings>

namespace app {

// The desktop's settings: the link page's address, the language chosen in the menu.
inline QSettings settings()
{
    return QSettings(QStringLiteral("splinepad"), QStringLiteral("splinepad"));
}

} // namespace app
