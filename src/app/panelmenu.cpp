/*
 * Gives a widget a context menu made of its own actions: install selects that policy, and add
 * appends an entry owned by the panel.
 */
#include "panelmenu.h"

#include <QAction>
#include <QWidget>

namespace app {

void PanelMenu::install(QWidget *panel)
{
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction *PanelMenu::add(QWidget *panel, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, panel);
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
    panel->addAction(action);
    return action;
}

} // namespace app
