#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Every text the user reads, once, keyed by an identifier (texts::Id): the messages, the
// report's and the Details window's words, the legends, the captions, titles, menus and
// help of both front ends. The entries are in entries.h.
//
// A text may hold named placeholders, "{count}", filled by name; a plural entry has a
// form for one and one for any other count, the count itself being {n}. A placeholder is
// an ASCII letter followed by letters or digits in braces; no other brace is special, so
// a text that needs a literal "{x}" must not exist (the catalog's test checks).
//
// tr() is the text in the user's language (texts/languages.h; English where a
// translation lacks the entry), english() the fixed English that the renderer's standard
// error, the reports and saved files keep in every language.
namespace texts {

enum class Id : std::uint16_t {
#ifndef Q_MOC_RUN // moc, reading a desktop source that includes this header, cannot parse the entries
#define SPLINEPAD_TEXT(id, english) id,
#define SPLINEPAD_PLURAL(id, one, other) id,
#include "texts/entries.h"
#undef SPLINEPAD_TEXT
#undef SPLINEPAD_PLURAL
#endif
};

// One entry: its key (the identifier's name, the same in every language and in the
// page), its English text, and for a plural the English for any count but one (empty
// otherwise).
struct Entry
{
    Id id;
    std::string_view key;
    std::string_view text;
    std::string_view plural;
};

// The entries in the order of entries.h; entries()[std::size_t(id)].id == id.
std::span<const Entry> entries();
const Entry &entry(Id id);

// A placeholder's name and the text that fills it.
using Arg = std::pair<std::string_view, std::string_view>;
using Args = std::initializer_list<Arg>;

// The text of id with its placeholders filled from args, which must name each
// placeholder the text holds and no other (std::invalid_argument otherwise: a mistake in
// the caller, which the tests catch).
std::string tr(Id id, Args args = {});
std::string english(Id id, Args args = {});
// The same, for arguments gathered at run time (a message's).
std::string tr(Id id, const std::vector<Arg> &args);
std::string english(Id id, const std::vector<Arg> &args);

// The form of a plural entry for the count n, with {n} filled by n's digits and the
// other placeholders from args.
std::string trPlural(Id id, std::int64_t n, Args args = {});
std::string englishPlural(Id id, std::int64_t n, Args args = {});

// The forms of id that tr() and trPlural() choose from, in the user's language: one for
// a text; for a plural, as many as the language has (English's two where the entry is
// not translated).
std::vector<std::string_view> forms(Id id);
// Which of forms(id) the count n takes.
std::size_t pluralIndex(Id id, std::int64_t n);

// The entry whose key is key; nullptr when there is none.
const Entry *entryNamed(std::string_view key);

// The placeholders' names in a text, in order of appearance, each once.
std::vector<std::string_view> placeholders(std::string_view text);

// Fills text's placeholders from args, as tr() does.
std::string fill(std::string_view text, Args args);

} // namespace texts
