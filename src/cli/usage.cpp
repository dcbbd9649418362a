/*
 * Composes the renderer's help description and its messages from the English catalog texts. The
 * functions in say return bare text, some of it already carrying the hint to --help, and error()
 * puts the program's name in front to make the line for stderr. Overlay names and descriptions are
 * taken from the plot tables, so the help and the usage errors follow a change there.
 */
#include "usage.h"

#include "plot/overlays.h"
#include "script/script.h"
#include "texts/catalog.h"

#include <cstddef>

namespace cli {
namespace {

using texts::english;
using texts::Id;

// The text broken into lines at spaces, each as long as fits in width columns.
std::string wrapped(std::string_view text, std::size_t width)
{
    // Greedy filling: with width 10, "aaaa bbbb cc" puts "aaaa bbbb" (9) on the first line, and
    // "cc" would make it 12, so it starts the next. Lengths are counted in bytes, and a line end
    // already in the text does not reset the count.
    std::string out;
    std::size_t lineLength = 0;
    for (;;) {
        const std::size_t space = text.find(' ');
        // With no space left, find gives npos and substr takes the whole rest as the last word.
        const std::string_view word = text.substr(0, space);
        // The 1 is the joining space. An empty line takes its word whatever the length, so a word
        // longer than width overflows its line instead of being split.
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
    // The last row is left out because the catalog joins it with its own wording. Writing row + 1
    // on the left avoids subtracting from an unsigned count.
    for (std::size_t row = 0; row + 1 < plot::OverlayCount; ++row) {
        const plot::Overlay &overlay = plot::OverlayTable[row];
        list += (row > 0 ? ", " : "")
            + english(Id::RendererOverlayItem, {{"name", overlay.name}, {"description", english(overlay.description)}});
    }
    const plot::Overlay &last = plot::OverlayTable[plot::OverlayCount - 1];
    const std::string lastItem =
        english(Id::RendererOverlayItem, {{"name", last.name}, {"description", english(last.description)}});
    if (plot::OverlayCount > 1)
        list = english(Id::ListWithLast, {{"list", list}, {"last", lastItem}});
    else
        list = lastItem;
    constexpr std::size_t HelpWidth = 81; // the help's widest line, as it has always been
    // wrapped() adds no line end after its last line, and description() appends the next text
    // directly, so it is added here.
    return wrapped(english(Id::RendererOverlaysAndReport, {{"overlays", list}}), HelpWidth) + '\n';
}

// For errors in the command line itself; texts about files, streams or the script's contents go
// out without the hint.
std::string hinted(Id id, texts::Args args = {})
{
    return say::withHelpHint(english(id, args));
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

std::string description()
{
    // Nothing is put between the grammar and the overlays, so a line break there has to come from
    // grammarHelp() itself.
    return english(Id::RendererSummary) + '\n' + english(Id::RendererScriptCommands) + '\n' + script::grammarHelp()
        + overlaysHelp() + english(Id::RendererStreamsAndStatus);
}

namespace say {

std::string onlyOneScript()
{
    return hinted(Id::OnlyOneScript);
}

std::string outputRequired()
{
    return hinted(Id::OutputRequired);
}

std::string badOverlays()
{
    return hinted(Id::BadOverlays, {{"names", overlayNames(", ")}});
}

std::string badSlopes()
{
    return hinted(Id::BadSlopes);
}

std::string badFormulaFile()
{
    return hinted(Id::BadFormulaFile);
}

std::string noFormula(std::string_view problem)
{
    return english(Id::NoFormula, {{"problem", problem}});
}

std::string reportNeedsName()
{
    return hinted(Id::ReportNeedsName);
}

std::string detailsNeedsName()
{
    return hinted(Id::DetailsNeedsName);
}

std::string outputIsScript(std::string_view path)
{
    return english(Id::OutputIsScript, {{"path", path}});
}

std::string inputClosed()
{
    return english(Id::ScriptInputClosed);
}

std::string outputClosed()
{
    return english(Id::ImageOutputClosed);
}

std::string cannotRead(std::string_view path, std::string_view reason)
{
    return english(Id::CannotRead, {{"path", path}, {"reason", reason}});
}

std::string cannotWrite(std::string_view path, std::string_view reason)
{
    // The "-" of the command line is replaced by the stream's name in words, as malformedScript()
    // does for standard input.
    const std::string name = path == "-" ? english(Id::StandardOutputName) : std::string(path);
    return english(Id::CannotWrite, {{"path", name}, {"reason", reason}});
}

std::string cannotReadFont(std::string_view path, std::string_view reason)
{
    return english(Id::LegendFontUnreadable, {{"path", path}, {"reason", reason}});
}

std::string malformedScript(std::string_view where, std::string_view error)
{
    const std::string name = where == "-" ? english(Id::StandardInputName) : std::string(where);
    return english(Id::MalformedScript, {{"where", name}, {"error", error}});
}

std::string withHelpHint(std::string_view parserError)
{
    return english(Id::WithHelpHint, {{"error", parserError}});
}

} // namespace say

std::string error(std::string_view text)
{
    // ProgramName is a char array, which + cannot join to a literal, hence the std::string. No
    // line end is added.
    return std::string(ProgramName) + ": " + std::string(text);
}

} // namespace cli
