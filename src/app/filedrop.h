#pragma once

#include <QString>

class QMimeData;

namespace app {

// The one local file a drag carries, or an empty string when it carries anything else
// (no file, several, a remote address). Both windows take such a drop as Open.
QString droppedFile(const QMimeData *mime);

// The session link a drag carries (one address, or text, that is a link: script/link.h),
// or an empty string. Both windows open it as a link.
QString droppedLink(const QMimeData *mime);

} // namespace app
