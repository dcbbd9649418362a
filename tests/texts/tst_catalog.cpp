#include "texts/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// Every entry sits at its identifier's index under a key of its own, and its braces are
// all placeholders: a stray "{" or "}" would be read as one by a translator's tools or
// left unfilled. A plural's two forms hold the same placeholders but for {n}.
TEST(Catalog, EntriesAreWellFormed)
{
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < texts::entries().size(); ++i) {
        const texts::Entry &e = texts::entries()[i];
        SCOPED_TRACE(std::string(e.key));
        EXPECT_EQ(std::size_t(e.id), i);
        EXPECT_TRUE(keys.insert(e.key).second);
        EXPECT_FALSE(e.text.empty());
        for (const std::string_view form : {e.text, e.plural}) {
            std::string braces;
            for (const char c : form)
                if (c == '{' || c == '}')
                    braces += c;
            EXPECT_EQ(braces.size(), 2 * texts::placeholders(form).size()) << form;
        }
        if (!e.plural.empty()) {
            auto withoutN = [](std::string_view form) {
                std::vector<std::string_view> names = texts::placeholders(form);
                std::erase(names, "n");
                std::sort(names.begin(), names.end());
                return names;
            };
            EXPECT_EQ(withoutN(e.text), withoutN(e.plural));
        }
    }
}

TEST(Catalog, FillsPlaceholdersByName)
{
    EXPECT_EQ(texts::fill("{b} after {a}, {a} again", {{"a", "1"}, {"b", "2"}}), "2 after 1, 1 again");
    EXPECT_EQ(texts::fill("{not a name} {1x} {", {}), "{not a name} {1x} {");
    // A caller that forgets a placeholder, or names one the text lacks, is a mistake.
    EXPECT_THROW(texts::fill("{a} and {b}", {{"a", "1"}}), std::invalid_argument);
    EXPECT_THROW(texts::fill("{a}", {{"a", "1"}, {"c", "3"}}), std::invalid_argument);
    EXPECT_EQ(texts::english(texts::Id::Draw2DTitle), "Interpolation");
}

} // namespace
