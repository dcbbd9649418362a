/*
 * Drives a Session through point entry, draws, clears and colour choices, and judges it by the
 * Outcome of a command, the pixels left on the surface, and the stored points and nodes. Points go
 * into the list first and Cubic_Spline draws from that list, so the tests click before they draw.
 * An empty Outcome means that there is nothing to report. said() turns an Outcome into a
 * comparable value, and error() and information() build the expected one in the same form. The
 * parameterised suites run one body over a table of cases, with a new Session for every case.
 */
#include "model/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using model::Message;
using model::Outcome;
using model::Session;
using plot::Point;
using plot::Rgb;

// Readable failures.
namespace plot {
// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace of its type; in the unnamed namespace below it would not be found for a Point.
void PrintTo(Point p, std::ostream *os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}
// The casts to int make the channels print as numbers; a byte-sized channel sent to a stream comes
// out as a character.
void PrintTo(Rgb c, std::ostream *os)
{
    *os << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
}
} // namespace plot
namespace model {
void PrintTo(const Outcome &o, std::ostream *os)
{
    *os << (o ? o->english() : std::string("(nothing)"));
}
} // namespace model

namespace {

using Points = std::vector<Point>;

constexpr Rgb Blue = plot::colors::DefaultCurve;
constexpr Rgb Red{255, 0, 0};
// No real cross can have this centre: a cross is drawn only when its arms of 10 pixels fit, so its
// centre is at least 10 pixels from the edge.
constexpr Point NoCross{-1, -1};

// A pixel takes three bytes, stored blue, green, red, hence the reversed indices. Nothing is
// checked here: col and row must lie on the surface.
Rgb pixel(const Session &s, int col, int row)
{
    const unsigned char *p = s.Draw2D().surface().scanLine(row) + 3 * col;
    return {p[2], p[1], p[0]};
}

// Compares colours exactly and sees only what is still visible: a curve pixel that a later cross
// covered is not in the list. The points come out row by row, not in the order of drawing.
Points pixelsOf(const Session &s, Rgb colour)
{
    Points out;
    for (int row = 0; row < s.Draw2D().height(); ++row)
        for (int col = 0; col < s.Draw2D().width(); ++col)
            if (pixel(s, col, row) == colour)
                out.push_back({col, row});
    return out;
}

bool contains(const Points &points, Point p)
{
    return std::ranges::find(points, p) != points.end();
}

// Enters the points in the given order, which becomes the node order. Every press must come back
// without a message, so this is not the way to test a refused point.
void click(Session &s, const Points &points)
{
    for (const Point &p : points)
        EXPECT_EQ(s.SetPoint(p.x, p.y), Outcome()) << "click " << p.x << ' ' << p.y;
}

// What a command says, as the renderer's standard error has it, and whether a message
// box would show it as an error.
using Said = std::optional<std::pair<Message::Kind, std::string>>;

// Keeps the kind and the English words only. The comparison therefore does not depend on the
// language that text() would use. An empty Outcome stays an empty Said.
Said said(const Outcome &o)
{
    return o ? Said({o->kind, o->english()}) : Said();
}

Said error(const char *text)
{
    return Said({Message::Kind::Error, text});
}

Said information(const Message &m)
{
    return Said({Message::Kind::Information, m.english()});
}

// In world coordinates (−4, 0), (0, 3), (4, 0): a unit is 50 columns, so column 50 is (50 −
// 250)/50 = −4, and row 125 lies 125 pixels above the x axis, which is 3 at 500/12 pixels a unit.
const Points Arch{{50, 250}, {250, 125}, {450, 250}};

TEST(Session, StartUp)
{
    const Session s;
    EXPECT_EQ(s.PointCount(), 0);
    EXPECT_EQ(s.curveColor(), Blue);
    EXPECT_EQ(s.Draw2D().surface().width(), 500);
    EXPECT_EQ(s.Draw2D().surface().height(), 500);
    // The middle of the surface is the world origin, where the axes meet.
    EXPECT_EQ(pixel(s, 250, 250), plot::colors::Axes);
    EXPECT_EQ(pixel(s, 0, 0), plot::colors::Surface);
}

TEST(Session, PointEntry)
{
    Session s;
    // The three presses cover the centre, a corner too near the edge for a cross, and the limit:
    // 489 + 10 = 499 is the last column and 10 − 10 = 0 the first row, so that cross just fits.
    click(s, {{250, 250}, {5, 5}, {489, 10}});
    EXPECT_EQ(s.PointCount(), 3);
    EXPECT_EQ(s.Points()[0].x, 0.0);
    EXPECT_EQ(s.Points()[0].y, 0.0);
    // (5 − 250)/50 = −4.9: the press is recorded although its cross would need column −5.
    EXPECT_EQ(s.Points()[1].x, -4.9);
    EXPECT_EQ(pixel(s, 240, 250), plot::colors::Marker);
    EXPECT_EQ(pixel(s, 250, 260), plot::colors::Marker);
    EXPECT_EQ(pixel(s, 5, 5), plot::colors::Surface); // recorded, but no cross fits there
    EXPECT_EQ(pixel(s, 489, 20), plot::colors::Marker);
}

// A point typed in world coordinates: the cross sits on its pixel (rounded half to even)
// when it fits whole, and the doubles are kept as given.
struct WorldPointCase
{
    // Becomes part of the test's name, so it must be unique in its table and hold letters and
    // digits only, as GoogleTest requires.
    const char *name;
    double x;
    double y;
    Point cross; // NoCross: none drawn
    // Empty when the point is taken. A message here also means that the point was refused and the
    // list stays empty.
    Said outcome;
};

class WorldPoint : public testing::TestWithParam<WorldPointCase>
{
};

TEST_P(WorldPoint, CrossAndPoint)
{
    const WorldPointCase &c = GetParam();
    Session s;
    const plot::Raster before = s.Draw2D().surface();
    EXPECT_EQ(said(s.SetWorldPoint(c.x, c.y)), c.outcome);
    // An ASSERT, because Points()[0] is read next and exists only when the point was taken.
    ASSERT_EQ(s.PointCount(), c.outcome ? 0 : 1);
    if (!c.outcome) {
        EXPECT_EQ(s.Points()[0].x, c.x);
        EXPECT_EQ(s.Points()[0].y, c.y);
    }
    const Points marker = pixelsOf(s, plot::colors::Marker);
    if (c.cross == NoCross) {
        EXPECT_TRUE(s.Draw2D().surface() == before);
    } else {
        // Two arms of 21 pixels share their centre: 21 + 21 − 1 = 41. With the count right and
        // every pixel on one of the arms, the marker pixels are exactly this cross.
        EXPECT_EQ(marker.size(), 41u);
        for (const Point &p : marker)
            EXPECT_TRUE((p.y == c.cross.y && std::abs(p.x - c.cross.x) <= 10)
                        || (p.x == c.cross.x && std::abs(p.y - c.cross.y) <= 10))
                << testing::PrintToString(p);
    }
}

// Column = 250 + 50x. For x = 0.25 that is 262.5, which goes to the even 262; for x = 4.9 it is
// 495, whose arm would end at 505, past column 499. A pixel that is merely off the surface still
// gives a recorded point, while one that does not fit in 32 bits refuses it.
INSTANTIATE_TEST_SUITE_P(
    Session, WorldPoint,
    testing::Values(WorldPointCase{"origin", 0.0, 0.0, {250, 250}, Said()},
                    WorldPointCase{"halvesToEven", 0.25, 0.0, {262, 250}, Said()},
                    WorldPointCase{"rungeNode", 0.2, 0.5, {260, 229}, Said()},
                    WorldPointCase{"armOffTheSurface", 4.9, 0.0, NoCross, Said()},
                    WorldPointCase{"farOutsideTheWindow", -1e6, 1e6, NoCross, Said()},
                    WorldPointCase{"pixelBeyondInt32", 1e300, 0.0, NoCross, error("Invalid floating point operation.")},
                    WorldPointCase{"rowBeyondInt32", 0.0, -1e12, NoCross, error("Invalid floating point operation.")}),
    [](const testing::TestParamInfo<WorldPointCase> &info) { return std::string(info.param.name); });

// A press is the world point of its pixel: both ways give the same surface and list.
TEST(Session, WorldPointOfAPressIsThePress)
{
    Session pressed, typed;
    for (const Point &p : Arch) {
        pressed.SetPoint(p.x, p.y);
        // The viewport turns the pixel into the doubles that a press would store, for example
        // column 50 into x = −4, so the comparisons below can ask for equality without a
        // tolerance.
        const plot::Viewport &v = typed.Draw2D().viewport();
        typed.SetWorldPoint(v.ToWorldX(p.x), v.ToWorldY(p.y));
    }
    EXPECT_EQ(pressed.Cubic_Spline(), Outcome());
    EXPECT_EQ(typed.Cubic_Spline(), Outcome());
    EXPECT_TRUE(typed.Draw2D().surface() == pressed.Draw2D().surface());
    ASSERT_EQ(typed.PointCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(typed.Points()[i].x, pressed.Points()[i].x);
        EXPECT_EQ(typed.Points()[i].y, pressed.Points()[i].y);
    }
}

TEST(Session, PointListFull)
{
    // The same pixel is entered until the list is full, since equal points are accepted at entry.
    // At (5, 5) no cross fits, so the surface stays as at start-up.
    Session s;
    for (int i = 0; i < core::CurveCapacity; ++i)
        ASSERT_EQ(s.SetPoint(5, 5), Outcome());
    const plot::Raster before = s.Draw2D().surface();
    // Both ways of entry must refuse the extra point. At the centre a cross would fit, so an
    // unchanged surface shows that the refusal comes before any drawing.
    EXPECT_EQ(said(s.SetPoint(250, 250)), information(model::messages::PointListFull));
    EXPECT_EQ(said(s.SetWorldPoint(0, 0)), information(model::messages::PointListFull));
    EXPECT_EQ(s.PointCount(), core::CurveCapacity);
    EXPECT_TRUE(s.Draw2D().surface() == before);
}

// Three clicks make an arch: Step = 0.04 is stored as 0.040000000000020464, so the
// running sum passes x = 4 at the 200th step and 200 samples (0 … 199) are joined.
TEST(Session, Arch)
{
    Session s;
    click(s, Arch);
    EXPECT_EQ(s.Cubic_Spline(), Outcome());
    const Points curve = pixelsOf(s, Blue);
    ASSERT_FALSE(curve.empty());
    const auto [left, right] = std::ranges::minmax_element(curve, {}, &Point::x);
    EXPECT_EQ(left->x, 50);
    // The last sample is number 199, at x = −4 + 199 · 0.04 = 3.96, which is column 448; the curve
    // ends two columns short of the last node at 450.
    EXPECT_EQ(right->x, 448);
    EXPECT_EQ(pixel(s, 250, 125), Blue);
    EXPECT_EQ(s.spline().SplineX[2].toDouble(), 4.0);

    // A second draw over the same points must hit the same pixels, so nothing left over from the
    // first may shift the curve.
    const plot::Raster once = s.Draw2D().surface();
    EXPECT_EQ(s.Cubic_Spline(), Outcome());
    EXPECT_TRUE(s.Draw2D().surface() == once);
}

TEST(Session, ClickBetweenDraws)
{
    Session s;
    click(s, Arch);
    s.Cubic_Spline();
    const Points first = pixelsOf(s, Blue);
    // The fourth point is at x = 4.4, right of the others, so the order still increases. A draw
    // does not erase the earlier curve: its pixels stay unless the new cross covers them.
    click(s, {{470, 100}});
    EXPECT_EQ(s.Cubic_Spline(), Outcome());
    const Points both = pixelsOf(s, Blue);
    for (const Point &p : first)
        EXPECT_TRUE(contains(both, p) || pixel(s, p.x, p.y) == plot::colors::Marker) << testing::PrintToString(p);
    // The first curve ended at column 448, so blue beyond column 460 can come only from the second
    // draw.
    EXPECT_TRUE(std::ranges::any_of(both, [](Point p) { return p.x > 460; }));
}

struct FaultCase
{
    const char *name;
    Points clicks;
    Said outcome;
    // When false, the surface is not compared at all: the fault may strike after a part of the
    // curve is drawn.
    bool drawsNothing;
};

class Faults : public testing::TestWithParam<FaultCase>
{
};

TEST_P(Faults, StopTheDrawAndKeepWhatItStored)
{
    const FaultCase &c = GetParam();
    Session s;
    click(s, c.clicks);
    // Taken after the clicks, whose crosses are already drawn, so that a difference can come only
    // from the draw.
    const plot::Raster before = s.Draw2D().surface();
    EXPECT_EQ(said(s.Cubic_Spline()), c.outcome);
    if (c.drawsNothing) {
        EXPECT_TRUE(s.Draw2D().surface() == before);
    }
    // What the command stored before it stopped stays: the nodes, and the points.
    EXPECT_EQ(s.PointCount(), int(c.clicks.size()));
    // The node is held as a Real48, so the expected x takes the same rounding. Column 151 is x =
    // −1.98, which has no exact binary form and differs between Real48 and double.
    EXPECT_EQ(s.spline().SplineX[0].toDouble(), core::Real48(s.Points()[0].x).toDouble());
    // The program goes on: the next command works.
    EXPECT_EQ(s.ClearImage(), Outcome());
}

// Columns 100, 300, 100 give the widths 4 and −4, whose sum is zero although neither width is. Two
// points at one x fail as an invalid operation, not as the division by zero that three points
// give. The decreasing case is no fault: it runs to its end, joins nothing visible and returns the
// hint.
INSTANTIATE_TEST_SUITE_P(
    Session, Faults,
    testing::Values(
        FaultCase{"equalNeighbouringX", {{100, 200}, {100, 300}, {300, 250}}, error("Floating point division by zero."), true},
        FaultCase{"widthsThatCancel", {{100, 200}, {300, 300}, {100, 250}}, error("Floating point division by zero."), true},
        FaultCase{"xDecreasingOneSample", {{450, 250}, {250, 125}, {50, 250}},
                  information(model::messages::PointsOutOfOrder), true},
        FaultCase{"momentsBeyondReal48", {{316, 350}, {150, 147}, {275, 463}, {155, 165}, {199, 419}},
                  error("Floating point overflow."), true},
        FaultCase{"pixelBeyondInt32", {{151, 409}, {333, 126}, {272, 354}, {328, 306}},
                  error("Invalid floating point operation."), false},
        FaultCase{"twoPointsAtOneX", {{100, 200}, {100, 300}}, error("Invalid floating point operation."), true}),
    [](const testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

struct PointCountCase
{
    const char *name;
    int count;
    Said outcome;
};

class PointCountOutsideTheCurveRange : public testing::TestWithParam<PointCountCase>
{
};

TEST_P(PointCountOutsideTheCurveRange, DrawsNothing)
{
    const PointCountCase &c = GetParam();
    Session s;
    // Column 20 + 9i rises from 20 to 479 at i = 51, so the x strictly increase and only the count
    // can stop the draw. The rows scatter between 205 and 294.
    for (int i = 0; i < c.count; ++i)
        s.SetPoint(20 + 9 * i, 250 + ((i * 37) % 90) - 45);
    const plot::Raster before = s.Draw2D().surface();
    EXPECT_EQ(said(s.Cubic_Spline()), c.outcome);
    const bool drawn = s.Draw2D().surface() != before;
    EXPECT_EQ(drawn, c.count == 51);
    if (!drawn) { // the node arrays are untouched
        // Had the first node been stored, it would be (20 − 250)/50 = −4.6.
        EXPECT_EQ(s.spline().SplineX[0].toDouble(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Session, PointCountOutsideTheCurveRange,
                         testing::Values(PointCountCase{"none", 0, information(model::messages::TooFewPoints)},
                                         PointCountCase{"one", 1, information(model::messages::TooFewPoints)},
                                         PointCountCase{"fiftyTwo", 52, information(model::messages::TooManyPoints)},
                                         PointCountCase{"fiftyOneDraws", 51, Said()}),
                         [](const testing::TestParamInfo<PointCountCase> &info) { return std::string(info.param.name); });

// The limit as the user reads it (the text is made from NaturalSpline::MaxNodes).
TEST(Session, TooManyPointsNamesTheLimit)
{
    EXPECT_EQ(model::messages::TooManyPoints.english(),
              "A curve can pass through at most 51 points. Press Clear and set fewer points.");
}

// A message is written from its entry where it is shown, in that place's language: a
// fault's words are an entry of their own, and a text written whole keeps its braces (a
// file may be named "{text}.script").
TEST(Session, MessagesAreWrittenFromTheirEntries)
{
    const Message overflow = model::faultMessage(core::FaultKind::Overflow);
    EXPECT_EQ(overflow.kind, Message::Kind::Error);
    EXPECT_EQ(overflow.english(), "Floating point overflow.");
    // text() follows the language in force, so this holds only while that is English; a test that
    // switches the language must set it back.
    EXPECT_EQ(overflow.text(), "Floating point overflow.");
    const std::string written = "Cannot open \"{text}.script\": No such file or directory";
    EXPECT_EQ(model::writtenError(written).text(), written);
}

TEST(Session, TwoPointsDrawAStraightSegment)
{
    Session s;
    click(s, {{100, 100}, {400, 250}});
    EXPECT_EQ(s.Cubic_Spline(), Outcome());
    const Points line = pixelsOf(s, Blue);
    EXPECT_GE(line.size(), 290u);
    // Doubling both sides avoids the fraction: pixel (101, 100) gives |0 − 1| = 1, and the limit
    // of 2 allows one row above or below the line.
    for (const Point &p : line) // on the line row = 100 + (col − 100)/2, to a pixel
        EXPECT_LE(std::abs(2 * (p.y - 100) - (p.x - 100)), 2) << testing::PrintToString(p);
}

// The first and last node share their x, so Step is zero and T never passes x_n: the
// sampling stops once every abscissa in the buffer has its value.
TEST(Session, ZeroStepEnds)
{
    Session s;
    // First and last column are both 100, so Step = (−3 − (−3))/200 = 0. Without a bound on the
    // number of samples the draw would not return, and this test would hang rather than fail.
    click(s, {{100, 250}, {150, 200}, {250, 300}, {100, 260}});
    EXPECT_EQ(said(s.Cubic_Spline()), information(model::messages::PointsOutOfOrder));
}

// A Draw that runs to its end over points whose x does not strictly increase draws what
// it draws and then says so; a Draw that faults says only its fault.
struct OrderCase
{
    const char *name;
    Points before; // clicked and drawn first
    Points clicks;
    Said outcome;
};

class OutOfOrderHint : public testing::TestWithParam<OrderCase>
{
};

TEST_P(OutOfOrderHint, FollowsACompleteDraw)
{
    const OrderCase &c = GetParam();
    Session s;
    click(s, c.before);
    // A draw without points would answer with TooFewPoints, so cases without earlier clicks skip
    // it.
    if (!c.before.empty()) {
        EXPECT_EQ(s.Cubic_Spline(), Outcome());
    }
    click(s, c.clicks);
    EXPECT_EQ(said(s.Cubic_Spline()), c.outcome);
}

const Said Hint = information(model::messages::PointsOutOfOrder);

// Nodes follow the order of entry and are not sorted: a point set between two others is appended,
// giving x = −4, 4, 0 and the hint.
INSTANTIATE_TEST_SUITE_P(
    Session, OutOfOrderHint,
    testing::Values(OrderCase{"leftToRight", {}, Arch, Said()},
                    OrderCase{"rightToLeft", {}, {{450, 250}, {250, 125}, {50, 250}}, Hint},
                    OrderCase{"aPointAddedBetweenTwoOthers", {{50, 250}, {450, 250}}, {{250, 125}}, Hint},
                    OrderCase{"twoPointsRightToLeft", {}, {{400, 250}, {100, 200}}, Hint},
                    OrderCase{"equalNeighbouringXTheFaultOnly", {}, {{100, 200}, {100, 300}, {300, 250}},
                              error("Floating point division by zero.")},
                    OrderCase{"twoPointsAtOneXTheFaultOnly", {}, {{100, 200}, {100, 300}},
                              error("Invalid floating point operation.")}),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

TEST(Session, ClearRestoresTheStartUpSurface)
{
    Session s;
    click(s, Arch);
    s.ChangeColor(Red);
    s.Cubic_Spline();
    // Kept to show what a clear leaves alone: the surface and the points are reset, while the
    // moments and the chosen colour stay. The stale moments do no harm to the next draw, which
    // stops at the point count.
    const core::Real48 moment = s.spline().SplineM[1];
    EXPECT_EQ(s.ClearImage(), Outcome());
    EXPECT_TRUE(s.Draw2D().surface() == Session().Draw2D().surface());
    EXPECT_EQ(s.PointCount(), 0);
    EXPECT_EQ(s.curveColor(), Red);
    EXPECT_EQ(s.spline().SplineM[1].toDouble(), moment.toDouble());
    EXPECT_EQ(said(s.Cubic_Spline()), information(model::messages::TooFewPoints));
}

struct ColorCase
{
    const char *name;
    // Given to ChangeColor one after the other; nullopt stands for a cancelled dialog and leaves
    // the colour as it was.
    std::vector<std::optional<Rgb>> answers;
    Rgb curve;
};

class CurveColor : public testing::TestWithParam<ColorCase>
{
};

TEST_P(CurveColor, PaintsTheNextCurve)
{
    const ColorCase &c = GetParam();
    Session s;
    for (const auto &answer : c.answers)
        EXPECT_EQ(s.ChangeColor(answer), Outcome());
    EXPECT_EQ(s.curveColor(), c.curve);
    click(s, Arch);
    s.Cubic_Spline();
    // The middle click of the arch: the curve is painted over the centre of its cross. Pixel (50,
    // 240) below is the tip of the first cross's upper arm, which the curve does not reach.
    EXPECT_EQ(pixel(s, 250, 125), c.curve);
    EXPECT_EQ(pixel(s, 50, 240), plot::colors::Marker); // markers stay green
}

INSTANTIATE_TEST_SUITE_P(Session, CurveColor,
                         testing::Values(ColorCase{"acceptRed", {Red}, Red},
                                         ColorCase{"cancelFirst", {std::nullopt}, Blue},
                                         ColorCase{"cancelAfterRed", {Red, std::nullopt}, Red},
                                         ColorCase{"redThenGreen", {Red, Rgb{0, 255, 0}}, Rgb{0, 255, 0}}),
                         [](const testing::TestParamInfo<ColorCase> &info) { return std::string(info.param.name); });

} // namespace
