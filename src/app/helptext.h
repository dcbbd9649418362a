#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <utility>

class QAction;

namespace app {

// A key as the help and the tooltips spell it: the platform's own text ("Ctrl+D").
QString keyText(const QKeySequence &key);

// The help page (F1), rich text: every mouse action and every key. The keys are read
// from the controls and actions themselves, so the page cannot drift from them:
// buttonKeys are the panel's buttons (caption, key) in the form's order, menu the
// context menu's actions (those with keys are listed, in their order), and showPanel
// the drawing window's own action, the way back to a closed panel.
QString helpText(const QList<std::pair<QString, QKeySequence>> &buttonKeys, const QList<QAction *> &menu,
                 const QAction &showPanel);

} // namespace app
