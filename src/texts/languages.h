#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The languages tr() writes in: English, the catalog's own, and one for each translation
// in po/ (compiled in at build time). Each is named by its PO file's code: "en", "de",
// "pt_BR", "zh_CN". Nothing changes the language but setLanguage(), which the front ends
// call once at start-up; splinepad-render never does, so its words stay English.
namespace texts {

// "en" first, then the translations in the order of their codes.
std::vector<std::string_view> languages();

// The language of tr(): "en" until setLanguage().
std::string_view language();

// std::invalid_argument for a code not in languages().
void setLanguage(std::string_view code);

// A text the template holds that is not a catalog entry (an example's title or notice),
// by its context there: in the user's language where it is translated, else english.
std::string_view translated(std::string_view context, std::string_view english);

// The language's name in itself ("Deutsch", "简体中文"), as a language menu lists it.
std::string languageName(std::string_view code);

// Its BCP 47 tag, as an HTML document's lang: "de", "pt-BR", "zh-CN".
std::string languageTag(std::string_view code);

// The first of the preferences that one of languages() serves, "en" when none does. A
// preference is a locale name as gettext reads it (de_DE.UTF-8, pt_BR, sr@latin) or a
// BCP 47 tag (de-DE, zh-Hans-CN): it is served by a language of its region (pt_BR by
// pt_BR), else by one of no region (de_AT by de), and, when it names no region, by one
// of its language alone (pt by pt_BR, zh-Hans by zh_CN, though not zh-Hant).
std::string_view chooseLanguage(std::span<const std::string> preferences);
// The same among offered codes (English always served).
std::string_view chooseLanguage(std::span<const std::string> preferences, std::span<const std::string_view> offered);

// The preferences in a list of them, separated by separator (':' in LANGUAGE, ',' in
// navigator.languages joined), empty items left out.
std::vector<std::string> preferenceList(std::string_view list, char separator);

// The preferences of the environment, as gettext takes them: none (English) when the
// locale of messages (LC_ALL, else LC_MESSAGES, else LANG) is unset, C or POSIX; else
// the list of LANGUAGE, if set, and otherwise that locale. variable reads one variable
// (std::getenv's contract: nullptr when unset).
std::vector<std::string> environmentPreferences(const std::function<const char *(const char *)> &variable);

} // namespace texts
