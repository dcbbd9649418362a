#pragma once

#include "texts/catalog.h"

#include <QLocale>
#include <QString>

#include <string>

namespace app {

// A text of the catalog as the desktop shows it, in the user's language.
inline QString uiText(texts::Id id, texts::Args args = {})
{
    return QString::fromStdString(texts::tr(id, args));
}

// The decimal separator of the user's locale (QLocale(): the system's unless the program
// chose another), which the dialogs' number fields show and take besides the point.
inline std::string decimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

} // namespace app
