#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cli {

struct Option;

// splinepad-render's --help, laid out as it always has been (by the rules of Qt's
// QCommandLineParser, which printed it before; tst_commandline holds the two side by
// side): "Usage: PROGRAM [options] [SCRIPT]", the description, then the options and the
// argument, each as a column of names and its description wrapped within 79 columns.

// One entry of the help's lists: its names ("-o, --output <OUT.png>") and what it does.
struct HelpEntry
{
    std::string names;
    std::string description;
};

// The names column of an option: "-o, --output <OUT.png>".
std::string helpNames(const Option &option);

// The help of a program with the usage line's arguments (usage, after the program's
// name), its description, its options and its positional arguments.
std::string layoutHelp(std::string_view usage, std::string_view description, std::span<const HelpEntry> options,
                       std::span<const HelpEntry> arguments);

// splinepad-render's help, program being the name it was run by.
std::string helpText(std::string_view program);

} // namespace cli
