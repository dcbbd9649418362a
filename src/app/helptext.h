#pragma once

#include <QKeySequence>
#include <QString>

namespace app {

// A key as the help and the tooltips spell it: the platform's own text ("Ctrl+D").
QString keyText(const QKeySequence &key);

// The help page (F1), rich text: the desktop's help rows (ui/help.h), every mouse action
// and every key, made from the same command table as the buttons, menu and keys.
QString helpText();

} // namespace app
