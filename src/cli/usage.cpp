#include "usage.h"

#include "plot/overlays.h"
#include "script/script.h"

#include <cstddef>

namespace cli {
namespace {

// The text broken into lines at spaces, each as long as fits in width columns.
std::string wrapped(std::string_view text, std::size_t width)
{
    std::string out;
    std::size_t lineLength = 0;
    for (;;) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        if (space == std::string_view::npos)
            return out;
        text.remove_prefix(space + 1);
    }
}

// What the help says of --overlays and --report, the overlays from their table: "any of
// exact (the exact natural spline), …, polynomial (…) and linear (…)".
std::string overlaysHelp()
{
    std::string list;
    for (std::size_t row = 0; row < plot::OverlayCount; ++row) {
        if (row > 0)
            list += row + 1 == plot::OverlayCount ? " and " : ", ";
        list += std::string(plot::OverlayTable[row].name) + " (" + std::string(plot::OverlayTable[row].description) + ')';
    }
    constexpr std::size_t HelpWidth = 81; // the help's widest line, as it has always been
    return wrapped("--overlays draws comparison curves through the points over the image: any of " + list
                       + ", separated by commas. --report writes the numbers behind the script's last Draw as JSON.",
                   HelpWidth)
        + '\n';
}

} // namespace

std::string overlayNames(std::string_view separator)
{
    std::string joined;
    for (const std::string_view name : plot::Overlays::names()) {
        if (!joined.empty())
            joined += separator;
        joined += name;
    }
    return joined;
}

std::string overlaysOptionHelp()
{
    return "Draw the comparison curves in <LIST> over the image: " + overlayNames(",") + '.';
}

std::string description()
{
    return "Replays a splinepad script with no display and writes the 500x500 surface as a PNG.\n"
           "Script commands, one a line ('#' starts a comment):\n"
        + script::grammarHelp() + overlaysHelp()
        + "Messages go to stderr, one a line. Exit status: 0 when the script ran to its end,\n"
          "1 when the script cannot be read, a file not written or --formula finds no\n"
          "spline (nothing is written then), 2 for a usage error\n"
          "(bad arguments or a malformed script; no image is written).";
}

namespace say {

std::string onlyOneScript()
{
    return "only one SCRIPT may be given (try --help)";
}

std::string outputRequired()
{
    return "the output image is required: -o OUT.png (try --help)";
}

std::string badOverlays()
{
    return "--overlays takes a comma-separated list of " + overlayNames(", ") + ", each at most once (try --help)";
}

std::string badSlopes()
{
    return "--slopes takes two finite numbers separated by a comma, such as 0,-1.5 (try --help)";
}

std::string badFormulaFile()
{
    return "--formula takes a file name ending in .txt, .tex or .csv, or \"-\" (try --help)";
}

std::string noFormula(std::string_view problem)
{
    return "--formula: " + std::string(problem);
}

std::string reportNeedsName()
{
    return "--report needs a file name (try --help)";
}

std::string outputIsScript(std::string_view path)
{
    return "the output " + std::string(path) + " is the script itself; choose another";
}

std::string cannotRead(std::string_view path, std::string_view reason)
{
    return "cannot read " + std::string(path) + ": " + std::string(reason);
}

std::string malformedScript(std::string_view where, std::string_view error)
{
    return std::string(where) + ", " + std::string(error);
}

std::string withHelpHint(std::string_view parserError)
{
    return std::string(parserError) + " (try --help)";
}

} // namespace say

std::string error(std::string_view text)
{
    return std::string(ProgramName) + ": " + std::string(text);
}

} // namespace cli
