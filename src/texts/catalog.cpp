#include "catalog.h"

#include "translation.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace texts {
namespace {

// A plain array: deducing std::array's size from the entries would nest a fold
// expression over every one of them, deeper than clang allows.
constexpr Entry Entries[] = {
#define SPLINEPAD_TEXT(id, english) Entry{Id::id, #id, english, {}},
#define SPLINEPAD_PLURAL(id, one, other) Entry{Id::id, #id, one, other},
#include "texts/entries.h"
#undef SPLINEPAD_TEXT
#undef SPLINEPAD_PLURAL
};

constexpr bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the placeholder's name at text[at] (just after a '{'), or 0 when what
// follows is not a name closed by '}'.
std::size_t nameLength(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    if (end >= text.size() || !isLetter(text[end]))
        return 0;
    while (end < text.size() && (isLetter(text[end]) || isDigit(text[end])))
        ++end;
    return end < text.size() && text[end] == '}' ? end - at : 0;
}

// Fills text's placeholders from args; every placeholder must be named there, and, when
// strict, every arg must name a placeholder of the text.
std::string fillFrom(std::string_view text, std::span<const Arg> args, bool strict)
{
    const std::vector<std::string_view> names = placeholders(text);
    if (strict)
        for (const Arg &a : args)
            if (std::find(names.begin(), names.end(), a.first) == names.end())
                throw std::invalid_argument("texts: no {" + std::string(a.first) + "} in \"" + std::string(text) + '"');
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = text[i] == '{' ? nameLength(text, i + 1) : 0;
        if (length == 0) {
            out += text[i++];
            continue;
        }
        const std::string_view name = text.substr(i + 1, length);
        const auto arg = std::find_if(args.begin(), args.end(), [&](const Arg &a) { return a.first == name; });
        if (arg == args.end())
            throw std::invalid_argument("texts: \"" + std::string(text) + "\" needs {" + std::string(name) + '}');
        out += arg->second;
        i += length + 2;
    }
    return out;
}

} // namespace

namespace detail {
// In languages.cpp: the current language's forms of id (none: English), and which of
// them the count n takes.
std::span<const std::string_view> translatedForms(Id id);
std::size_t pluralForm(std::int64_t n);
} // namespace detail

std::span<const Entry> entries()
{
    return Entries;
}

const Entry &entry(Id id)
{
    if (std::size_t(id) >= std::size(Entries))
        throw std::out_of_range("texts: no entry " + std::to_string(std::size_t(id)));
    return Entries[std::size_t(id)];
}

const Entry *entryNamed(std::string_view key)
{
    const auto found = std::find_if(std::begin(Entries), std::end(Entries), [&](const Entry &e) { return e.key == key; });
    return found == std::end(Entries) ? nullptr : found;
}

std::vector<std::string_view> forms(Id id)
{
    const std::span<const std::string_view> translated = detail::translatedForms(id);
    if (!translated.empty())
        return {translated.begin(), translated.end()};
    const Entry &e = entry(id);
    if (e.plural.empty())
        return {e.text};
    return {e.text, e.plural};
}

std::size_t pluralIndex(Id id, std::int64_t n)
{
    if (entry(id).plural.empty())
        throw std::invalid_argument("texts: " + std::string(entry(id).key) + " is not a plural");
    // English: the first form for exactly one, the other for every other count.
    return detail::translatedForms(id).empty() ? (n == 1 ? 0 : 1) : detail::pluralForm(n);
}

std::vector<std::string_view> placeholders(std::string_view text)
{
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = text[i] == '{' ? nameLength(text, i + 1) : 0;
        if (length == 0)
            continue;
        const std::string_view name = text.substr(i + 1, length);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
        i += length + 1;
    }
    return names;
}

std::string fill(std::string_view text, Args args)
{
    return fillFrom(text, {args.begin(), args.size()}, true);
}

std::string english(Id id, Args args)
{
    return fill(entry(id).text, args);
}

namespace {

// The text of id in the user's language.
std::string_view translated(Id id)
{
    const std::span<const std::string_view> forms = detail::translatedForms(id);
    return forms.empty() ? entry(id).text : forms.front();
}

} // namespace

std::string tr(Id id, Args args)
{
    return fill(translated(id), args);
}

std::string english(Id id, const std::vector<Arg> &args)
{
    return fillFrom(entry(id).text, args, true);
}

std::string tr(Id id, const std::vector<Arg> &args)
{
    return fillFrom(translated(id), args, true);
}

namespace {

// A form for the count n, {n} filled by n's digits. A form may leave out {n} ("one
// point" against "{n} points"), hence not strict.
std::string fillPlural(std::string_view form, std::int64_t n, Args args)
{
    const std::string count = std::to_string(n);
    std::vector<Arg> all(args);
    all.emplace_back("n", count);
    return fillFrom(form, all, false);
}

} // namespace

std::string englishPlural(Id id, std::int64_t n, Args args)
{
    const Entry &e = entry(id);
    if (e.plural.empty())
        throw std::invalid_argument("texts: " + std::string(e.key) + " is not a plural");
    // English: the first form for exactly one, the other for every other count.
    return fillPlural(n == 1 ? e.text : e.plural, n, args);
}

std::string trPlural(Id id, std::int64_t n, Args args)
{
    const std::span<const std::string_view> translated = detail::translatedForms(id);
    if (translated.empty())
        return englishPlural(id, n, args);
    if (entry(id).plural.empty())
        throw std::invalid_argument("texts: " + std::string(entry(id).key) + " is not a plural");
    return fillPlural(translated[std::min(detail::pluralForm(n), translated.size() - 1)], n, args);
}

} // namespace texts
