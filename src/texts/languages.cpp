/*
 * Keeps the current language as one pointer into the compiled translation tables and answers text
 * lookups through it; where a translation has no entry, the English stands. Choosing a language is
 * a separate path: environmentPreferences reads the locale variables, chooseLanguage matches them
 * against the offered codes, and setLanguage takes the result. The pointer has no lock, so a
 * change of language must not overlap with lookups on another thread.
 */
#include "languages.h"

#include "catalog.h"
#include "translation.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace texts {
namespace {

// Null stands for English, which has no table of its own, so test for it before dereferencing.
const detail::Translation *current = nullptr;

const detail::Translation *translation(std::string_view code)
{
    for (const detail::Translation &t : detail::translations())
        if (t.code == code)
            return &t;
    return nullptr;
}

// A locale name or tag in its parts: language, script and region, lower-cased; the
// encoding (".UTF-8") and modifier ("@euro") left out.
struct Tag
{
    std::string language, script, region;
};

Tag parse(std::string_view text)
{
    // find gives npos, the largest value, for a missing mark, so the smaller result is the first
    // mark or the whole text: "sr_RS.UTF-8@latin" becomes "sr_RS".
    text = text.substr(0, std::min(text.find('.'), text.find('@')));
    Tag tag;
    std::size_t start = 0;
    // The last piece puts start one past size(), which ends the loop. An empty text still makes
    // one pass and leaves the language empty, which chooseLanguage skips.
    for (int part = 0; start <= text.size(); ++part) {
        const std::size_t end = std::min(text.find_first_of("-_", start), text.size());
        std::string piece(text.substr(start, end - start));
        std::transform(piece.begin(), piece.end(), piece.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // Length tells the later pieces apart: "zh-Hans-CN" gives zh, hans, cn. A script counts
        // only before a region, and a piece of another length is dropped.
        if (part == 0)
            tag.language = piece;
        else if (piece.size() == 4 && tag.script.empty() && tag.region.empty())
            tag.script = piece;
        else if ((piece.size() == 2 || piece.size() == 3) && tag.region.empty())
            tag.region = piece;
        start = end + 1;
    }
    return tag;
}

// The script a code's language is written in where its region decides it.
std::string_view scriptOf(const Tag &code)
{
    if (code.language == "zh")
        return code.region == "tw" || code.region == "hk" || code.region == "mo" ? "hant" : "hans";
    return {};
}

} // namespace

namespace detail {

// The forms of id in the current language; empty when it is English there.
std::span<const std::string_view> translatedForms(Id id)
{
    if (current == nullptr)
        return {};
    // The search needs the entries sorted by id. It stops at the first entry not less than id,
    // which may be a later one, hence the equality test after it.
    const auto found = std::lower_bound(current->entries.begin(), current->entries.end(), id,
                                        [](const TranslatedEntry &e, Id i) { return e.id < i; });
    if (found == current->entries.end() || found->id != id)
        return {};
    return current->forms.subspan(found->first, found->count);
}

// Which of those forms the count n takes.
std::size_t pluralForm(std::int64_t n)
{
    // English takes form 0 for 1 and form 1 for other counts, 0 included. For a translation the
    // cap keeps the index within its forms.
    return current == nullptr ? (n == 1 ? 0 : 1) : std::min(current->plural(n), current->pluralForms - 1);
}

} // namespace detail

std::vector<std::string_view> languages()
{
    std::vector<std::string_view> codes{"en"};
    for (const detail::Translation &t : detail::translations())
        codes.push_back(t.code);
    return codes;
}

std::string_view language()
{
    return current == nullptr ? "en" : current->code;
}

void setLanguage(std::string_view code)
{
    if (code == "en") {
        current = nullptr;
        return;
    }
    // An unknown code throws before current is touched, so the old language stays in force.
    const detail::Translation *t = translation(code);
    if (t == nullptr)
        throw std::invalid_argument("texts: no language " + std::string(code));
    current = t;
}

std::string_view translated(std::string_view context, std::string_view english)
{
    if (current == nullptr)
        return english;
    const auto found = std::lower_bound(current->texts.begin(), current->texts.end(), context,
                                        [](const detail::TranslatedText &t, std::string_view c) { return t.context < c; });
    return found != current->texts.end() && found->context == context ? current->forms[found->first] : english;
}

std::string languageName(std::string_view code)
{
    // tr() answers in the current language, so the name is fetched by switching to code, copying
    // the text out and switching back.
    const detail::Translation *was = current;
    setLanguage(code);
    std::string name = tr(Id::LanguageName);
    current = was;
    return name;
}

std::string languageTag(std::string_view code)
{
    std::string tag(code);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag.substr(0, tag.find('@'));
}

std::string_view chooseLanguage(std::span<const std::string> preferences)
{
    const std::vector<std::string_view> codes = languages();
    return chooseLanguage(preferences, codes);
}

std::string_view chooseLanguage(std::span<const std::string> preferences, std::span<const std::string_view> codes)
{
    for (const std::string &preference : preferences) {
        const Tag wanted = parse(preference);
        if (wanted.language.empty())
            continue;
        // English ends the search at once, even when codes lacks it or a later preference would
        // match: "en", "de" gives "en".
        if (wanted.language == "en")
            return "en";
        const std::string_view *byLanguage = nullptr;
        for (const std::string_view &code : codes) {
            const Tag offered = parse(code);
            if (offered.language != wanted.language)
                continue;
            if (!wanted.region.empty() && offered.region == wanted.region)
                return code;
            // Second best, kept while the loop looks on for an exact region; the first one found
            // stays. For "zh-Hant", zh_CN is passed over because its script is hans, and zh_TW is
            // taken. "pt_PT" does not settle for pt_BR.
            if (offered.region.empty() && byLanguage == nullptr)
                byLanguage = &code;
            else if (wanted.region.empty() && byLanguage == nullptr
                     && (wanted.script.empty() || wanted.script == scriptOf(offered)))
                byLanguage = &code;
        }
        if (byLanguage != nullptr)
            return *byLanguage;
    }
    return "en";
}

std::vector<std::string> preferenceList(std::string_view list, char separator)
{
    std::vector<std::string> preferences;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (end > start)
            preferences.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return preferences;
}

std::vector<std::string> environmentPreferences(const std::function<const char *(const char *)> &variable)
{
    const auto value = [&](const char *name) {
        const char *v = variable(name);
        return std::string(v == nullptr ? "" : v);
    };
    std::string locale = value("LC_ALL");
    if (locale.empty())
        locale = value("LC_MESSAGES");
    if (locale.empty())
        locale = value("LANG");
    // Tested before LANGUAGE is read, so LANG=C with LANGUAGE=de still gives no preferences.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return {};
    const std::string list = value("LANGUAGE");
    return list.empty() ? std::vector<std::string>{locale} : preferenceList(list, ':');
}

} // namespace texts
