/*
 * Picks the language of the texts at start-up and offers the menu that changes it for the next
 * one. The choice is a single settings entry, and no entry means following the environment.
 * languageOf turns that choice into a code that is really offered, and both startLanguage and the
 * menu go through it, so the menu can tell what the next start will use. startLanguage has to run
 * before installQtTranslations, which loads the file for the language already set in texts.
 */
#include "language.h"

#include "settings.h"

#include "texts/catalog.h"
#include "texts/languages.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>

namespace app {
namespace {

const QString LanguageKey = QStringLiteral("ui/language");

bool offered(const std::string &code)
{
    const std::vector<std::string_view> codes = texts::languages();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The language the environment asks for.
std::string systemLanguage()
{
    const std::vector<std::string> preferences = texts::environmentPreferences([](const char *name) { return std::getenv(name); });
    return std::string(texts::chooseLanguage(preferences));
}

// The language a start would take with the choice code (empty: the system's).
std::string languageOf(const QString &code)
{
    const std::string chosen = code.toStdString();
    // A stored code that is no longer offered counts as no choice, so an old setting falls back to
    // the environment's language.
    return !chosen.empty() && offered(chosen) ? chosen : systemLanguage();
}

} // namespace

QString chosenLanguage()
{
    return settings().value(LanguageKey).toString();
}

void setChosenLanguage(const QString &code)
{
    QSettings s = settings();
    // With the entry gone, chosenLanguage reads back an empty string, the same value the system
    // entry of the menu carries.
    if (code.isEmpty())
        s.remove(LanguageKey);
    else
        s.setValue(LanguageKey, code);
}

void startLanguage()
{
    texts::setLanguage(languageOf(chosenLanguage()));
}

QTranslator *installQtTranslations(QCoreApplication &app)
{
    const QString code = QString::fromUtf8(texts::language());
    if (code == QLatin1String("en"))
        return nullptr;
    auto *translator = new QTranslator(&app);
    // The file name is made from the code: "de" loads qtbase_de.
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

QMenu *languageMenu(QWidget *parent, const std::function<void(const QString &name)> &changed)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("languageMenu"));
    // An action group is exclusive by default, so ticking one language unticks the one before.
    auto *group = new QActionGroup(menu);
    const auto add = [&](const QString &text, const QString &code) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(chosenLanguage() == code);
        action->setData(code);
        group->addAction(action);
        // code and changed are captured by value because the handler runs long after languageMenu
        // has returned.
        QObject::connect(action, &QAction::triggered, menu, [code, changed] {
            setChosenLanguage(code);
            const std::string next = languageOf(code);
            // Compared with the language now running, not with the previous choice: going from
            // English to a system setting that also gives English is kept without calling changed.
            if (next != texts::language())
                changed(QString::fromStdString(texts::languageName(next)));
        });
    };
    add(QString::fromStdString(texts::tr(texts::Id::LanguageSystem)), QString());
    menu->addSeparator();
    for (const std::string_view code : texts::languages())
        add(QString::fromStdString(texts::languageName(code)), QString::fromUtf8(code.data(), qsizetype(code.size())));
    return menu;
}

} // namespace app
