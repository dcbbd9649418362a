#pragma once

#include "texts/catalog.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The compiled translations (po/*.po, made into a table by po/translations.py at build
// time), read only by the catalog.
namespace texts::detail {

// One translated entry: its forms are forms[first, first + count) of its language,
// one for a text, the language's number of plural forms for a plural.
struct TranslatedEntry
{
    Id id;
    std::uint16_t first;
    std::uint16_t count;
};

// A translated text that is not a catalog entry (an example's title or notice), by its
// context in the template.
struct TranslatedText
{
    std::string_view context;
    std::uint16_t first;
};

struct Translation
{
    std::string_view code;  // the PO file's name: "de", "pt_BR", "zh_CN"
    std::size_t pluralForms;
    // The form for the count n: the header's Plural-Forms expression.
    std::size_t (*plural)(std::int64_t n);
    std::span<const std::string_view> forms;
    std::span<const TranslatedEntry> entries;  // in the catalog's order; an entry not here is English
    std::span<const TranslatedText> texts;  // in the order of their contexts
};

// The languages in the order of their codes.
std::span<const Translation> translations();

} // namespace texts::detail
