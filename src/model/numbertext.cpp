/*
 * Turns doubles into text and text back into doubles. The exact spelling from numberText is the
 * base: fieldText swaps its point for a language's separator, and roundedNumber falls back on it
 * for infinity and NaN. In the other direction, text typed with such a separator goes through
 * fieldNumberText first, then readNumber, which readSlopes also applies to each half of its pair.
 * Nothing here keeps state or throws on bad input; refusals come back as a status or nullopt.
 */
#include "numbertext.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>
#include <system_error>

namespace model {

std::string numberText(double x)
{
    return fmt::format("{}", x);
}

std::string displayNumber(double x, int significantDigits)
{
    return fmt::format("{:.{}g}", x, significantDigits);
}

std::string roundedNumber(double x)
{
    if (!std::isfinite(x))
        return numberText(x);
    if (std::abs(x) >= 1e6)
        return displayNumber(x, 6);
    std::string text = fmt::format("{:.2f}", x);
    // The point stops this loop, so zeros of the whole part survive: "100.00" becomes "100.", then
    // "100".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // Small negatives round to a signed zero: -0.001 gives "-0.00", which the trimming leaves as
    // "-0".
    return text == "-0" ? "0" : text;
}

std::string fieldText(double x, std::string_view separator)
{
    std::string text = numberText(x);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

std::string fieldNumberText(std::string_view text, std::string_view separator)
{
    std::string read(text);
    if (separator.empty() || separator == ".")
        return read;
    // With "," as separator, "1,5" becomes "1.5", while "1,234,5" stays as typed.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos || text.find('.') != std::string_view::npos
        || text.find(separator, at + separator.size()) != std::string_view::npos)
        return read;
    read.replace(at, separator.size(), ".");
    return read;
}

NumberRead readNumber(std::string_view text)
{
    NumberRead read;
    if (text.empty())
        return read;
    const char *first = text.data();
    const char *last = first + text.size();
    const fast_float::from_chars_result r =
        fast_float::from_chars(first, last, read.value, fast_float::chars_format::general);
    // Parsing stops at the first character that does not fit, so "12x" is refused here although 12
    // was read.
    if (r.ec == std::errc::invalid_argument || r.ptr != last)
        return read;
    read.status = NumberRead::Status::Ok;
    if (r.ec == std::errc::result_out_of_range) {
        read.status = NumberRead::Status::OutOfRange;
        return read;
    }
    // Some versions of fast_float round an overflow to infinity and an underflow to zero
    // without saying so: tell them from "inf" and from a zero that was written as one.
    const std::string_view digits = text.substr(text[0] == '-' ? 1 : 0);
    const bool spelledOut = !digits.empty() && (digits[0] == 'i' || digits[0] == 'I' || digits[0] == 'n'
                                                || digits[0] == 'N');
    if (std::isinf(read.value) && !spelledOut)
        read.status = NumberRead::Status::OutOfRange;
    if (read.value == 0) {
        // The exponent's digits must not count: "0e5" is a true zero, while "1e-400" has a nonzero
        // mantissa and so underflowed.
        const std::string_view mantissa = digits.substr(0, digits.find_first_of("eE"));
        if (mantissa.find_first_of("123456789") != std::string_view::npos)
            read.status = NumberRead::Status::OutOfRange;
    }
    if (read.status == NumberRead::Status::OutOfRange)
        read.value = 0.0;
    return read;
}

std::optional<core::EndSlopes> readSlopes(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    double values[2];
    const std::string_view words[2] = {text.substr(0, comma), text.substr(comma + 1)};
    for (int k = 0; k < 2; ++k) {
        const NumberRead read = readNumber(words[k]);
        // readNumber accepts "inf" and "nan" as Ok, hence the separate finite test; an empty half,
        // as in ",2", fails on status.
        if (read.status != NumberRead::Status::Ok || !std::isfinite(read.value))
            return std::nullopt;
        values[k] = read.value;
    }
    return core::EndSlopes{values[0], values[1]};
}

} // namespace model
