/*
 * Checks axis scaling as numbers, then the drawn axes as pixels. A table feeds ranges to
 * AxisScale, while the drawing test paints both axes on a fresh surface and gathers the rectangles
 * that may hold ink: lines, ticks and label boxes. A last pass over the painted pixels fails on
 * one outside them, so drawing too much shows as well as drawing too little.
 */
#include "surfacefixture.h"

#include "core/fault.h"
#include "plot/axisscale.h"
#include "plot/canvas.h"

#include <gtest/gtest.h>

#include <string>

using plot::AxisScale;
using plot::Point;
using plot::Rect;

namespace {

constexpr plot::Rgb Red = plot::colors::Axes;

struct ScaleCase
{
    const char *name;
    double lo;
    double hi;
    double step; // negative: just above 1e29, the step below 1e30
    int exponent;
    int firstTick;
};

class AxisScaleTable : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(AxisScaleTable, StepExponentAndFirstTick)
{
    const ScaleCase &c = GetParam();
    const AxisScale s = AxisScale::forRange(c.lo, c.hi);
    // Steps are compared to the last bit: 1.0000000000000004 is two doubles above 1. The row with
    // -1.0 takes the other branch, which rejects 1e29 itself.
    if (c.step > 0)
        EXPECT_EQ(s.step, c.step);
    else
        EXPECT_TRUE(s.step > 1e29 && s.step < 1e29 * (1 + 1e-15)) << s.step;
    EXPECT_EQ(s.exponent, c.exponent);
    EXPECT_EQ(s.firstTick(c.lo), c.firstTick);
}

// A width of 4e30 gets a step of 1e30, but one of exactly 3e30 falls to the next lower power,
// exponent 29. The first tick may lie outside the range: 2.5 starts at 2, while 0 starts at 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, AxisScaleTable,
    testing::Values(ScaleCase{"defaultX", -5.0, 5.0, 1.0000000000000004, 0, -4},
                    ScaleCase{"defaultY", -6.0, 6.0, 1.0000000000000004, 0, -5},
                    ScaleCase{"fromZeroStartsAtOne", 0.0, 10.0, 1.0000000000000004, 0, 1},
                    ScaleCase{"firstTickLeftOfLo", 2.5, 10.0, 1.0000000000000004, 0, 2},
                    ScaleCase{"widerThan3e30Keeps1e30", 0.0, 4e30, 1e30, 30, 1},
                    ScaleCase{"exactly3e30StepsDown", 0.0, 3e30, -1.0, 29, 1}),
    [](const testing::TestParamInfo<ScaleCase> &info) { return info.param.name; });

TEST(AxisScale, EmptyRangeFaults)
{
    EXPECT_THROW(AxisScale::forRange(1, 1), core::Fault);
    EXPECT_THROW(AxisScale::forRange(1, -1), core::Fault);
}

struct Label
{
    Point at;
    std::string text;
};

// Where the axes of the default window put their labels (top-left corners).
std::vector<Label> defaultLabels()
{
    std::vector<Label> labels;
    // Tick i is at column 250 + 50 * i and its label 3 pixels further right, so -4 gives 53.
    for (int i = -4; i <= 3; ++i)
        labels.push_back({{250 + 50 * i + 3, 255}, std::to_string(i)});
    labels.push_back({{460, 255}, "*10"});
    labels.push_back({{480, 251}, "0"});
    // One world unit is 500 / 12 = 41.67 rows: y = -5 falls on 458.33 and y = -4 on 416.67,
    // rounded to 458 and 417.
    const int tickRows[] = {458, 417, 375, 333, 292, 250, 208, 167, 125, 83};
    for (int i = -5; i <= 4; ++i)
        labels.push_back({{225, tickRows[i + 5] - 15}, std::to_string(i)});
    labels.push_back({{255, 10}, "    "});
    labels.push_back({{255, 10}, "*10"});
    labels.push_back({{275, 3}, "0"});
    return labels;
}

// The default axes, pixel by pixel outside the text, and every label at its place.
TEST(Axes, DefaultWindow)
{
    SurfaceFixture s;
    s.image.XAxis(-5, 5, 0, Red);
    s.image.YAxis(-6, 6, 0, Red);

    for (int col = 0; col < 500; ++col)
        ASSERT_EQ(s.pixel(col, 250), Red) << "column " << col;
    for (int row = 1; row < 500; ++row)
        ASSERT_EQ(s.pixel(250, row), Red) << "row " << row;
    EXPECT_EQ(s.pixel(250, 0), plot::colors::Surface); // the final point of a line is not set

    std::vector<Rect> allowed{{0, 250, 500, 1}, {250, 1, 1, 499}};
    for (int col = 50; col <= 400; col += 50) {
        for (int row = 247; row <= 252; ++row)
            EXPECT_EQ(s.pixel(col, row), Red) << "tick at column " << col;
        if (col != 250) { // elsewhere the tick ends where it should
            EXPECT_EQ(s.pixel(col, 253), plot::colors::Surface) << "tick at column " << col;
        }
        // Column 450 gets no entry, so a tick there would be reported as stray.
        allowed.push_back({col, 247, 1, 6});
    }
    for (int row : {458, 417, 375, 333, 292, 250, 208, 167, 125, 83}) {
        for (int col = 247; col <= 252; ++col)
            EXPECT_EQ(s.pixel(col, row), Red) << "tick at row " << row;
        // On row 250 the pixel at column 253 is red from the x axis, so it cannot show where the
        // tick stops.
        if (row != 250) {
            EXPECT_EQ(s.pixel(253, row), plot::colors::Surface) << "tick at row " << row;
        }
        allowed.push_back({247, row, 6, 1});
    }

    for (const Label &label : defaultLabels()) {
        const Rect box = plot::Canvas::textBox(label.at.x, label.at.y, label.text);
        allowed.push_back(box);
        if (label.text.find_first_not_of(' ') == std::string::npos)
            continue;
        bool inked = false;
        for (int row = box.top; row < box.top + box.height; ++row)
            for (int col = box.left; col < box.left + box.width; ++col)
                inked = inked || s.pixel(col, row) == Red;
        EXPECT_TRUE(inked) << "no ink for label \"" << label.text << '"';
    }

    // White pixels are not listed here, so a label box filled with another colour fails the check
    // for red.
    for (const Point &p : s.painted()) {
        EXPECT_EQ(s.pixel(p.x, p.y), Red) << "a pixel neither white nor red at (" << p.x << ", " << p.y << ')';
        const bool expected = std::any_of(allowed.cbegin(), allowed.cend(), [p](const Rect &r) { return r.contains(p); });
        EXPECT_TRUE(expected) << "stray pixel at (" << p.x << ", " << p.y << ')';
    }
}

} // namespace
