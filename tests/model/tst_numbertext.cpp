// The one spelling of numbers for people: the cases where the desktop, the page and the
// formula each wrote their own.
#include "model/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

TEST(NumberTextTest, DisplaySpellsStoredNumbersTo13DigitsAsFmtDoes)
{
    const struct
    {
        double x;
        int digits;
        const char *text;
    } cases[] = {
        {0.00001234, 13, "1.234e-05"}, // the page wrote 0.00001234, the formula 1.234e-5
        {1e-7, 13, "1e-07"}, // the page wrote 1e-7
        {123456789012345.0, 13, "1.234567890123e+14"}, // the page wrote 123456789012300
        {1e21, 13, "1e+21"},
        {2.0 / 3.0, 13, "0.6666666666667"},
        {0.1 + 0.2, 13, "0.3"},
        {-0.0, 13, "-0"},
        {-1.5, 13, "-1.5"},
        {1e15, 13, "1e+15"},
        {0.0001, 13, "0.0001"},
        {std::numeric_limits<double>::infinity(), 13, "inf"},
        {0.012345, 3, "0.0123"}, // the short figures: a difference, a distance in pixels
        {123456.0, 3, "1.23e+05"},
        {0.44, 2, "0.44"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::displayNumber(c.x, c.digits), c.text) << c.x;
}

TEST(NumberTextTest, RoundedKeepsTwoDecimalsAndDropsTrailingZeros)
{
    const struct
    {
        double x;
        const char *text;
    } cases[] = {
        {1.2, "1.2"},          {-0.35, "-0.35"},     {2.004, "2"},       {-0.001, "0"}, // never "-0"
        {0.996, "1"},          {-4.999, "-5"},       {1.23456e6, "1.23456e+06"},
        {999999.994, "999999.99"}, {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::roundedNumber(c.x), c.text) << c.x;
}

// A dialog's number field in the user's language: shown with its decimal separator,
// read with it or the point, never grouped; where the separator is the point, the
// readers take exactly what they took before.
TEST(NumberTextTest, FieldsTakeTheSeparatorOrThePointAndNoGrouping)
{
    const struct
    {
        const char *typed;
        const char *separator;
        std::optional<double> value; // nullopt: not a number
    } cases[] = {
        {"1.5", ".", 1.5},           {"1,5", ".", std::nullopt},    {"1,5", ",", 1.5},
        {"1.5", ",", 1.5},           {"-2,5e-3", ",", -2.5e-3},     {",5", ",", 0.5},
        {"1.234,5", ",", std::nullopt}, {"1,234.5", ",", std::nullopt}, {"1,234.5", ".", std::nullopt},
        {"1,234,5", ",", std::nullopt}, {"1 234,5", ",", std::nullopt}, {"1٫5", "٫", 1.5},
        {"1,5", "٫", std::nullopt},  {"1e3", ",", 1000.0},          {"", ",", std::nullopt},
    };
    for (const auto &c : cases) {
        const model::NumberRead read = model::readNumber(model::fieldNumberText(c.typed, c.separator));
        EXPECT_EQ(read.status == model::NumberRead::Status::Ok, c.value.has_value()) << c.typed << ' ' << c.separator;
        if (c.value) {
            EXPECT_EQ(read.value, *c.value) << c.typed << ' ' << c.separator;
        }
    }
    for (const double x : {-0.25, 1234567.5, 1e-7, 2.0, 1.0 / 3}) {
        EXPECT_EQ(model::fieldText(x, "."), model::numberText(x));
        const std::string german = model::fieldText(x, ",");
        EXPECT_EQ(german.find('.'), std::string::npos) << german;
        EXPECT_EQ(model::readNumber(model::fieldNumberText(german, ",")).value, x) << german;
    }
    EXPECT_EQ(model::fieldText(-0.25, ","), "-0,25");
    EXPECT_EQ(model::fieldText(1234567.5, ","), "1234567,5");
    EXPECT_EQ(model::fieldText(1e-7, ","), "1e-07");
}

} // namespace
