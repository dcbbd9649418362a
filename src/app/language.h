#pragma once

#include <QString>

#include <functional>

class QCoreApplication;
class QMenu;
class QTranslator;
class QWidget;

namespace app {

// The language chosen in the Language menu (kept in the settings): a code of
// texts::languages(), or empty to follow the system's.
QString chosenLanguage();
void setChosenLanguage(const QString &code);

// The language of the texts at start-up: the chosen one while it is still offered, else
// the environment's as gettext reads it (LC_ALL, LC_MESSAGES, LANG, LANGUAGE; English in
// the C locale). The windows take their texts when they are made, so a choice in the
// menu shows from the next start.
void startLanguage();

// Qt's own translations for its dialogs' words (the colour and file dialogs' buttons):
// qtbase_LL from Qt's translations folder (Debian's qt6-translations-l10n), owned by
// app. None for English, or where the file is missing: nullptr then.
QTranslator *installQtTranslations(QCoreApplication &app);

// The Language submenu: "System Language", then each language in its own name, the
// choice ticked. A choice is kept; when it changes the language of the next start,
// changed(name) is told that language's name.
QMenu *languageMenu(QWidget *parent, const std::function<void(const QString &name)> &changed);

} // namespace app
