// The language menus of both editions. LanguageName is the language's own name in
// itself: each translation gives its own ("Deutsch"), which the menus list.
SPLINEPAD_TEXT(LanguageName, "English")
SPLINEPAD_TEXT(LanguageMenu, "Lan&guage")
SPLINEPAD_TEXT(LanguageSystem, "System Language")
SPLINEPAD_TEXT(LanguageOnRestart, "splinepad shows its texts in {language} from its next start.")
SPLINEPAD_TEXT(PageLanguage, "Language")
SPLINEPAD_TEXT(PageLanguageBrowser, "Browser language")
// The page's button that loads it again in the language chosen in its list.
SPLINEPAD_TEXT(PageLanguageSwitch, "Switch")
