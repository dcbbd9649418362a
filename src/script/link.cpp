/*
 * Writes packed bytes into a link and reads them back. Reading takes two calls with the unpacking
 * between them: linkPacked checks the fragment and gives the packed bytes, the caller unpacks
 * them, and readLinkText takes the result and parses it into commands. Both return nullopt on
 * failure, with error set to a sentence wrapped by cannotOpen; on success they leave error alone.
 */
#include "link.h"

#include "sessionfile.h"
#include "texts/catalog.h"

#include <array>
#include <cstdint>

namespace script {
namespace {

// A character's place is its six-bit value: 'A' is 0, 'a' is 26 and '_' is 63.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Each byte's value in the alphabet, or -1.
constexpr std::array<std::int8_t, 256> decodingTable()
{
    std::array<std::int8_t, 256> table{};
    // Zero is the value of 'A', so bytes outside the alphabet need a mark of their own.
    table.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = std::int8_t(i);
    return table;
}
constexpr std::array<std::int8_t, 256> Decoding = decodingTable();

std::string cannotOpen(std::string_view why)
{
    return texts::tr(texts::Id::LinkCannotOpen, {{"why", why}});
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The fragment of a link: after its first '#', or the whole text when it has none.
std::string_view fragmentOf(std::string_view link)
{
    const std::size_t hash = link.find('#');
    return hash == std::string_view::npos ? link : link.substr(hash + 1);
}

bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string toBase64url(std::string_view bytes)
{
    std::string text;
    // The exact length, rounded up: 1, 2 and 3 bytes take 2, 3 and 4 characters.
    text.reserve((bytes.size() * 4 + 2) / 3);
    // The low count bits are those still to be written; older ones above them are masked off or
    // shifted out, so bits needs no clearing.
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(c);
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += Alphabet[(bits >> count) & 63];
        }
    }
    // The last 2 or 4 bits are filled up with zeros on the right: the byte 0xFF becomes "_w", 63
    // and then 48.
    if (count > 0)
        text += Alphabet[(bits << (6 - count)) & 63];
    return text;
}

// The reverse of toBase64url, six bits in and eight out. The zeros that filled up the last
// character never make a whole byte and are dropped, so "_w" gives the one byte 0xFF.
std::optional<std::string> fromBase64url(std::string_view text)
{
    // A last group of one character holds no whole byte.
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int value = Decoding[static_cast<unsigned char>(c)];
        if (value < 0)
            return std::nullopt;
        bits = (bits << 6) | std::uint32_t(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += char((bits >> count) & 0xff);
        }
    }
    return bytes;
}

std::string linkAddress(std::string_view page, std::string_view deflated)
{
    page = trimmed(page);
    page = page.substr(0, page.find('#'));
    std::string link(page);
    link += '#';
    link += LinkFragmentStart;
    link += toBase64url(deflated);
    return link;
}

bool isLink(std::string_view text)
{
    // The version is not looked at here, so a link such as "s=2.x" counts as one and linkPacked
    // can name its version as unknown.
    text = trimmed(text);
    return text.starts_with("s=") || text.find("#s=") != std::string_view::npos;
}

std::optional<std::string> linkPacked(std::string_view link, std::string &error)
{
    const std::string_view fragment = fragmentOf(trimmed(link));
    if (fragment.size() > MaxLinkFragmentBytes) {
        error = cannotOpen(texts::tr(texts::Id::LinkTooLong, {{"kilobytes", std::to_string(MaxLinkFragmentBytes / 1024)}}));
        return std::nullopt;
    }
    // The alphabet has no dot, so the first one ends the version. After the test for "s=" it
    // stands at 2 or later, which keeps dot - 2 below from wrapping round.
    const std::size_t dot = fragment.find('.');
    if (!fragment.starts_with("s=") || dot == std::string_view::npos) {
        error = cannotOpen(texts::tr(texts::Id::LinkNoSession));
        return std::nullopt;
    }
    const std::string_view version = fragment.substr(2, dot - 2);
    if (!allDigits(version) || version.size() > 9) {
        error = cannotOpen(texts::tr(texts::Id::LinkNoSession));
        return std::nullopt;
    }
    // The middle of "s=1." without its first two characters and its dot, so "1". The comparison is
    // of text: "01" is an unknown version.
    if (version != LinkFragmentStart.substr(2, LinkFragmentStart.size() - 3)) {
        error = cannotOpen(texts::tr(texts::Id::LinkUnknownVersion, {{"version", version}}));
        return std::nullopt;
    }
    std::optional<std::string> packed = fromBase64url(fragment.substr(dot + 1));
    if (!packed)
        error = cannotOpen(texts::tr(texts::Id::LinkNotBase64));
    return packed;
}

std::optional<std::vector<Command>> readLinkText(Unpacked unpacked, std::string_view text, std::string &error)
{
    // The size is tested whatever the unpacking reported, so a longer text never reaches the
    // parser.
    if (unpacked == Unpacked::TooLarge || text.size() > MaxLinkTextBytes) {
        error = cannotOpen(texts::tr(texts::Id::LinkTooLarge, {{"megabytes", std::to_string(MaxLinkTextBytes / (1024 * 1024))}}));
        return std::nullopt;
    }
    if (unpacked == Unpacked::Damaged) {
        error = cannotOpen(texts::tr(texts::Id::LinkNotDeflate));
        return std::nullopt;
    }
    Script script = parseScript(text);
    if (!script.ok()) {
        error = cannotOpen(texts::tr(texts::Id::FullStop, {{"sentence", script.error->text()}}));
        return std::nullopt;
    }
    return std::move(script.commands);
}

} // namespace script
