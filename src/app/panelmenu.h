#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace app {

// The Control Panel's context menu, opened by a right-click on the panel (its buttons
// keep their own behaviour): the commands that have no button of their own. Each entry
// is a QAction on the panel, so that its key works whenever the panel is active; add the
// same action to another window for its key to work there too.
class PanelMenu
{
public:
    static void install(QWidget *panel);
    // A new entry at the end of the menu, showing its key.
    static QAction *add(QWidget *panel, const QString &text, const QList<QKeySequence> &keys = {});
};

} // namespace app
