// splinepad-fuzz-expression: libFuzzer target for the parser of a typed function f(x)
// (core::Expression) and its evaluation in Extended.
//
// The whole input is the text. Checked, aborting the run when broken:
//  - a refused text names a character within it (from 1 to one past its last) and says
//    what was expected in printable words;
//  - the same text read again gives the same error, or a program with the same values;
//  - an accepted text gives, at a handful of x, a finite value or NaN (never ±∞), and the
//    same bits every time it is evaluated.
#include "core/expression.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

std::size_t characters(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80)
            ++n;
    return n;
}

bool printable(const std::string &text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return !text.empty();
}

bool sameBits(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto first = core::Expression::parse(text);
    const auto second = core::Expression::parse(text);
    if (first.index() != second.index())
        broken("a second reading differs");
    if (const auto *error = std::get_if<core::Expression::Error>(&first)) {
        if (!(std::get<core::Expression::Error>(second) == *error))
            broken("a second reading gives another error");
        if (error->position < 1 || error->position > characters(text) + 1)
            broken("the error's position is outside the text");
        if (!printable(error->english()) || !printable(error->text()))
            broken("the error's words are not printable");
        return 0;
    }
    const auto &f = std::get<core::Expression>(first);
    const auto &g = std::get<core::Expression>(second);
    for (const double x : {-5.0, -1.0, 0.0, 0.5, 3.0, 1e-300, 1e300}) {
        const double y = f.at(x);
        if (std::isinf(y))
            broken("a value is infinite");
        if (!sameBits(y, g.at(x)) || !sameBits(y, f.at(x)))
            broken("a value differs from one evaluation to the next");
    }
    return 0;
}
