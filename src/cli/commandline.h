#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Option;

// A command line read against a table of options by the rules splinepad-render has
// always followed (those of Qt's QCommandLineParser in its default modes, which parsed
// it before; tst_commandline holds the two side by side):
//
//  - "--name" and "--name=value"; a value-taking option without "=" takes the next
//    argument, whatever it looks like ("--report -x" reports to "-x");
//  - "-abc" is one-letter options compacted: each letter an option, until one that takes
//    a value, which takes the rest of the word ("-oout.png", "-o=out.png") or else the
//    next argument; a switch followed by "=" ends the word, and then a value is an error;
//  - "-" alone is positional, "--" makes every later argument positional, and options
//    may follow positional arguments;
//  - an option given twice keeps every value; value() is the last;
//  - unknown names are collected and reported together ("Unknown options: x, y."), but
//    a missing or unexpected value is the error reported, the last one found.
class CommandLine
{
public:
    // arguments: without the program's name.
    CommandLine(std::span<const std::string> arguments, std::span<const Option> options);

    // Empty when the line parsed; otherwise the parser's own sentence ("Unknown option 'x'.").
    const std::string &error() const { return m_error; }
    const std::vector<std::string> &positional() const { return m_positional; }

    // Whether the option (by its long name) was given, and its last value if it takes one.
    bool isSet(std::string_view longName) const;
    std::optional<std::string> value(std::string_view longName) const;

private:
    const Option *find(std::string_view name) const;
    bool found(std::string_view name);
    bool takeValue(std::string_view name, std::string_view argument, std::span<const std::string>::iterator &next,
                   std::span<const std::string>::iterator end);

    std::span<const Option> m_options;
    std::vector<std::string> m_positional;
    std::vector<const Option *> m_set;
    std::vector<std::pair<const Option *, std::string>> m_values;
    std::vector<std::string> m_unknown;
    std::string m_error;
};

} // namespace cli
