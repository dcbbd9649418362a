#pragma once

#include "core/endconditions.h"

#include <optional>
#include <string>
#include <string_view>

namespace model {

// The one place where a double becomes text that must read back exactly (the scripts'
// world coordinates, the JSON report) and where such text becomes a double again.
//
// Writing gives the shortest digits that read back as the same double, spelled by
// {fmt}'s "{}": plain decimals for exponents from −5 to 15 ("0.0001", "2",
// "1000000000000000"), else a mantissa and a signed exponent of at least two digits
// ("1e-05", "1e+16"); −0 is "-0". The spelling depends on no locale, compiler or
// standard library, so every build writes the same bytes.
std::string numberText(double x);

// A number for people to read, in every display (the Details window and page, the
// report's sentences, the --details sheet): rounded to the significant digits given
// and spelled by {fmt}'s "{:.Ng}": "0.5625", "1.234e-05", "1.234567890123e+14", "-0".
// Stored (Real48) values take 13 digits, enough to tell apart the 40-bit significands
// of values that differ, few enough not to show their binary tail.
constexpr int StoredDigits = 13;
std::string displayNumber(double x, int significantDigits = StoredDigits);

// A number at a surface pixel's resolution, for the surface's spoken description:
// rounded to two decimals from the double's exact value (fmt's "{:.2f}"), trailing
// zeros and a bare point dropped, a zero never signed ("1.2", "-0.35", "2", "0").
// Beyond a million, where two decimals say nothing, it is displayNumber's with 6
// digits; a value that is not finite is numberText's.
std::string roundedNumber(double x);

// Reading takes what std::from_chars takes in its general format (an optional "-",
// digits with an optional point, an optional exponent, or "inf"/"nan" in any case) and
// gives the correctly rounded double. A text that is not such a number, or that has
// more after it, is NotANumber; a nonzero number whose magnitude rounds to infinity or
// to zero is OutOfRange. Infinity and NaN spelled out are read as they are.
struct NumberRead
{
    enum class Status { Ok, NotANumber, OutOfRange };
    Status status = Status::NotANumber;
    double value = 0.0;
};
NumberRead readNumber(std::string_view text);

// A number field of a dialog (Enter Point, the clamped ends' slopes) in a language whose
// decimal separator is separator (UTF-8; "." in English and the C locale, "," in German
// or French). fieldText is numberText's spelling with that separator for the point
// ("-0,25", "1e-07"); fieldNumberText turns what was typed back into the text readNumber
// and script::parseWorldCoordinate take, with the separator or the point as the decimal
// point. There is no digit grouping either way: a text holding both the separator and
// the point, or the separator twice ("1.234,5", "1,234,5"), is left as it is, which the
// readers refuse, as they refuse "1,5" where the separator is the point.
std::string fieldText(double x, std::string_view separator);
std::string fieldNumberText(std::string_view text, std::string_view separator);

// The clamped spline's end slopes as "A,B" (splinepad-render's --slopes, an example's
// slopes): two finite numbers read as readNumber reads them; nullopt for anything else.
std::optional<core::EndSlopes> readSlopes(std::string_view text);

} // namespace model
