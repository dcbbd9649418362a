#include "plot/overlaycurves.h"
#include "plot/overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

using plot::OverlayCurves;
using plot::Overlays;

namespace {

// An empty parsed means that the whole list is refused.
struct ParseCase
{
    const char *name;
    const char *list;
    std::optional<Overlays> parsed;
};

class OverlaysParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(OverlaysParse, TakesEachNameAtMostOnce)
{
    const ParseCase &c = GetParam();
    EXPECT_EQ(Overlays::parse(c.list), c.parsed) << '"' << c.list << '"';
}

// The flags start in the order exact, polynomial, linear, whatever the order in the list:
// "linear,exact" sets the first and the third. One bad entry refuses everything, so "exact," does
// not fall back to exact alone, and a space after a comma counts as part of the name.
INSTANTIATE_TEST_SUITE_P(
    Lists, OverlaysParse,
    testing::Values(ParseCase{"one", "exact", Overlays{{true, false, false}, {}}},
                    ParseCase{"anyOrder", "linear,exact", Overlays{{true, false, true}, {}}},
                    ParseCase{"all", "exact,polynomial,linear", Overlays{{true, true, true}, {}}},
                    ParseCase{"empty", "", std::nullopt},
                    ParseCase{"trailingComma", "exact,", std::nullopt},
                    ParseCase{"leadingComma", ",exact", std::nullopt},
                    ParseCase{"repeated", "exact,linear,exact", std::nullopt},
                    ParseCase{"unknown", "exact,spline", std::nullopt},
                    ParseCase{"caseMatters", "Exact", std::nullopt},
                    ParseCase{"noSpaces", "exact, linear", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase> &info) { return info.param.name; });

TEST(OverlaysParse, EveryNameParses)
{
    // The names come from the code under test, so a new one is covered without a new row. This
    // checks that a name turns on a single flag, not which one.
    for (const std::string_view name : Overlays::names()) {
        const std::optional<Overlays> o = Overlays::parse(name);
        ASSERT_TRUE(o) << name;
        EXPECT_EQ(std::ranges::count(o->shown, true), 1) << name;
    }
}

// The default window: [−5, 5] × [−6, 6] on 500 × 500 pixels.
class OverlayCurvesTest : public testing::Test
{
protected:
    OverlayCurvesTest() { view.SetWindow(500, 500, -5, 5, -6, 6); }

    // Where a world point lands: the centre of its pixel, before rounding.
    plot::PixelPointF at(double x, double y) const
    {
        // Rows grow downwards, hence the minus before KY. With 50 columns and 41.67 rows a unit,
        // world (0, 3) lands at (250.5, 125.5).
        return {view.KX * x + view.QX + 0.5, view.QY - view.KY * y + 0.5};
    }

    plot::Viewport view;
    // Both ends have the same height, which the periodic spline needs.
    const std::vector<core::TPoint3D> arch{{-4, 0, 0}, {0, 3, 0}, {4, 0, 0}};
    // The repeated x = 1 rules out a curve that is a function of x.
    const std::vector<core::TPoint3D> sharedX{{-4, 0, 0}, {1, 3, 0}, {1, 1, 0}};
    const std::vector<core::TPoint3D> one{{1, 1, 0}};
};

constexpr double Pixel = 1e-9; // far below a pixel: rounding in the curve's arithmetic only

TEST_F(OverlayCurvesTest, ExactSplineRunsFromPointToPointPieceByPiece)
{
    const auto pieces = OverlayCurves::exactSpline(view, arch);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 2u);
    // Each piece spans 4 world units, so 200 pixels. Checking both ends of both pieces also proves
    // that they meet at the middle point.
    for (std::size_t i = 0; i < 2; ++i) {
        const plot::Polyline &piece = (*pieces)[i];
        EXPECT_EQ(piece.size(), 4u * 200 + 1); // four samples a pixel over 200 pixels
        EXPECT_NEAR(piece.front().x, at(arch[i].x, arch[i].y).x, Pixel);
        EXPECT_NEAR(piece.front().y, at(arch[i].x, arch[i].y).y, Pixel);
        EXPECT_NEAR(piece.back().x, at(arch[i + 1].x, arch[i + 1].y).x, Pixel);
        EXPECT_NEAR(piece.back().y, at(arch[i + 1].x, arch[i + 1].y).y, Pixel);
    }
    EXPECT_FALSE(OverlayCurves::exactSpline(view, one));
    EXPECT_FALSE(OverlayCurves::exactSpline(view, sharedX));
}

TEST_F(OverlayCurvesTest, PolynomialThroughAllThePoints)
{
    // Starts at a value no polynomial has, so the check below shows that the call wrote it.
    int degree = -1;
    const auto curve = OverlayCurves::polynomial(view, arch, degree);
    ASSERT_TRUE(curve);
    EXPECT_EQ(degree, 2);
    ASSERT_EQ(curve->size(), 4u * 400 + 1);
    EXPECT_NEAR((*curve)[800].y, at(0, 3).y, Pixel); // the middle sample is the apex
    EXPECT_FALSE(OverlayCurves::polynomial(view, one, degree));
    EXPECT_FALSE(OverlayCurves::polynomial(view, sharedX, degree));
}

TEST_F(OverlayCurvesTest, BrokenLineJoinsThePointsInTheirOrder)
{
    // Joining points needs no increasing x, so the set refused by the other curves works here. The
    // comparison is exact: the same arithmetic as in at() is expected, bit for bit.
    const plot::Polyline line = OverlayCurves::brokenLine(view, sharedX);
    ASSERT_EQ(line.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(line[i].x, at(sharedX[i].x, sharedX[i].y).x);
        EXPECT_EQ(line[i].y, at(sharedX[i].x, sharedX[i].y).y);
    }
}

// The end conditions' rows: the clamped spline leaves x_0 with the slope it is given, and
// the legend says why a curve is missing.
TEST_F(OverlayCurvesTest, EndConditionsFollowTheirSettings)
{
    // The ends differ in height, 0 against 1, so a clamped spline exists but a periodic one does
    // not.
    const std::vector<core::TPoint3D> rising{{-4, 0, 0}, {0, 3, 0}, {4, 1, 0}};
    for (const double slope : {-2.0, 0.0, 1.5}) {
        plot::OverlaySettings settings;
        settings.slopes = {slope, 0};
        const plot::OverlayShape shape = plot::clampedShape(view, rising, settings);
        ASSERT_EQ(shape.lines.size(), 2u);
        const plot::Polyline &first = shape.lines.front();
        // The first sample step is a quarter pixel along x; its rise in pixels, back in
        // world units, is the slope up to the curvature over that step.
        const double rise = (first[0].y - first[1].y) / view.KY / ((first[1].x - first[0].x) / view.KX);
        // The step is 0.25 / 50 = 0.005 world units, so the measured slope is off by about 0.0025
        // times the second derivative.
        EXPECT_NEAR(rise, slope, 0.01) << slope;
    }
    const plot::OverlaySettings none;
    EXPECT_EQ(plot::periodicShape(view, rising, none).legend, "periodic: y0 ≠ yn");
    EXPECT_TRUE(plot::periodicShape(view, rising, none).lines.empty());
    EXPECT_EQ(plot::periodicShape(view, arch, none).lines.size(), 2u);
    EXPECT_EQ(plot::notAKnotShape(view, sharedX, none).legend,
              "not-a-knot: none, x does not increase from point to point");
}

// The clamped legend writes its slopes in the bytes of C's "%.6g" in the "C" locale, in
// every locale the process may run in (the renderer's de_DE check runs it under one that
// writes "1,5"): fixed and exponent forms, the exponent's two digits at least, −0 as 0.
TEST_F(OverlayCurvesTest, ClampedLegendWritesTheSlopesAsTheCLocaleDoes)
{
    const std::vector<core::TPoint3D> rising{{-4, 0, 0}, {0, 3, 0}, {4, 1, 0}};
    const struct
    {
        double left, right;
        const char *slopes;
    } cases[] = {
        {1.5, -0.25, "1.5 and -0.25"},
        {-0.0, 0, "0 and 0"},
        {2e-3, 1e-5, "0.002 and 1e-05"},
        {123456789, -1234567.5, "1.23457e+08 and -1.23457e+06"},
        {100000, 1e6, "100000 and 1e+06"},
        {1.0 / 3, 0.1 + 0.2, "0.333333 and 0.3"},
        {9.9999995, 1e-300, "10 and 1e-300"},
    };
    for (const auto &c : cases) {
        plot::OverlaySettings settings;
        settings.englishLegends = true;
        settings.slopes = {c.left, c.right};
        EXPECT_EQ(plot::clampedShape(view, rising, settings).legend,
                  std::string("clamped spline, end slopes ") + c.slopes);
    }
}

} // namespace
