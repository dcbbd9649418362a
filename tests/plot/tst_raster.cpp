/*
 * Checks the surface's memory layout and the exact pixels set by lines, crosses and curves. Each
 * drawing test paints on a white surface, reads back what is no longer white in row-major order
 * and compares it with points worked out by hand. Expected lists may be written in any order where
 * they are sorted first, but a point listed twice would fail.
 */
#include "surfacefixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using plot::Point;
using plot::Rgb;
using Points = std::vector<Point>;

namespace {

constexpr Rgb Ink{1, 2, 3}; // distinct bytes, so a swapped channel shows

TEST(Raster, RowsArePaddedToFourBytes)
{
    // Together the three checks allow one value, the smallest multiple of four that holds the row:
    // width 5 needs 15 bytes and gets 16, width 4 needs 12 and gets 12.
    for (int width : {1, 2, 3, 4, 5, 500}) {
        const plot::Raster r(width, 2);
        EXPECT_EQ(r.bytesPerLine() % 4, 0) << "width " << width;
        EXPECT_GE(r.bytesPerLine(), 3 * width) << "width " << width;
        EXPECT_LT(r.bytesPerLine(), 3 * width + 4) << "width " << width;
        // Row 1 follows row 0 directly in memory, padding included, so the rows are stored from
        // the top down.
        EXPECT_EQ(r.scanLine(1) - r.scanLine(0), r.bytesPerLine());
    }
}

struct LineCase
{
    std::string name;
    Point p1;
    Point p2;
    Points pixels;
};

// Both ends are included. The ends must come in rising order, or the result is empty.
Points column(int x, int y1, int y2)
{
    Points out;
    for (int y = y1; y <= y2; ++y)
        out.push_back({x, y});
    return out;
}

Points row(int x1, int x2, int y)
{
    Points out;
    for (int x = x1; x <= x2; ++x)
        out.push_back({x, y});
    return out;
}

const Points Diagonal{{3, 3}, {4, 4}, {5, 5}, {6, 6}};
// Midpoint loops: the minor coordinate moves only when the decision value is > 0.
const Points ShallowDown{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
// At x = 1 the exact row is 1.5 and at x = 3 it is 0.5; both ties keep the row of the pixel
// before.
const Points ShallowUp{{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}};
const Points SteepDown{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}};
// Holds for either order of the ends. A walk begun at (2, 0) would keep x = 2 on the tie at y = 1,
// so (1, 1) here pins the start to the left end.
const Points SteepUp{{0, 4}, {0, 3}, {1, 2}, {1, 1}, {2, 0}};

class PixelLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(PixelLine, SetsExactlyItsPixels)
{
    const LineCase &c = GetParam();
    SurfaceFixture s;
    s.image.PixelLine(c.p1, c.p2, Ink);
    const Points painted = s.painted();
    EXPECT_EQ(painted, SurfaceFixture::sorted(c.pixels));
    for (const Point &p : painted)
        EXPECT_EQ(s.pixel(p.x, p.y), Ink);
}

// A line with one end off the surface is not clipped: {0, 0} to {10, 500} sets nothing, although
// it starts on the surface. The farAway row has ends whose difference does not fit in 32 bits, so
// they have to be rejected before a plain int subtraction.
INSTANTIATE_TEST_SUITE_P(
    Octants, PixelLine,
    testing::Values(LineCase{"singlePixel", {10, 10}, {10, 10}, {{10, 10}}},
                    LineCase{"verticalDown", {7, 20}, {7, 30}, column(7, 20, 30)},
                    LineCase{"verticalUp", {7, 30}, {7, 20}, column(7, 20, 30)},
                    LineCase{"horizontal", {10, 5}, {20, 5}, row(10, 20, 5)},
                    LineCase{"horizontalLeftwards", {20, 5}, {10, 5}, row(10, 20, 5)},
                    LineCase{"diagonalDown", {3, 3}, {6, 6}, Diagonal},
                    LineCase{"diagonalDownLeftwards", {6, 6}, {3, 3}, Diagonal},
                    LineCase{"diagonalUp", {3, 6}, {6, 3}, {{6, 3}, {5, 4}, {4, 5}, {3, 6}}},
                    LineCase{"shallowDown", {0, 0}, {4, 2}, ShallowDown},
                    LineCase{"shallowDownLeftwards", {4, 2}, {0, 0}, ShallowDown},
                    LineCase{"shallowUp", {0, 2}, {4, 0}, ShallowUp},
                    LineCase{"steepDown", {0, 0}, {2, 4}, SteepDown},
                    LineCase{"steepUp", {0, 4}, {2, 0}, SteepUp},
                    // Drawn left to right, a leftward steep line becomes the other steep case.
                    LineCase{"steepDownLeftwardsIsSteepUp", {2, 0}, {0, 4}, SteepUp},
                    LineCase{"steepUpLeftwardsIsSteepDown", {2, 4}, {0, 0}, SteepDown},
                    LineCase{"shallowUpLeftwards", {4, 0}, {0, 2}, ShallowUp},
                    // Dropped whole: one end off the surface.
                    LineCase{"leftOfTheSurface", {-1, 0}, {10, 10}, {}},
                    LineCase{"belowTheSurface", {0, 0}, {10, 500}, {}},
                    LineCase{"rightOfTheSurface", {499, 3}, {500, 3}, {}},
                    LineCase{"farAway", {INT32_MIN, 0}, {INT32_MAX, 0}, {}}),
    [](const testing::TestParamInfo<LineCase> &info) { return info.param.name; });

// Unlike Canvas::LineTo, PixelLine sets its last pixel too, which makes 500 and not 499. The front
// is the end in the top row, because painted() scans row by row.
TEST(PixelLineCornerToCorner, OnePixelARowBothEndsIncluded)
{
    SurfaceFixture s;
    s.image.PixelLine({499, 0}, {0, 499}, Ink);
    const Points painted = s.painted();
    ASSERT_EQ(painted.size(), 500u);
    EXPECT_EQ(painted.front(), (Point{499, 0}));
    EXPECT_EQ(painted.back(), (Point{0, 499}));
}

struct CrossCase
{
    const char *name;
    Point centre;
    bool drawn;
};

class DrawCross : public testing::TestWithParam<CrossCase>
{
};

TEST_P(DrawCross, OnlyWhereItFits)
{
    const CrossCase &c = GetParam();
    SurfaceFixture s;
    const plot::Viewport &v = s.image.viewport();
    // DrawCross takes world coordinates, so the pixel is converted first and has to come back as
    // the same pixel after rounding.
    s.image.DrawCross({v.ToWorldX(c.centre.x), v.ToWorldY(c.centre.y), 0}, 10, Ink);
    Points expected;
    if (c.drawn) {
        for (int d = -10; d <= 10; ++d)
            expected.push_back(c.centre + Point{d, 0});
        // The centre is already in the horizontal arm, and painted() reports it once: 21 + 20 = 41
        // points.
        for (int d = -10; d <= 10; ++d)
            if (d != 0)
                expected.push_back(c.centre + Point{0, d});
    }
    EXPECT_EQ(s.painted(), SurfaceFixture::sorted(expected));
}

// With arms of 10 pixels the centre may lie from 10 to 489, since 489 + 10 = 499 is the last
// column or row. One step further and the whole cross is left out, not just the arm that sticks
// out.
INSTANTIATE_TEST_SUITE_P(Edges, DrawCross,
                         testing::Values(CrossCase{"leftEdge", {9, 100}, false},
                                         CrossCase{"justInsideLeft", {10, 100}, true},
                                         CrossCase{"justInsideRight", {489, 100}, true},
                                         CrossCase{"rightEdge", {490, 100}, false},
                                         CrossCase{"topEdge", {100, 9}, false},
                                         CrossCase{"justInsideTop", {100, 10}, true},
                                         CrossCase{"justInsideBottom", {100, 489}, true},
                                         CrossCase{"bottomEdge", {100, 490}, false}),
                         [](const testing::TestParamInfo<CrossCase> &info) { return info.param.name; });

TEST(DrawCurve, DropsSegmentsOffTheSurface)
{
    SurfaceFixture s;
    core::TCurve curve{};
    // Pixels (50, 250), (250, 600) — below the surface — and (450, 250).
    curve[0] = {-4, 0, 0};
    // 250 + 8.4 * 41.67 = 600, below the last row 499. Both segments end here, so both are dropped
    // although their other ends are visible.
    curve[1] = {0, -8.4, 0};
    curve[2] = {4, 0, 0};
    s.image.DrawCurve(curve, 3, Ink);
    EXPECT_TRUE(s.painted().empty());

    // All three points are now on the surface, but a count of 1 or 0 makes no segment, and the
    // points beyond the count must be ignored.
    curve[1] = {0, 3, 0}; // pixel (250, 125)
    s.image.DrawCurve(curve, 1, Ink);
    EXPECT_TRUE(s.painted().empty());
    s.image.DrawCurve(curve, 0, Ink);
    EXPECT_TRUE(s.painted().empty());

    s.image.DrawCurve(curve, 3, Ink);
    const Points painted = s.painted();
    // Each segment covers 200 columns plus its own start, one pixel a column.
    ASSERT_EQ(painted.size(), 201u + 201u - 1u); // two shallow segments sharing (250, 125)
    EXPECT_NE(std::find(painted.begin(), painted.end(), Point{50, 250}), painted.end());
    EXPECT_NE(std::find(painted.begin(), painted.end(), Point{450, 250}), painted.end());
    // The apex is alone in its row: one column to the left the exact row is 125.625, which rounds
    // to 126.
    EXPECT_EQ(painted.front(), (Point{250, 125}));
}

} // namespace
