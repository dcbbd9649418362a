#include "panelmenu.h"

#include <QAction>
#include <QWidget>

namespace app {

void PanelMenu::install(QWidget *panel)
{
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction *PanelMenu::add(QWidget *panel, const QString &text, const QKeySequence &key)
{
    auto *action = new QAction(text, panel);
    action->setShortcut(key);
    action->setShortcutVisibleInContextMenu(true);
    panel->addAction(action);
    return action;
}

} // namespace app
