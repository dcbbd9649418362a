#include "linkdeflate.h"

#include "sessionfile.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace script {
namespace {

// zlib's raw streams: negative window bits, the largest window.
constexpr int RawWindowBits = -15;

} // namespace

std::string deflateRaw(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    std::string out(deflateBound(&stream, uLong(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish within its bound");
    return out;
}

Unpacked inflateRaw(std::string_view deflated, std::string &text)
{
    text.clear();
    z_stream stream{};
    if (inflateInit2(&stream, RawWindowBits) != Z_OK)
        throw std::bad_alloc();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(deflated.data()));
    stream.avail_in = uInt(deflated.size());
    // The text takes at most the limit and one byte past it, the byte that shows there
    // is more: never a larger buffer, whatever the stream holds. (One reserve: a
    // string's growth would double its capacity past the limit.)
    constexpr std::size_t Chunk = 64 * 1024;
    text.reserve(MaxLinkTextBytes + 1);
    Unpacked result = Unpacked::Damaged;
    for (;;) {
        const std::size_t had = text.size();
        const std::size_t room = std::min(Chunk, MaxLinkTextBytes + 1 - had);
        text.resize(had + room);
        stream.next_out = reinterpret_cast<Bytef *>(text.data() + had);
        stream.avail_out = uInt(room);
        const int status = inflate(&stream, Z_NO_FLUSH);
        text.resize(had + room - stream.avail_out);
        if (text.size() > MaxLinkTextBytes) {
            result = Unpacked::TooLarge;
            break;
        }
        if (status == Z_STREAM_END) {
            // Bytes after the stream's end are not part of any link this program makes.
            result = stream.avail_in == 0 ? Unpacked::Whole : Unpacked::Damaged;
            break;
        }
        // Z_BUF_ERROR with room left: the input ended before the stream did.
        if (status != Z_OK || (stream.avail_out != 0 && stream.avail_in == 0))
            break;
    }
    inflateEnd(&stream);
    if (result != Unpacked::Whole)
        text.clear();
    return result;
}

std::string sessionLink(std::string_view page, const std::vector<Command> &commands)
{
    return linkAddress(page, deflateRaw(sessionText(commands)));
}

std::optional<std::vector<Command>> readLink(std::string_view link, std::string &error)
{
    const std::optional<std::string> packed = linkPacked(link, error);
    if (!packed)
        return std::nullopt;
    std::string text;
    const Unpacked unpacked = inflateRaw(*packed, text);
    return readLinkText(unpacked, text, error);
}

} // namespace script
