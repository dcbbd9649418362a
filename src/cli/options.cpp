/*
 * Turns option values into a Request, one take function to an option, with a table that ties each
 * function to its names and help. A take function returns nothing when it accepts the value and
 * the sentence to report when it refuses. An absent option arrives as a null value, which leaves
 * the request as it was, except that the output is required. The report, formula and details
 * options produce nothing here: they add a path and a function that makes the content later, from
 * a Replay.
 */
#include "options.h"

#include "optionvalues.h"
#include "replay.h"
#include "request.h"
#include "usage.h"

#include "model/detailssheet.h"
#include "texts/catalog.h"

#include <array>

namespace cli {
namespace {

using texts::english;
using texts::Id;
using Value = std::optional<std::string>;
using Refusal = std::optional<std::string>;

Refusal takeOutput(Request &request, const Value &path)
{
    // Absent and empty (`--output=`) get the same refusal.
    if (!path || path->empty())
        return say::outputRequired();
    request.imagePath = *path;
    return std::nullopt;
}

Refusal takeOverlays(Request &request, const Value &list)
{
    if (!list)
        return std::nullopt;
    const std::optional<plot::Overlays> parsed = plot::Overlays::parse(*list);
    if (!parsed)
        return say::badOverlays();
    // Copies the shown set alone: replacing the whole of overlays would drop slopes that
    // takeSlopes had already stored in its settings.
    request.overlays.shown = parsed->shown;
    request.overlays.settings.englishLegends = true; // written into the image
    return std::nullopt;
}

Refusal takeSlopes(Request &request, const Value &pair)
{
    if (!pair)
        return std::nullopt;
    const std::optional<core::EndSlopes> slopes = slopesValue(*pair);
    if (!slopes)
        return say::badSlopes();
    request.overlays.settings.slopes = *slopes;
    return std::nullopt;
}

Refusal takeReport(Request &request, const Value &path)
{
    if (!path)
        return std::nullopt;
    if (path->empty())
        return say::reportNeedsName();
    request.documents.push_back({*path, [](Replay &replay) { return Bytes{replay.report().toJson(), {}}; }});
    return std::nullopt;
}

Refusal takeFormula(Request &request, const Value &path)
{
    if (!path)
        return std::nullopt;
    // The format comes from the file's name, so an unsuitable name is refused before any Replay is
    // needed.
    const std::optional<model::SplineFormula::Format> format = formulaFormat(*path);
    if (!format)
        return say::badFormulaFile();
    // Captures the format by value, as the local optional is gone when the function runs.
    request.documents.push_back({*path, [format = *format](Replay &replay) {
                                     const model::SplineFormula formula = model::SplineFormula::of(replay.report());
                                     // Whether a formula exists depends on the report, so this
                                     // failure travels in the second member of Bytes, not as a
                                     // Refusal.
                                     if (!formula.exists())
                                         return Bytes{{}, say::noFormula(formula.problem())};
                                     return Bytes{formula.format(format), {}};
                                 }});
    return std::nullopt;
}

Refusal takeDetails(Request &request, const Value &path)
{
    if (!path)
        return std::nullopt;
    if (path->empty())
        return say::detailsNeedsName();
    request.documents.push_back({*path, [](Replay &replay) {
                                     const model::SplineDetails details = model::SplineDetails::of(replay.report());
                                     return Bytes{model::detailsSheet(details, replay.text()), {}};
                                 }});
    return std::nullopt;
}

// Help lists the options in this order. A null last member marks an option that puts nothing into
// the request.
constexpr std::array Table{
    Option{"h", HelpOption, "", [] { return english(Id::HelpOptionHelp); }, nullptr},
    Option{"", HelpAllOption, "", [] { return english(Id::HelpAllOptionHelp); }, nullptr},
    Option{"v", VersionOption, "", [] { return english(Id::VersionOptionHelp); }, nullptr},
    Option{"o", "output", "OUT.png", [] { return english(Id::OutputOptionHelp); }, takeOutput},
    Option{"", "overlays", "LIST",
           [] { return english(Id::OverlaysOptionHelp, {{"names", overlayNames(", ")}}); }, takeOverlays},
    Option{"", "slopes", "A,B", [] { return english(Id::SlopesOptionHelp); }, takeSlopes},
    Option{"", "report", "FILE.json", [] { return english(Id::ReportOptionHelp); }, takeReport},
    Option{"", "formula", "FILE", [] { return english(Id::FormulaOptionHelp); }, takeFormula},
    Option{"", "details", "FILE.html", [] { return english(Id::DetailsOptionHelp); }, takeDetails},
};

} // namespace

// The span views a static table, so pointers to its entries stay valid.
std::span<const Option> options()
{
    return Table;
}

} // namespace cli
