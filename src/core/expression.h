#pragma once

#include "extended.h"

#include "texts/catalog.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

// A function of x as the user types it, read once into a small program and evaluated in
// Extended:
//
//   sum      := product { (+ | − | -) product }
//   product  := signed { (× | * | ÷ | /) signed }
//   signed   := (+ | − | -) signed | power
//   power    := operand [ ^ signed ]             (right to left: 2^3^2 = 2^9)
//   operand  := number | x | pi | π | e | name ( sum ) | ( sum )
//   name     := sin | cos | tan | exp | log | sqrt | abs
//
// so ^ binds tighter than a sign (−x^2 = −(x²), 2^−1 = ½) and a sign tighter than × and
// ÷ (−2·3 is (−2)·3). A number is digits with an optional fraction and exponent ("2",
// "0.5", ".5", "1e-3"), read to the Extended nearest it for up to 19 significant digits
// and 27 powers of ten (digits beyond the 19th are dropped). Blanks (space, tab) may
// stand between tokens; there is no implied multiplication ("2x" is refused). log is
// the natural logarithm. The functions are core::elementary's, so every arithmetic
// backend gives the same bits.
//
// A refused text names the first character (counted from 1, in Unicode characters) at
// which it went wrong and what was expected there.
class Expression
{
public:
    // The longest text read, and the deepest nesting of parentheses, signs and powers.
    static constexpr std::size_t MaxLength = 500;
    static constexpr int MaxDepth = 64;

    struct Error
    {
        enum class Kind : std::uint8_t {
            Empty,         // nothing but blanks
            TooLong,       // beyond MaxLength bytes
            TooDeep,       // nested beyond MaxDepth
            Operand,       // expected a number, x, a constant, a function or "("
            Operator,      // expected an operator, ")" or the end
            Closing,       // expected ")"
            Opening,       // expected "(" after a function's name
            UnknownName,   // a name that is none of the above
            NumberRange,   // a number beyond Extended's range
        };
        Kind kind = Kind::Empty;
        std::size_t position = 1; // the character, from 1
        std::string name; // UnknownName, Opening: the name

        // The error in English (scripts, the renderer) or in the user's language.
        std::string english() const;
        std::string text() const;

        friend bool operator==(const Error &, const Error &) = default;
    };

    static std::variant<Expression, Error> parse(std::string_view text);

    // f(x); NaN as soon as any step's result is not finite (so 1/(1/0) is NaN, not 0):
    // the function is undefined there, or leaves the range.
    Extended operator()(Extended x) const;
    // In double, through Extended: NaN where the function is undefined or its value is
    // beyond a double's range.
    double at(double x) const;

private:
    enum class Op : std::uint8_t {
        Number, X, Negate, Add, Subtract, Multiply, Divide, Power,
        Sin, Cos, Tan, Exp, Log, Sqrt, Abs,
    };
    struct Step
    {
        Op op;
        std::uint32_t number; // Number: its index in m_numbers
    };
    friend class ExpressionReader;

    std::vector<Step> m_program; // postfix
    std::vector<Extended> m_numbers;
    std::size_t m_stackSize = 0;
};

} // namespace core
