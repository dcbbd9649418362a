/*
 * Checks how cli::CommandLine reads an argument list, by a table whose rows each pair the
 * arguments with what reading them must give. A row is parsed against the options in Options and
 * its error text is compared first; a row that expects an error is done there. Otherwise the
 * positional arguments are compared, then the value and the set state of every option in Options,
 * whether the row mentions it or not.
 */
#include "cli/commandline.h"
#include "cli/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Two options with a value (one with a one-letter name), two switches.
constexpr cli::Option Options[] = {
    {"h", "help", "", nullptr, nullptr},
    {"v", "version", "", nullptr, nullptr},
    {"o", "output", "OUT", nullptr, nullptr},
    {"", "report", "FILE", nullptr, nullptr},
};

// One row of the table. values and switches go by the long name even where the arguments use the
// letter: "-hvo x" is expected as output = x, with help and version as switches.
struct Case
{
    const char *name;
    std::vector<std::string> arguments;
    // Empty when the arguments must parse, otherwise the complete message, compared exactly.
    std::string error;
    std::vector<std::string> positional;
    std::map<std::string, std::string> values; // the last value of each option given one
    std::vector<std::string> switches = {};    // the switches given
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class CommandLineGrammar : public testing::TestWithParam<Case>
{
};

TEST_P(CommandLineGrammar, ReadsAsTheRendererAlwaysHas)
{
    const Case &c = GetParam();
    const cli::CommandLine line(c.arguments, Options);
    EXPECT_EQ(line.error(), c.error);
    // The other columns of an error row are left empty and claim nothing about what the parser
    // holds after an error.
    if (!c.error.empty())
        return;
    EXPECT_EQ(line.positional(), c.positional);
    // Walking the options rather than the row's entries also catches one that is set by mistake:
    // for "-ho=x", version and report must be unset and without a value.
    for (const cli::Option &option : Options) {
        const std::string name(option.longName);
        const auto value = c.values.find(name);
        // No value and an empty value differ: "--report=" must give an optional holding "", an
        // option not given must give nullopt.
        EXPECT_EQ(line.value(name), value == c.values.end() ? std::nullopt : std::optional(value->second)) << name;
        const bool isSwitch = std::ranges::find(c.switches, name) != c.switches.end();
        // An option that got a value counts as set too, so rows list only the valueless ones in
        // switches.
        EXPECT_EQ(line.isSet(name), value != c.values.end() || isSwitch) << name;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineGrammar, testing::Values(
    Case{"Empty", {}, "", {}, {}},
    Case{"LongAndShort", {"s", "--report", "r.json", "-o", "out.png"}, "", {"s"}, {{"report", "r.json"}, {"output", "out.png"}}},
    Case{"Assigned", {"--output=a=b", "-o=c"}, "", {}, {{"output", "c"}}},
    Case{"CompactedValue", {"-oout.png"}, "", {}, {{"output", "out.png"}}},
    Case{"CompactedSwitchesThenValue", {"-hvo", "x"}, "", {}, {{"output", "x"}}, {"help", "version"}},
    Case{"CompactedSwitchThenAssignedValue", {"-ho=x"}, "", {}, {{"output", "x"}}, {"help"}},
    Case{"ValueThatLooksLikeAnOption", {"--report", "-x", "--output", "--"}, "", {}, {{"report", "-x"}, {"output", "--"}}},
    Case{"LastValueCounts", {"-o", "a", "--output", "b"}, "", {}, {{"output", "b"}}},
    Case{"EmptyValue", {"--report="}, "", {}, {{"report", ""}}},
    Case{"DashIsPositional", {"-", "-o", "-"}, "", {"-"}, {{"output", "-"}}},
    Case{"DoubleDashEndsOptions", {"--", "-o", "--help", "--"}, "", {"-o", "--help", "--"}, {}},
    Case{"OptionsAfterPositional", {"a", "-h", "b"}, "", {"a", "b"}, {}, {"help"}},
    Case{"UnknownShort", {"-x"}, "Unknown option 'x'.", {}, {}},
    Case{"UnknownSeveral", {"-xy", "--bogus=1", "--"}, "Unknown options: x, y, bogus.", {}, {}},
    Case{"UnknownEmptyName", {"--=x"}, "Unknown option ''.", {}, {}},
    Case{"UnknownEmptyNameFirst", {"--=x", "-x"}, "Unknown options: , x.", {}, {}},
    Case{"UnknownLetterAmongKnown", {"-hxv"}, "Unknown option 'x'.", {}, {}},
    Case{"SwitchWithValue", {"--help=3"}, "Unexpected value after '--help'.", {}, {}},
    Case{"CompactedSwitchWithValue", {"-vh=3"}, "Unexpected value after '-vh'.", {}, {}},
    Case{"MissingValue", {"-o"}, "Missing value after '-o'.", {}, {}},
    Case{"MissingValueCompacted", {"-ho"}, "Missing value after '-ho'.", {}, {}},
    Case{"MissingValueOutranksUnknown", {"-x", "--report"}, "Missing value after '--report'.", {}, {}},
    Case{"LastValueErrorCounts", {"--help=1", "--version=2"}, "Unexpected value after '--version'.", {}, {}}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.name; });
// clang-format on

} // namespace
