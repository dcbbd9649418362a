/*
 * Checks the text-to-formula path and the functions behind it, from tables of cases. Accepted
 * texts go through parsed and are evaluated at one x, where the result must equal the listed value
 * or be NaN. Refused texts go straight to Expression::parse, whose variant must hold an Error with
 * the listed kind, position and name. The last test bypasses parsing and calls core::elementary
 * directly, measuring each Extended result against a stored 64-bit significand.
 */
#include "extendedtest.h"

#include "core/elementary.h"
#include "core/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

using core::Expression;
using core::Extended;
using Kind = core::Expression::Error::Kind;

namespace {

// Unwraps a parse that is expected to succeed. ADD_FAILURE records a refusal without returning,
// which also makes it usable in a function with a result, where the ASSERT macros are not.
Expression parsed(const std::string &text)
{
    auto result = Expression::parse(text);
    if (auto *error = std::get_if<Expression::Error>(&result))
        ADD_FAILURE() << text << ": " << error->english();
    // After a refusal a default Expression stands in, so the caller's loop goes on to its
    // remaining rows.
    return std::get_if<Expression>(&result) ? std::get<Expression>(result) : Expression{};
}

// Precedence and the spellings, each value exact in double.
TEST(Expression, ReadsAsTheGrammarSays)
{
    struct Case
    {
        const char *text;
        double x;
        double value;
    };
    const Case cases[] = {
        {"1+2*3", 0, 7},
        {"2^3^2", 0, 512},          // right to left
        {"-x^2", 3, -9},            // ^ before the sign
        {"(-x)^2", 3, 9},
        {"2^-1", 0, 0.5},           // a signed exponent
        {"-2*3", 0, -6},
        {"8/2/2", 0, 2},            // left to right
        {"10-4-3", 0, 3},
        {"1\u22122\u00d73\u00f74", 0, -0.5}, // − × ÷
        {"1/(1+x^2)", 0.5, 0.8},
        {"  x\t- -x ", 1.5, 3},
        {"abs(-3)+sqrt(16)", 0, 7},
        {"1e-3*1000 + .5 + 2.", 0, 3.5},
        {"(-2)^3", 0, -8},
        {"0^0", 0, 1},
        {"x^-2", 2, 0.25},
        {"cos(0)*e^0*exp(0)", 0, 1},
        {"0.1*10", 0, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parsed(c.text).at(c.x), c.value) << c.text;
}

// Undefined or not finite anywhere on the way is NaN, whatever follows.
TEST(Expression, UndefinedIsNaN)
{
    // The rows are evaluated at x = −1, which matters only to log(x). Under IEEE rules 1/(1/0)
    // would come back as 0, so that row shows that an infinity on the way must not be lost.
    // sin(2^40) has a finite argument and is still expected to be NaN.
    for (const char *text : {"log(0)", "1/0", "1/(1/0)", "sqrt(-1)", "(-8)^(1/3)", "log(x)", "0^-1",
                             "exp(20000)", "sin(2^40)"})
        EXPECT_TRUE(std::isnan(parsed(text).at(-1))) << text;
}

TEST(Expression, RefusesWithPositionAndWhatWasExpected)
{
    struct Case
    {
        std::string text;
        Kind kind;
        // Counted from 1 in characters; where the text ends too soon it is one past the last, so
        // "1+" gives 3.
        std::size_t position;
        const char *name;
    };
    // In "2×−" the end is position 4, though its UTF-8 form takes six bytes. Seventy parentheses
    // and eighty signs both fail at 65, so signs use up the same depth of 64 as parentheses. A
    // number too small is refused like one too large, not read as 0.
    const Case cases[] = {
        {"", Kind::Empty, 1, ""},
        {"   ", Kind::Empty, 1, ""},
        {"1+", Kind::Operand, 3, ""},
        {"x^", Kind::Operand, 3, ""},
        {")", Kind::Operand, 1, ""},
        {"1 + # 2", Kind::Operand, 5, ""},
        {"2\u00d7\u2212", Kind::Operand, 4, ""}, // characters, not bytes
        {"2x", Kind::Operator, 2, ""},
        {"1 2", Kind::Operator, 3, ""},
        {"(1+2))", Kind::Operator, 6, ""},
        {"(1+2", Kind::Closing, 5, ""},
        {"sin(x", Kind::Closing, 6, ""},
        {"sin x", Kind::Opening, 5, "sin"},
        {"foo(1)", Kind::UnknownName, 1, "foo"},
        {"1+sinx", Kind::UnknownName, 3, "sinx"},
        {"X", Kind::UnknownName, 1, "X"},
        {"1e99999", Kind::NumberRange, 1, ""},
        {"2*1e-99999", Kind::NumberRange, 3, ""},
        {std::string(70, '(') + "x" + std::string(70, ')'), Kind::TooDeep, 65, ""},
        {std::string(40, '-') + std::string(40, '-') + "x", Kind::TooDeep, 65, ""},
        {std::string(501, '1'), Kind::TooLong, 1, ""},
    };
    for (const Case &c : cases) {
        auto result = Expression::parse(c.text);
        const auto *error = std::get_if<Expression::Error>(&result);
        // Fatal, because the lines below dereference the pointer, which points into result.
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->kind, c.kind) << c.text;
        EXPECT_EQ(error->position, c.position) << c.text;
        EXPECT_EQ(error->name, c.name) << c.text;
        EXPECT_FALSE(error->english().empty());
    }
    auto result = Expression::parse("sin(x");
    EXPECT_EQ(std::get<Expression::Error>(result).english(), "at character 6: expected a closing parenthesis");
}

// Against values correctly rounded to Extended (computed once with 300-bit arithmetic),
// within 4 units in the last place, on every backend.
TEST(Elementary, WithinFourUnitsInTheLastPlace)
{
    struct Case
    {
        const char *name;
        double x;
        bool negative;
        std::uint64_t significand;
        // The expected magnitude is significand · 2^exponent with the significand read as an
        // integer. Each one has its top bit set, so 2^exponent is one unit in the last place.
        int exponent;
    };
    const Case cases[] = {
        {"sin", 0.5, false, 0xf57743a2582f7f44, -65},
        {"sin", 3.0, false, 0x9081c36db6aada79, -66},
        {"sin", -100.25, false, 0x8df804c06e1ae1f6, -65},
        {"sin", 1e-05, false, 0xa7c5ac470f4512eb, -80},
        {"cos", 1.5, false, 0x90deaa7e2fcd3a20, -67},
        {"cos", 7.0, false, 0xc0ffbcf6c900bab0, -64},
        {"cos", -2.25, true, 0xa0cffc8dcdd364cc, -64},
        {"tan", 1.25, false, 0xc09cca1f118d40a8, -62},
        {"tan", -0.75, true, 0xee7d1b0887775f06, -64},
        {"tan", 4.0, false, 0x94337cdf26f09b87, -63},
        {"exp", 1.0, false, 0xadf85458a2bb4a9b, -62},
        {"exp", -7.5, false, 0x90fcdd20798ea4c4, -74},
        {"exp", 100.0, false, 0x9a4a54d8b8dfa566, 81},
        {"exp", -0.001, false, 0xffbe7f2b78d4edd2, -64},
        {"log", 10.0, false, 0x935d8dddaaa8ac17, -62},
        {"log", 0.75, true, 0x934b1089a6dc93c2, -65},
        {"log", 1e-300, true, 0xacb1a23fc3fda9aa, -54},
        {"log", 1.0000001, false, 0xd6bf9423db2490ec, -87},
        {"sqrt", 2.0, false, 0xb504f333f9de6484, -63},
        {"sqrt", 1e-07, false, 0xa5cb5f4e16d15e06, -75},
        {"sqrt", 12345.678, false, 0xde38e2f55cf6bd8c, -57},
    };
    namespace el = core::elementary;
    for (const Case &c : cases) {
        const std::string name = c.name;
        // The argument is the double nearest the literal, so the reference for a new row such as
        // 1e-05 must be computed from that double, not from the decimal.
        const Extended x(c.x);
        // The last branch takes every other name, so a new function needs its own branch or it is
        // tested as sqrt.
        const Extended got = name == "sin"   ? el::sin(x)
                             : name == "cos" ? el::cos(x)
                             : name == "tan" ? el::tan(x)
                             : name == "exp" ? el::exp(x)
                             : name == "log" ? el::log(x)
                                             : el::sqrt(x);
        const Extended magnitude = Extended::fromSignificand(c.significand, c.exponent);
        const Extended want = c.negative ? -magnitude : magnitude;
        // Dividing by 2^exponent turns the difference into last-place units: for sqrt(2), exponent
        // −63, an error of 2^−62 counts as 2.
        const Extended ulps = (got - want) / coretest::pow2(c.exponent);
        EXPECT_TRUE(ulps <= Extended(4) && ulps >= Extended(-4))
            << name << "(" << c.x << "): " << ulps.toNearestDouble() << " units off";
    }
}

} // namespace
