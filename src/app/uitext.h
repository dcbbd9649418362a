#pragma once

#include "texts/catalog.h"

#include <QString>

namespace app {

// A text of the catalog as the desktop shows it, in the user's language.
inline QString uiText(texts::Id id, texts::Args args = {})
{
    return QString::fromStdString(texts::tr(id, args));
}

} // namespace app
