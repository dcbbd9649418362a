// The script parser in-process: what an accepted text turns into (lines, buttons,
// colours, comments, white space), that a refusal keeps nothing, and that the writer's
// text reads back to the same bits. The wording of each refusal is checked through the
// binary, in tst_render.
#include "script/script.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace script {
// Shown by GoogleTest when two command lists differ.
void PrintTo(const Command &c, std::ostream *os)
{
    *os << "{kind " << int(c.kind) << ", line " << c.line << ", at (" << c.col << ", " << c.row << "), button "
        << int(c.button) << ", colour (" << int(c.color.r) << ", " << int(c.color.g) << ", " << int(c.color.b)
        << "), world (" << std::hexfloat << c.x << ", " << c.y << std::defaultfloat << ")}";
}
} // namespace script

using script::Command;
using script::parseScript;

namespace {

using Commands = std::vector<Command>;

// The default button matches a script line that names none: "click 0 0" is expected to read as a
// left click. Parsed commands number their lines from 1, so the tables below give their first text
// line as 1.
Command click(std::ptrdiff_t line, int col, int row, Command::Button button = Command::Button::Left)
{
    // The colour and world coordinates keep Command's defaults, as nothing in a click line sets
    // them.
    Command c;
    c.kind = Command::Kind::Click;
    c.line = line;
    c.col = col;
    c.row = row;
    c.button = button;
    return c;
}

// Covers the kinds that carry no values (draw, clear, color cancel) and is the base to which
// point() and color() add their own fields.
Command plain(std::ptrdiff_t line, Command::Kind kind)
{
    Command c;
    c.kind = kind;
    c.line = line;
    return c;
}

Command point(std::ptrdiff_t line, double x, double y)
{
    Command c = plain(line, Command::Kind::Point);
    c.x = x;
    c.y = y;
    return c;
}

Command color(std::ptrdiff_t line, plot::Rgb rgb)
{
    Command c = plain(line, Command::Kind::Color);
    c.color = rgb;
    return c;
}

// Gives an empty string when there is no error, so an assertion can stream it without checking
// first.
std::string errorOf(const script::Script &s)
{
    return s.error ? s.error->toString() : std::string();
}

struct Accepted
{
    const char *name;
    // A std::string and not a char pointer, because one row has a NUL inside its text and its
    // length must survive.
    std::string text;
    // Order and line numbers count: comments and blank lines yield no command, but they still move
    // the numbers of what follows.
    Commands expected;
};

// A row prints as its name.
void PrintTo(const Accepted &row, std::ostream *os)
{
    *os << row.name;
}

using K = Command::Kind;
using B = Command::Button;
// The space after \xfe ends the hex escape; without it the "e" of "end" would be read as another
// hex digit. The row that uses this array passes sizeof - 1 as the length, which drops the closing
// NUL but keeps the one inside; built from the bare pointer, the string would stop at "draw # ".
const char BinaryComment[] = "draw # \0\xff\xfe end\n";

const Accepted AcceptedCases[] = {
    {"empty", "", {}},
    {"commentsAndBlanks", "# arch\n\n   \t\n# end", {}},
    {"surfaceCorners",
     "click 0 0\nclick 499 499\nclick 0 499\nclick 499 0",
     {click(1, 0, 0), click(2, 499, 499), click(3, 0, 499), click(4, 499, 0)}},
    {"buttons",
     "click 1 2 left\nclick 3 4 right\nclick 5 6 middle",
     {click(1, 1, 2, B::Left), click(2, 3, 4, B::Right), click(3, 5, 6, B::Middle)}},
    {"spacesTabsCrlfTrailingComment",
     "  click\t12   34  # first\r\n\tdraw\r\nclear#now\r\n",
     {click(1, 12, 34), plain(2, K::Draw), plain(3, K::Clear)}},
    {"leadingZeros", "click 007 0499", {click(1, 7, 499)}},
    {"colours",
     "color 255 0 128\ncolor cancel\ncolor 0 0 0",
     {color(1, {255, 0, 128}), plain(2, K::ColorCancel), color(3, {0, 0, 0})}},
    {"noFinalNewline", "draw\ndraw", {plain(1, K::Draw), plain(2, K::Draw)}},
    {"nulAndHighBytesInAComment", std::string(BinaryComment, sizeof BinaryComment - 1), {plain(1, K::Draw)}},
};

class ScriptAccepted : public testing::TestWithParam<Accepted>
{
};

TEST_P(ScriptAccepted, GivesTheCommands)
{
    const script::Script script = parseScript(GetParam().text);
    // Stops the test here on a refusal, so the parser's message is shown instead of a difference
    // between command lists.
    ASSERT_TRUE(script.ok()) << errorOf(script);
    EXPECT_EQ(script.commands, GetParam().expected);
}

// The row's name becomes the end of the test's name, so names must be unique and made of
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Script, ScriptAccepted, testing::ValuesIn(AcceptedCases),
                         [](const testing::TestParamInfo<Accepted> &info) { return std::string(info.param.name); });

TEST(Script, RefusalKeepsNothing)
{
    const script::Script script = parseScript("click 1 2\ndraw\nclick 1 2 3\ndraw\n");
    ASSERT_FALSE(script.ok());
    EXPECT_EQ(script.error->line, 3);
    EXPECT_TRUE(script.commands.empty());
}

// The world coordinates of point: decimals as C++ reads a double, finite; anything else
// refuses the script, naming the word.
struct Coordinates
{
    const char *name;
    const char *text;
    double x; // NaN: refused
    // Not looked at in a refused row, where 0.0 only fills the place.
    double y;
    const char *error;
};

void PrintTo(const Coordinates &row, std::ostream *os)
{
    *os << row.name;
}

constexpr double Refused = std::numeric_limits<double>::quiet_NaN();

// The range rows sit close to the limits of a double. 4.9e-324 reads as the smallest subnormal,
// while 2.4e-324 is under half of it and would round to zero; 1.7976931348623159e308 is just far
// enough above the largest double to round to infinity.
const Coordinates CoordinateCases[] = {
    {"integers", "point 1 -2", 1.0, -2.0, ""},
    {"decimals", "point -0.2 0.5", -0.2, 0.5, ""},
    {"exponentAndPointForms", "point 1e-3 .5", 1e-3, 0.5, ""},
    {"nearestDouble", "point 0.1 4.999999999999999999999", 0.1, 5.0, ""},
    {"beyondTheSurface", "point 1e300 -7", 1e300, -7.0, ""},
    {"subnormals", "point 4.9e-324 -1e-320", 4.9e-324, -1e-320, ""},
    {"plusSign", "point +1 0", Refused, 0.0, "line 1: x \"+1\" is not a number"},
    {"comma", "point 0,5 1", Refused, 0.0, "line 1: x \"0,5\" is not a number"},
    {"hex", "point 0 0x10", Refused, 0.0, "line 1: y \"0x10\" is not a number"},
    {"verticalTab", "point \v1 0", Refused, 0.0, "line 1: x \"\\x0b1\" is not a number"},
    {"infinity", "point inf 0", Refused, 0.0, "line 1: x \"inf\" is not a finite number"},
    {"infinitySpelledOut", "point -Infinity 0", Refused, 0.0, "line 1: x \"-Infinity\" is not a finite number"},
    {"nan", "point 0 nan", Refused, 0.0, "line 1: y \"nan\" is not a finite number"},
    {"overflow", "point 1e309 0", Refused, 0.0, "line 1: x \"1e309\" is out of the range of a double"},
    {"overflowByRounding", "point 0 -1.7976931348623159e308", Refused, 0.0,
     "line 1: y \"-1.7976931348623159e308\" is out of the range of a double"},
    {"underflow", "point 2.4e-324 0", Refused, 0.0, "line 1: x \"2.4e-324\" is out of the range of a double"},
    {"hugeExponent", "point 0 1e-5000000000", Refused, 0.0,
     "line 1: y \"1e-5000000000\" is out of the range of a double"},
    {"oneCoordinate", "point 1", Refused, 0.0, "line 1: point needs X Y (world coordinates)"},
};

class ScriptCoordinates : public testing::TestWithParam<Coordinates>
{
};

TEST_P(ScriptCoordinates, ReadAsDoublesOrRefused)
{
    const Coordinates &c = GetParam();
    const script::Script script = parseScript(c.text);
    // NaN is unequal even to itself, so comparing with Refused by == would never pick this branch.
    if (std::isnan(c.x)) {
        ASSERT_FALSE(script.ok());
        EXPECT_EQ(script.error->toString(), c.error);
    } else {
        ASSERT_TRUE(script.ok()) << errorOf(script);
        EXPECT_EQ(script.commands, Commands{point(1, c.x, c.y)});
    }
}

INSTANTIATE_TEST_SUITE_P(Script, ScriptCoordinates, testing::ValuesIn(CoordinateCases),
                         [](const testing::TestParamInfo<Coordinates> &info) {
                             return std::string(info.param.name);
                         });

// What the writer writes, the parser reads back as the same commands, whatever the
// doubles; the header is comments.
TEST(Script, WriterReadsBack)
{
    // The values are hard to carry through text: -1.0 / 3 has no short decimal form, 5e-324 is the
    // smallest subnormal, and -0.0 has a sign that is easily lost.
    Commands commands{click(0, 0, 0), click(0, 499, 7, B::Right), click(0, 3, 4, B::Middle),
                      point(0, 0.1, -1.0 / 3), point(0, 1e300, 5e-324), point(0, -0.0, 2.0 / 3 * 1e-7),
                      plain(0, K::Draw), plain(0, K::Clear), color(0, {255, 0, 128}),
                      plain(0, K::ColorCancel)};
    const std::string text = script::writeScript(commands, "a header\n\nof three lines");
    // The empty header line becomes a bare "#", and a left click is written without its button.
    EXPECT_TRUE(text.starts_with("# a header\n#\n# of three lines\nclick 0 0\nclick 499 7 right\n")) << text;

    const script::Script back = parseScript(text);
    ASSERT_TRUE(back.ok()) << errorOf(back);
    for (std::size_t i = 0; i < commands.size(); ++i)
        commands[i].line = std::ptrdiff_t(i) + 4;
    EXPECT_EQ(back.commands, commands);
    // Checked apart because -0.0 == 0.0 holds for doubles, so an equality test can't see a lost
    // sign. Index 5 is the point whose x is -0.0.
    EXPECT_TRUE(std::signbit(back.commands[5].x));
}

// The spelling every build writes (plain decimals for exponents −5 to 15), and the
// spellings files saved before it still read to the same bits: a small exponent used to
// be written with one ("1e-04").
TEST(Script, NumbersAsWrittenAndAsOnceWritten)
{
    struct Case
    {
        double x;
        const char *written;
        const char *before;
    };
    // The rows stand on both sides of each change of form: 0.0001 is written plainly but 1e-05
    // with an exponent, 1e15 plainly but 1e16 with an exponent.
    const Case cases[] = {
        {0.0001, "0.0001", "1e-04"},
        {1e-05, "1e-05", "1e-05"},
        {-0.00012345, "-0.00012345", "-1.2345e-04"},
        {123456789012, "123456789012", "123456789012"},
        {1e15, "1000000000000000", "1e+15"},
        {1e16, "1e+16", "1e+16"},
        {5.760000000000001, "5.760000000000001", "5.760000000000001"},
        {-0.0, "-0", "-0"},
        {2, "2", "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(script::formatCommand(point(0, c.x, 1)), std::string("point ") + c.written + " 1");
        for (const char *spelling : {c.written, c.before}) {
            const script::Script read = parseScript(std::string("point ") + spelling + " 1");
            ASSERT_TRUE(read.ok()) << errorOf(read);
            // Compares the bits, since == would accept 0.0 for the -0.0 row.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read.commands[0].x), std::bit_cast<std::uint64_t>(c.x));
        }
    }
}

// Blank and comment lines count, and a line too long to quote is cut in the message.
TEST(Script, LineNumbersCountEveryLine)
{
    std::string text("# header\n\n   \ndraw\n");
    text += "click " + std::string(1 << 20, '9') + " 1\n";
    const script::Script script = parseScript(text);
    ASSERT_FALSE(script.ok());
    EXPECT_EQ(script.error->line, 5);
    EXPECT_LT(script.error->what.size(), 80u) << script.error->what;
}

} // namespace
