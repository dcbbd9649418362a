#pragma once

#include "script.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// A session as a link: the page's address followed by "#s=1." and the session file's
// text (sessionText) compressed with raw deflate (RFC 1951, no zlib or gzip header) and
// written in base64url (RFC 4648 §5, no padding). "1" is the format's version. The
// fragment never reaches a server; the page opens it, and so does the desktop.
//
// This part is standard C++ and runs in both editions: the fragment's limits, its
// version and its base64url, and what a link's unpacked text opens as. The deflate
// itself is zlib's on the desktop (linkdeflate.h) and the browser's or node's in the web
// edition, which hand over the bytes and whether they unpacked.

// A longer fragment is refused unread: a session of clicks packs to a few bytes a point.
constexpr std::size_t MaxLinkFragmentBytes = 16 * 1024;
// Unpacking stops at this many bytes of text, and the link is refused.
constexpr std::size_t MaxLinkTextBytes = 1024 * 1024;
// Links longer than this many characters may be cut by mail programs and course
// platforms: Copy Link warns and offers Save.
constexpr std::size_t LinkWarnLength = 2000;

// The fragment's start, before the packed text.
inline constexpr std::string_view LinkFragmentStart = "s=1.";

std::string toBase64url(std::string_view bytes);
// The bytes of base64url text without padding, or nullopt if it is not that.
std::optional<std::string> fromBase64url(std::string_view text);

// The link to page (an address; its own fragment, if any, is dropped) with the packed
// text deflated.
std::string linkAddress(std::string_view page, std::string_view deflated);

// Whether text (an address, or a fragment) is a session link: it has "#s=" or starts
// with "s=".
bool isLink(std::string_view text);

// The packed bytes of a link (a whole address, "#…" or the fragment alone; spaces around
// it ignored), or (in error) why it cannot be opened, in the words of an Open: a
// fragment longer than MaxLinkFragmentBytes, one that is not "s=VERSION.", an unknown
// version, text that is not base64url.
std::optional<std::string> linkPacked(std::string_view link, std::string &error);

// How unpacking went, as the deflate of either edition reports it.
enum class Unpacked {
    Whole, // the text, at most MaxLinkTextBytes
    TooLarge, // stopped at MaxLinkTextBytes
    Damaged, // not raw deflate, cut short, or followed by more bytes
};

// The commands of a link's unpacked text, or (in error) why not: the unpacking's
// problem, or the parser's line and message as an Open gives it.
std::optional<std::vector<Command>> readLinkText(Unpacked unpacked, std::string_view text, std::string &error);

} // namespace script
