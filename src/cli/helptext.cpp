#include "helptext.h"

#include "options.h"
#include "usage.h"

#include "texts/catalog.h"

#include <algorithm>
#include <vector>

namespace cli {
namespace {

// The layout counts and cuts in UTF-16 code units and breaks at Unicode's spaces, as Qt
// does with its QStrings, so that a description beyond ASCII keeps its old layout.
std::u16string utf16(std::string_view utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = utf8[i];
        const int length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        bool valid = length > 0 && i + std::size_t(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = utf8[i + std::size_t(k)];
            valid = (next & 0xc0) == 0x80;
            c = (c << 6) | (next & 0x3f);
        }
        if (!valid) {
            out += u'\ufffd';
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            out += char16_t(0xd800 + ((c - 0x10000) >> 10));
            out += char16_t(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            out += char16_t(c);
        }
        i += std::size_t(length);
    }
    return out;
}

std::string utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xd800 && c < 0xdc00 && i + 1 < text.size() && text[i + 1] >= 0xdc00 && text[i + 1] < 0xe000)
            c = 0x10000 + ((c - 0xd800) << 10) + (text[++i] - 0xdc00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        } else {
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
    }
    return out;
}

// White space as Unicode counts it: the ASCII controls and space, NEL, and the space,
// line and paragraph separators.
bool isSpace(char16_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a)
        || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

constexpr std::size_t LineWidth = 79;
constexpr std::size_t Indent = 2;
constexpr std::size_t MaxNameWidth = 50;

// One entry: the names in a column of nameWidth (cut into pieces of that width when
// longer) and the description wrapped within the line, at its last space before the
// edge, or at the edge when it has none; a line end in it is kept.
//
// After a break the next line starts past one space, and the character at the start of
// a line is not counted towards its width: the layout has always been so.
std::u16string entryText(std::u16string_view names, std::size_t nameWidth, std::u16string_view description)
{
    std::size_t nameIndex = 0;
    const auto nextNames = [&] {
        const std::u16string_view section = names.substr(std::min(nameIndex, names.size()), nameWidth);
        nameIndex += section.size();
        return section;
    };
    const std::size_t max = LineWidth - (Indent + nameWidth + 1);
    std::u16string text;
    std::size_t lineStart = 0;
    std::ptrdiff_t lastBreakable = -1;
    std::size_t x = 0;
    const std::size_t length = description.size();
    for (std::size_t i = 0; i < length; ++i) {
        ++x;
        const char16_t c = description[i];
        if (isSpace(c))
            lastBreakable = std::ptrdiff_t(i);
        std::size_t breakAt = 0;
        std::size_t nextLineStart = 0;
        bool breaks = true;
        if (x > max && lastBreakable != -1) {
            breakAt = std::size_t(lastBreakable);
            nextLineStart = breakAt + 1;
        } else if ((x + 1 > max && lastBreakable == -1) || i == length - 1) {
            breakAt = i + 1;
            nextLineStart = breakAt;
        } else if (c == u'\n') {
            breakAt = i;
            nextLineStart = i + 1;
        } else {
            breaks = false;
        }
        if (breaks) {
            std::u16string column(nextNames());
            column.resize(std::max(column.size(), nameWidth), u' ');
            text += std::u16string(Indent, u' ') + column + u' ';
            text += description.substr(lineStart, breakAt - lineStart);
            text += u'\n';
            x = 0;
            lastBreakable = -1;
            lineStart = nextLineStart;
            if (lineStart < length && isSpace(description[lineStart]))
                ++lineStart;
            i = lineStart;
        }
    }
    while (nameIndex < names.size())
        text += std::u16string(Indent, u' ') + std::u16string(nextNames()) + u'\n';
    return text;
}

} // namespace

std::string helpNames(const Option &option)
{
    std::string names;
    for (const std::string_view name : {option.shortName, option.longName}) {
        if (name.empty())
            continue;
        if (!names.empty())
            names += ", ";
        names += (name.size() == 1 ? "-" : "--") + std::string(name);
    }
    if (!option.valueName.empty())
        names += " <" + std::string(option.valueName) + '>';
    return names;
}

std::string layoutHelp(std::string_view usage, std::string_view description, std::span<const HelpEntry> options,
                       std::span<const HelpEntry> arguments)
{
    std::string text = texts::english(texts::Id::HelpUsage, {{"usage", usage}}) + '\n';
    if (!description.empty())
        text += std::string(description) + '\n';
    text += '\n';
    if (!options.empty())
        text += texts::english(texts::Id::HelpOptionsHeading) + '\n';
    std::size_t longest = 0;
    for (const HelpEntry &entry : options)
        longest = std::max(longest, utf16(entry.names).size());
    const std::size_t nameWidth = std::min(MaxNameWidth, longest + 1);
    for (const HelpEntry &entry : options)
        text += utf8(entryText(utf16(entry.names), nameWidth, utf16(entry.description)));
    if (!arguments.empty()) {
        if (!options.empty())
            text += '\n';
        text += texts::english(texts::Id::HelpArgumentsHeading) + '\n';
        for (const HelpEntry &entry : arguments)
            text += utf8(entryText(utf16(entry.names), nameWidth, utf16(entry.description)));
    }
    return text;
}

std::string helpText(std::string_view program)
{
    std::vector<HelpEntry> entries;
    for (const Option &option : options())
        entries.push_back({helpNames(option), option.help()});
    const HelpEntry script{std::string(ScriptArgument), texts::english(texts::Id::ScriptArgumentHelp)};
    const std::string usage = std::string(program) + ' ' + texts::english(texts::Id::HelpOptionsSyntax) + ' '
        + std::string(ScriptArgumentSyntax);
    return layoutHelp(usage, description(), entries, {&script, 1});
}

} // namespace cli
