/*
 * Turns the text of an option into a typed value, or nullopt when it does not fit, so that the
 * wording of the error stays with the caller.
 */
#include "optionvalues.h"

#include "model/numbertext.h"

#include <cmath>

namespace cli {
namespace {

// Only text is folded to lower case, so lowerSuffix has to be lower case already: "PLOT.TeX"
// matches ".tex", but nothing ending in a letter would match ".TEX".
bool endsWithIgnoringCase(std::string_view text, std::string_view lowerSuffix)
{
    if (text.size() < lowerSuffix.size())
        return false;
    text.remove_prefix(text.size() - lowerSuffix.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lowerSuffix[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<core::EndSlopes> slopesValue(std::string_view text)
{
    const std::size_t comma = text.find(',');
    // Exactly one comma is accepted: "1" and "1,2,3" are both refused before any number is read.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    double values[2];
    const std::string_view words[2] = {text.substr(0, comma), text.substr(comma + 1)};
    for (int k = 0; k < 2; ++k) {
        const model::NumberRead read = model::readNumber(words[k]);
        if (read.status != model::NumberRead::Status::Ok || !std::isfinite(read.value))
            return std::nullopt;
        values[k] = read.value;
    }
    return core::EndSlopes{values[0], values[1]};
}

std::optional<model::SplineFormula::Format> formulaFormat(std::string_view path)
{
    using Format = model::SplineFormula::Format;
    if (path == "-" || endsWithIgnoringCase(path, ".txt"))
        return Format::Text;
    if (endsWithIgnoringCase(path, ".tex"))
        return Format::Latex;
    if (endsWithIgnoringCase(path, ".csv"))
        return Format::Csv;
    return std::nullopt;
}

} // namespace cli
