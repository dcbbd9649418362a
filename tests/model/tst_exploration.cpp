// Exploring: moved points are what clicks on their pixels would record, Apply's script
// draws what clicking the points in order of x and pressing Draw draws, and a frame's
// curves are those of the points in that order.
#include "model/commandplayer.h"
#include "model/exploration.h"

#include <gtest/gtest.h>

#include <algorithm>

using model::Exploration;
using model::Session;

namespace {

// Three clicks under an arch, and a typed point whose x is no pixel's.
void clickArch(Session &s)
{
    s.SetPoint(50, 250);
    s.SetPoint(250, 125);
    s.SetPoint(450, 250);
    s.SetWorldPoint(4.123456789, -1.3);
    s.Cubic_Spline();
}

} // namespace

// Point 0 moved right of the arch's top: the script Apply opens, played from a fresh
// start-up, is the same session (surface bytes, points, spline) as those pixels clicked
// in order of x, the typed point kept to the bit, the chosen colour with it.
TEST(Exploration, ApplyDrawsWhatClickingDraws)
{
    Session session;
    clickArch(session);
    session.ChangeColor(plot::Rgb{200, 40, 0});
    Exploration e(session);
    e.moveTo(0, {300, 400});
    EXPECT_TRUE(e.moved());

    Session applied;
    model::CommandPlayer(applied).play(e.applyCommands(session.curveColor()));

    Session clicked;
    clicked.ChangeColor(plot::Rgb{200, 40, 0});
    clicked.SetPoint(250, 125);
    clicked.SetPoint(300, 400);
    clicked.SetPoint(450, 250);
    clicked.SetWorldPoint(4.123456789, -1.3);
    clicked.Cubic_Spline();

    EXPECT_TRUE(applied.Draw2D().surface() == clicked.Draw2D().surface());
    ASSERT_EQ(applied.PointCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(applied.Points()[i].x, clicked.Points()[i].x) << i;
        EXPECT_EQ(applied.Points()[i].y, clicked.Points()[i].y) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(applied.spline().SplineM[i].bits(), clicked.spline().SplineM[i].bits()) << i;
    EXPECT_TRUE(applied.curveColor() == clicked.curveColor());

    // In the start-up colour there is no colour command.
    EXPECT_EQ(e.applyCommands(plot::colors::DefaultCurve).front().kind, model::Command::Kind::Point);
}

// Moves land on the surface's pixels, never beyond; keyboard moves start from the
// pixel the point was clicked at; a press finds the nearest handle within its radius.
TEST(Exploration, MovesStayOnTheSurface)
{
    Session session;
    clickArch(session);
    Exploration e(session);
    EXPECT_FALSE(e.moved());
    EXPECT_EQ(e.pixel(1), (Exploration::Pixel{250, 125}));
    EXPECT_EQ(e.pixel(3), (Exploration::Pixel{456, 304})); // typed: where its cross is

    struct Case
    {
        Exploration::Pixel by;
        Exploration::Pixel expected;
    } const cases[] = {
        {{1, 0}, {251, 125}},
        {{0, -10}, {251, 115}},
        {{-1000, 0}, {0, 115}},
        {{0, 1000}, {0, 499}},
        {{1000, -1000}, {499, 0}},
    };
    for (const Case &c : cases) {
        e.moveBy(1, c.by.col, c.by.row);
        EXPECT_EQ(e.pixel(1), c.expected) << c.expected.col << ", " << c.expected.row;
        EXPECT_EQ(e.points()[1].x, session.Draw2D().viewport().ToWorldX(c.expected.col));
        EXPECT_EQ(e.points()[1].y, session.Draw2D().viewport().ToWorldY(c.expected.row));
    }
    EXPECT_EQ(e.points()[3].x, 4.123456789); // untouched

    EXPECT_EQ(e.handleAt(52.5, 250.5, 3), 0u);
    EXPECT_EQ(e.handleAt(499.5, 0.5, 1), 1u);
    EXPECT_FALSE(e.handleAt(150, 150, 8));

    e.reset(session);
    EXPECT_FALSE(e.moved());
    EXPECT_EQ(e.pixel(1), (Exploration::Pixel{250, 125}));
}

// The frame's curves go through the points in order of x: a point dragged past its
// neighbour gives the spline of the sorted points, and the overlays asked for come along;
// but the parametric curve goes through them in the order they were set.
TEST(Exploration, FrameFollowsThePointsInOrderOfX)
{
    Session session;
    clickArch(session);
    Exploration e(session);
    const std::size_t polynomial = std::size_t(std::ranges::find(plot::OverlayTable, "polynomial", &plot::Overlay::name)
                                               - std::begin(plot::OverlayTable));
    plot::Overlays which;
    which.shown[polynomial] = true;
    const Exploration::Frame before = e.frame(which);
    EXPECT_EQ(before.spline.lines.size(), 3u);
    for (std::size_t row = 0; row < plot::OverlayCount; ++row)
        EXPECT_EQ(before.overlays[row].has_value(), row == polynomial) << row;

    e.moveTo(0, {470, 400});
    const Exploration::Frame after = e.frame(which);
    const plot::OverlayShape sorted = plot::exactSplineShape(e.viewport(), e.inOrderOfX(), {});
    ASSERT_EQ(after.spline.lines.size(), sorted.lines.size());
    for (std::size_t i = 0; i < sorted.lines.size(); ++i) {
        ASSERT_EQ(after.spline.lines[i].size(), sorted.lines[i].size());
        for (std::size_t k = 0; k < sorted.lines[i].size(); ++k) {
            EXPECT_EQ(after.spline.lines[i][k].x, sorted.lines[i][k].x);
            EXPECT_EQ(after.spline.lines[i][k].y, sorted.lines[i][k].y);
        }
    }
    EXPECT_NEAR(after.spline.lines.back().back().x, 470.5, 1e-9); // the last piece ends at the moved point
    EXPECT_NE(after.overlays[polynomial]->lines.front().back().y, before.overlays[polynomial]->lines.front().back().y);

    // The parametric curve follows the handles in the order set: it starts at point 0,
    // now the rightmost.
    const std::size_t parametric = std::size_t(std::ranges::find(plot::OverlayTable, "parametric", &plot::Overlay::name)
                                               - std::begin(plot::OverlayTable));
    which.shown[parametric] = true;
    const plot::OverlayShape curve = *e.frame(which).overlays[parametric];
    EXPECT_EQ(curve.lines.size(), 3u);
    EXPECT_EQ(curve.lines.front().front().x, 470.5);
    EXPECT_EQ(curve.lines.front().front().y, 400.5);
}
