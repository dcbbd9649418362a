#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cli {

struct Request;

// One option of splinepad-render: its names (a one-letter one may be empty), the name of
// its value (empty for a switch), its help line, and its handler.
//
// A new option is a row of the table in options.cpp and a handler beside it: the parser,
// --help, both renderers and the order of the checks all read the table.
struct Option
{
    std::string_view shortName;
    std::string_view longName;
    std::string_view valueName;
    std::string (*help)();
    // Takes the option's value into the request (nullopt: the option was not given; ""
    // for a switch that was); returns the usage error's text for a value it refuses.
    // nullptr for the parser's own switches (--help, --help-all, --version), which end
    // the run before any handler is called.
    std::optional<std::string> (*take)(Request &request, const std::optional<std::string> &value);
};

// The options in the order --help lists them, which is also the order their handlers
// run in, and so the order in which their usage errors are found.
std::span<const Option> options();

inline constexpr std::string_view HelpOption = "help";
inline constexpr std::string_view HelpAllOption = "help-all";
inline constexpr std::string_view VersionOption = "version";

} // namespace cli
