#pragma once

#include <QString>

class QMimeData;

namespace app {

// The one local file a drag carries, or an empty string when it carries anything else
// (no file, several, a remote address). Both windows take such a drop as Open.
QString droppedFile(const QMimeData *mime);

} // namespace app
