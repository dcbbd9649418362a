/*
 * Checks how a language is chosen and whether each compiled translation can be used. The two
 * choice tests are tables run against a fixed list of offered codes, so adding a translation does
 * not change their results. One gets its preferences from environmentPreferences(), the other
 * hands browser tags straight to chooseLanguage(). The last test switches the language that tr(),
 * forms() and pluralIndex() share, so setLanguage() must come before them in each round.
 */
#include "texts/catalog.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The environment's preferences as gettext reads them, and the language each chooses
// among a set of translations like po/'s.
TEST(Languages, FollowTheEnvironmentAsGettextDoes)
{
    // Portuguese and Chinese are offered with a region only, so the cases can tell a bare language
    // from one with the wrong region.
    const std::vector<std::string_view> offered{"en", "de", "fr", "pt_BR", "zh_CN"};
    struct Case
    {
        std::map<std::string, std::string> environment;
        std::string_view chosen;
    };
    // With LANGUAGE "sv:pt_BR:de", sv is not offered and pt_BR comes next, so it wins over both de
    // and LANG. A bare "pt" accepts pt_BR, while "pt_PT" alone falls back to en.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT.UTF-8"}}, "de"},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},       // the C locale ignores LANGUAGE
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "fr_CA.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:pt_BR:de"}}, "pt_BR"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "en"},
        {{{"LANG", "pt_PT.UTF-8"}}, "en"},                 // another region's Portuguese
        {{{"LANG", "pt_PT.UTF-8"}, {"LANGUAGE", "pt_PT:pt"}}, "pt_BR"},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        {{{"LANG", "zh_TW.UTF-8"}}, "en"},
        {{{"LANG", "sr_RS.UTF-8@latin"}}, "en"},
    };
    for (const Case &c : cases) {
        // The lookup answers from the case alone and gives null for an unset variable, so the
        // environment of the test run has no effect.
        const std::vector<std::string> preferences = texts::environmentPreferences([&](const char *name) -> const char * {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        std::string trace;
        for (const auto &[name, value] : c.environment)
            trace += name + "=" + value + " ";
        SCOPED_TRACE(trace);
        EXPECT_EQ(texts::chooseLanguage(preferences, offered), c.chosen);
    }
}

// A browser's tags (navigator.languages) choose as the locale names do.
TEST(Languages, FollowTheBrowsersTags)
{
    const std::vector<std::string_view> offered{"en", "de", "pt_BR", "zh_CN"};
    // Script subtags count: zh-Hans leads to zh_CN, but zh-Hant is passed over for de.
    const std::vector<std::pair<std::vector<std::string>, std::string_view>> cases{
        {{"de-CH", "en"}, "de"},       {{"pt-BR"}, "pt_BR"},           {{"pt"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},     {{"zh-Hans"}, "zh_CN"},         {{"zh-Hant", "de"}, "de"},
        {{"ja", "fr-FR"}, "en"},       {{"en-US", "de"}, "en"},        {{}, "en"},
    };
    for (const auto &[tags, chosen] : cases)
        EXPECT_EQ(texts::chooseLanguage(tags, offered), chosen) << tags.size();
}

// Every compiled translation fills as its English does: each text takes the English's
// placeholders (tr() refuses a text that lacks one the caller gives), each plural's
// count chooses one of its forms; English comes back unchanged.
TEST(Languages, EveryTranslationFillsAsTheEnglish)
{
    for (const std::string_view code : texts::languages()) {
        SCOPED_TRACE(std::string(code));
        texts::setLanguage(code);
        EXPECT_EQ(texts::language(), code);
        EXPECT_FALSE(texts::languageName(code).empty());
        for (const texts::Entry &e : texts::entries()) {
            SCOPED_TRACE(std::string(e.key));
            std::vector<texts::Arg> args;
            for (const std::string_view name : texts::placeholders(e.plural.empty() ? e.text : e.plural))
                if (e.plural.empty() || name != "n")
                    args.emplace_back(name, "x");
            if (e.plural.empty()) {
                EXPECT_NO_THROW(texts::tr(e.id, args));
                continue;
            }
            const std::size_t forms = texts::forms(e.id).size();
            // With two forms, indexes 0 and 1 pass and 2 fails. Counts up to 1000 reach plural
            // rules that depend on the last two digits. ASSERT ends the test at the first bad
            // count.
            for (std::int64_t n = 0; n <= 1000; ++n)
                ASSERT_LT(texts::pluralIndex(e.id, n), forms) << n;
        }
    }
    // The loop leaves its last language set; the exact English strings below, and later tests in
    // the same process, need English back.
    texts::setLanguage("en");
    EXPECT_EQ(texts::tr(texts::Id::DrawCaption), "Draw");
    EXPECT_EQ(texts::trPlural(texts::Id::SurfacePoints, 1, {{"points", "(1, 2)"}}), "1 point: (1, 2).");
    EXPECT_EQ(texts::languageTag("pt_BR"), "pt-BR");
    EXPECT_THROW(texts::setLanguage("xx"), std::invalid_argument);
}

} // namespace
