/*
 * Pins the mapping between world coordinates and pixels for one window: the coefficients SetWindow
 * leaves behind, the rounding to whole pixels, the way back, and inputs that end in a core::Fault.
 * The tests share no state, since defaults() hands out a new viewport each time. Doubles are
 * compared exactly, so a change in the arithmetic that moves only a last bit can fail here.
 */
#include "core/fault.h"
#include "plot/viewport.h"

#include <gtest/gtest.h>

using plot::Viewport;

namespace {

// The mapping of the program's default window: [−5, 5] × [−6, 6] on 500 × 500 pixels.
Viewport defaults()
{
    Viewport v;
    v.SetWindow(500, 500, -5, 5, -6, 6);
    return v;
}

TEST(Viewport, Coefficients)
{
    const Viewport v = defaults();
    EXPECT_EQ(v.KX, 50.0);
    EXPECT_EQ(v.QX, 250.0);
    EXPECT_EQ(v.KY, 41.666666666666664); // 500/12 as a double
    EXPECT_EQ(v.QY, 250.0);
}

struct ToPixelCase
{
    const char *name;
    double x;
    double y;
    int col;
    int row;
};

class ViewportToPixel : public testing::TestWithParam<ToPixelCase>
{
};

TEST_P(ViewportToPixel, RoundsHalfToEven)
{
    const ToPixelCase &c = GetParam();
    const Viewport v = defaults();
    EXPECT_EQ(v.ToPixelX(c.x), c.col);
    EXPECT_EQ(v.ToPixelY(c.y), c.row);
}

// With KX = 50, x = 0.25 lands on 262.5 and goes to 262, while 0.75 lands on 287.5 and goes to
// 288. Rows grow downwards: y = 3 is 250 − 125 = 125.
INSTANTIATE_TEST_SUITE_P(DefaultWindow, ViewportToPixel,
                         testing::Values(ToPixelCase{"origin", 0.0, 0.0, 250, 250},
                                         ToPixelCase{"topLeftCorner", -5.0, 6.0, 0, 0},
                                         ToPixelCase{"onePastBottomRight", 5.0, -6.0, 500, 500},
                                         ToPixelCase{"halfRoundsDownToEven", 0.25, 3.0, 262, 125},
                                         ToPixelCase{"halfRoundsUpToEven", 0.75, -3.0, 288, 375}),
                         [](const testing::TestParamInfo<ToPixelCase> &info) { return info.param.name; });

TEST(Viewport, RoundTripEveryColumnAndRow)
{
    const Viewport v = defaults();
    EXPECT_EQ(v.ToWorldX(300), 1.0);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(v.ToPixelX(v.ToWorldX(i)), i);
        EXPECT_EQ(v.ToPixelY(v.ToWorldY(i)), i);
    }
}

TEST(Viewport, Faults)
{
    const Viewport v = defaults();
    EXPECT_THROW(v.ToPixelX(1e8), core::Fault); // 5e9 pixels: beyond int32
    EXPECT_THROW(v.ToPixelY(-1e300), core::Fault);
    Viewport empty;
    // An x range of no width leaves nothing to divide the 500 columns by.
    EXPECT_THROW(empty.SetWindow(500, 500, 1, 1, -6, 6), core::Fault);
}

} // namespace
