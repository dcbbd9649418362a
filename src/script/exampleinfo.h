#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The "key: value" lines of an example's .example file (script/examples.h says what they
// hold), read without judging the values: standard C++ only, so that the translators'
// template (tools/potemplate) takes the titles and notes from the very same reading.
namespace script {

struct ExampleInfoLine
{
    std::size_t line; // counted from 1
    std::string_view key;
    std::string_view value;
};

// The lines of info that hold a key, blank lines and "#" comments passed over, each key
// and value without its surrounding blanks; nullopt and the line's number in badLine
// for a line with no ":".
inline std::optional<std::vector<ExampleInfoLine>> exampleInfoLines(std::string_view info, std::size_t &badLine)
{
    const auto trimmed = [](std::string_view text) {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        return text;
    };
    std::vector<ExampleInfoLine> lines;
    std::string_view rest = info;
    for (std::size_t line = 1; !rest.empty(); ++line) {
        const std::size_t end = rest.find('\n');
        const std::string_view text = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (text.empty() || text.front() == '#')
            continue;
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) {
            badLine = line;
            return std::nullopt;
        }
        lines.push_back({line, trimmed(text.substr(0, colon)), trimmed(text.substr(colon + 1))});
    }
    return lines;
}

// The context of an example's title or notice in the translations (po/*.po): its file
// and key, "examples/runge.example:title".
inline std::string exampleTextContext(std::string_view name, std::string_view key)
{
    return "examples/" + std::string(name) + ".example:" + std::string(key);
}

} // namespace script
