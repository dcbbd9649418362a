/*
 * Reads two kinds of option value, end slopes and a formula file's format, and answers nullopt for
 * text it refuses, so wording the error is left to the caller.
 */
#include "optionvalues.h"

#include "model/numbertext.h"


namespace cli {
namespace {

// Only text is folded, so lowerSuffix must already be lower case: ".TeX" matches ".tex", but a
// suffix given as ".TEX" would match nothing holding those letters.
bool endsWithIgnoringCase(std::string_view text, std::string_view lowerSuffix)
{
    if (text.size() < lowerSuffix.size())
        return false;
    // The size check above keeps this subtraction from wrapping round.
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
    return model::readSlopes(text);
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
