// Session links: a session's text packed into "#s=1." and base64url opens as the same
// commands; every bad link is refused with its reason, whatever it holds, and unpacking
// stops at the limit. The other editions' links are opened in web/tests/link-test.mjs.
#include "script/link.h"
#include "script/linkdeflate.h"
#include "script/sessionfile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using script::Unpacked;

// Random bytes with some repetition, so that deflate has matches to find.
std::string someBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes;
    while (bytes.size() < size)
        bytes += char(random() % 7 == 0 ? 'a' : random() & 0xff);
    return bytes;
}

std::string commandsText(const std::vector<script::Command> &commands)
{
    return script::writeScript(commands, "");
}

TEST(Link, Base64urlRoundTripsEveryLength)
{
    for (std::size_t size = 0; size < 70; ++size) {
        const std::string bytes = someBytes(size, unsigned(size));
        const std::string text = script::toBase64url(bytes);
        EXPECT_EQ(text.size(), (size * 4 + 2) / 3); // no padding
        EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(script::fromBase64url(text), bytes) << size;
    }
    // RFC 4648's examples, in the URL alphabet and without padding.
    EXPECT_EQ(script::toBase64url("foobar"), "Zm9vYmFy");
    EXPECT_EQ(script::toBase64url("fo"), "Zm8");
    EXPECT_EQ(script::toBase64url("\xfb\xff"), "-_8");
    for (const char *bad : {"Zm9vY", "Zm9v+mFy", "Zm9/", "Zm8=", "Zm 8"})
        EXPECT_EQ(script::fromBase64url(bad), std::nullopt) << bad;
}

TEST(Link, SessionRoundTripsThroughTheLink)
{
    const std::string text = "click 10 20\nclick 40 80 right\npoint 0.1 -2.5e-3\ndraw\ncolor 1 2 3\ncolor cancel\nclear\n";
    const script::Script script = script::parseScript(text);
    ASSERT_TRUE(script.ok());
    const std::string link = script::sessionLink("https://example.org/splinepad.html#old", script.commands);
    EXPECT_TRUE(link.starts_with("https://example.org/splinepad.html#s=1.")) << link;
    EXPECT_TRUE(script::isLink(link));
    std::string error;
    for (const std::string &form : {link, link.substr(link.find('#')), link.substr(link.find('#') + 1), " " + link + "\n"}) {
        const std::optional<std::vector<script::Command>> commands = script::readLink(form, error);
        ASSERT_TRUE(commands) << error;
        EXPECT_EQ(commandsText(*commands), commandsText(script.commands));
    }
    // The packed text is the session file's, header included.
    std::string unpacked;
    ASSERT_EQ(script::inflateRaw(*script::linkPacked(link, error), unpacked), Unpacked::Whole);
    EXPECT_EQ(unpacked, script::sessionText(script.commands));
}

TEST(Link, UnpackingStopsAtTheLimit)
{
    // Exactly the limit unpacks; a byte more, or a bomb that would unpack to 64 MiB, does
    // not, and the text never grows past the limit and its one extra byte.
    std::string text;
    for (const std::size_t size : {script::MaxLinkTextBytes, script::MaxLinkTextBytes + 1}) {
        const std::string packed = script::deflateRaw(std::string(size, '\n'));
        EXPECT_EQ(script::inflateRaw(packed, text), size == script::MaxLinkTextBytes ? Unpacked::Whole : Unpacked::TooLarge);
        EXPECT_EQ(text.size(), size == script::MaxLinkTextBytes ? size : 0);
    }
    const std::string bomb = script::deflateRaw(std::string(std::size_t(1) << 26, '\n'));
    EXPECT_LT(bomb.size(), script::MaxLinkFragmentBytes * 3 / 4 * 100);
    std::string grown;
    EXPECT_EQ(script::inflateRaw(bomb, grown), Unpacked::TooLarge);
    EXPECT_LE(grown.capacity(), script::MaxLinkTextBytes + 1 + 32); // the string's own slack
}

TEST(Link, BadLinksAreRefusedWithTheirReason)
{
    const std::string good = script::toBase64url(script::deflateRaw("click 1 2\n"));
    const std::string packed = script::deflateRaw("click 1 2\n");
    struct Case
    {
        std::string link;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"https://example.org/splinepad.html#s=1." + std::string(script::MaxLinkFragmentBytes, 'A'),
         "Cannot open the link: it is longer than 16 KB, too long for a link."},
        {"https://example.org/splinepad.html", "Cannot open the link: it holds no session (its address has no \"#s=\" and version)."},
        {"#t=1." + good, "Cannot open the link: it holds no session (its address has no \"#s=\" and version)."},
        {"#s=1" + good, "Cannot open the link: it holds no session (its address has no \"#s=\" and version)."},
        {"#s=x." + good, "Cannot open the link: it holds no session (its address has no \"#s=\" and version)."},
        {"#s=2." + good, "Cannot open the link: it is of version 2, which this splinepad cannot read."},
        {"#s=01." + good, "Cannot open the link: it is of version 01, which this splinepad cannot read."},
        {"#s=1." + good + "=", "Cannot open the link: it is damaged: its text after \"#s=1.\" is not base64url."},
        {"#s=1.ab+c", "Cannot open the link: it is damaged: its text after \"#s=1.\" is not base64url."},
        {"#s=1.", "Cannot open the link: it is damaged: its data does not unpack."},
        {"#s=1." + script::toBase64url("not deflate at all"), "Cannot open the link: it is damaged: its data does not unpack."},
        {"#s=1." + script::toBase64url(packed.substr(0, packed.size() - 2)), "Cannot open the link: it is damaged: its data does not unpack."},
        {"#s=1." + script::toBase64url(packed + "x"), "Cannot open the link: it is damaged: its data does not unpack."},
        {"#s=1." + script::toBase64url(script::deflateRaw(std::string(script::MaxLinkTextBytes + 1, ' '))),
         "Cannot open the link: it unpacks to more than 1 MB, too large for a link."},
        {"#s=1." + script::toBase64url(script::deflateRaw("click 1 2\ndraw 3\n")),
         "Cannot open the link: line 2: draw takes no arguments."},
    };
    for (const Case &c : cases) {
        std::string error;
        EXPECT_EQ(script::readLink(c.link, error), std::nullopt) << c.link.substr(0, 80);
        EXPECT_EQ(error, c.error) << c.link.substr(0, 80);
    }
    // The fragment's limit is on the fragment alone, not the page's address.
    std::string error;
    EXPECT_TRUE(script::readLink(std::string(20000, 'p') + "#s=1." + good, error)) << error;
}

} // namespace
