/*
 * Reads the arguments once, in the constructor, sorting them into positional ones, options given,
 * values and unknown names. found() looks a name up and records it, and takeValue() then settles
 * its value, moving the constructor's iterator on when the value is the next argument. Parsing
 * goes on after an error, so that the unknown names can be reported together; isSet() and value()
 * only search what was recorded.
 */
#include "commandline.h"

#include "options.h"

#include "texts/catalog.h"

#include <algorithm>

namespace cli {

CommandLine::CommandLine(std::span<const std::string> arguments, std::span<const Option> options)
    : m_options(options)
{
    bool failed = false;
    bool onlyPositional = false;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        if (onlyPositional) {
            m_positional.emplace_back(argument);
        } else if (argument.starts_with("--")) {
            if (argument.size() == 2) {
                onlyPositional = true;
                continue;
            }
            // Without "=" find() gives npos, and the huge count that results is cut at the end of
            // the argument: "--report=a" and "--report" both give "report".
            const std::string_view name = argument.substr(2, argument.find('=') - 2);
            if (!found(name) || !takeValue(name, argument, next, arguments.end()))
                failed = true;
        } else if (argument.starts_with('-') && argument.size() > 1) {
            // Compacted one-letter options; name is the last letter read.
            std::string_view name;
            bool valueFound = false;
            for (std::size_t pos = 1; pos < argument.size(); ++pos) {
                name = argument.substr(pos, 1);
                if (!found(name)) {
                    failed = true;
                    // The word is read on, so that later unknown letters are reported too; an "="
                    // after an unknown letter is then looked up as a letter itself.
                    continue;
                }
                const bool followedByAssign = pos + 1 < argument.size() && argument[pos + 1] == '=';
                if (!find(name)->valueName.empty()) {
                    if (pos + 1 < argument.size()) {
                        m_values.emplace_back(find(name), argument.substr(followedByAssign ? pos + 2 : pos + 1));
                        valueFound = true;
                    }
                    break;
                }
                if (followedByAssign)
                    break;
            }
            // The last letter read is still to be settled: "-o" alone takes the next argument,
            // "-h=x" gives a switch a value and fails, and an unknown letter takes nothing.
            if (!valueFound && !takeValue(name, argument, next, arguments.end()))
                failed = true;
        } else {
            m_positional.emplace_back(argument);
        }
        // takeValue() may have moved next to the end in search of a value; the loop's own
        // increment would then step past it, which is undefined.
        if (next == arguments.end())
            break;
    }
    // Failure with no error text can only come from unknown names, so m_unknown has a first
    // element below.
    if (!failed || !m_error.empty())
        return;
    if (m_unknown.size() == 1) {
        m_error = texts::english(texts::Id::UnknownOption, {{"name", m_unknown.front()}});
    } else {
        std::string names = m_unknown.front();
        for (std::size_t k = 1; k < m_unknown.size(); ++k)
            names += ", " + m_unknown[k];
        m_error = texts::english(texts::Id::UnknownOptions, {{"names", names}});
    }
}

const Option *CommandLine::find(std::string_view name) const
{
    // Options without a short name hold an empty one, which the empty name of "--=x" would
    // otherwise match.
    const auto named = [name](const Option &o) { return !name.empty() && (o.shortName == name || o.longName == name); };
    const auto option = std::ranges::find_if(m_options, named);
    return option == m_options.end() ? nullptr : &*option;
}

// Records the option as given, or its name as unknown.
bool CommandLine::found(std::string_view name)
{
    if (const Option *option = find(name)) {
        // The pointer leads into the caller's table, which must therefore outlive this object.
        m_set.push_back(option);
        return true;
    }
    m_unknown.emplace_back(name);
    return false;
}

// The value of a known option from argument after its first "=", or else from the next
// argument (next is advanced to it, or to end when there is none); an unknown name
// takes nothing.
bool CommandLine::takeValue(std::string_view name, std::string_view argument,
                            std::span<const std::string>::iterator &next, std::span<const std::string>::iterator end)
{
    const Option *option = find(name);
    if (!option)
        return true;
    const std::size_t assign = argument.find('=');
    if (option->valueName.empty()) {
        if (assign == std::string_view::npos)
            return true;
        m_error = texts::english(texts::Id::UnexpectedValue, {{"argument", argument.substr(0, assign)}});
        return false;
    }
    if (assign != std::string_view::npos) {
        m_values.emplace_back(option, argument.substr(assign + 1));
        return true;
    }
    if (++next == end) {
        m_error = texts::english(texts::Id::MissingValue, {{"argument", argument}});
        return false;
    }
    m_values.emplace_back(option, *next);
    return true;
}

bool CommandLine::isSet(std::string_view longName) const
{
    return std::ranges::any_of(m_set, [longName](const Option *o) { return o->longName == longName; });
}

std::optional<std::string> CommandLine::value(std::string_view longName) const
{
    for (auto v = m_values.rbegin(); v != m_values.rend(); ++v)
        if (v->first->longName == longName)
            return v->second;
    return std::nullopt;
}

} // namespace cli
