// The surface as screen readers read it: the points, the last Draw's curve and the last
// message, from the session alone.
#include "model/exploration.h"
#include "model/session.h"
#include "model/surfacedescription.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using model::Session;

// One row of the table below: commands build up a session from empty, and text is the complete
// description expected afterwards, compared character for character.
struct Case
{
    const char *name;
    std::function<model::Outcome(Session &)> commands; // returns the last command's outcome
    const char *text;
};

// Sets the points in order, in world coordinates, and returns only the outcome of the last one; an
// empty list gives a default Outcome.
model::Outcome worldPoints(Session &s, std::initializer_list<std::pair<double, double>> points)
{
    model::Outcome last;
    for (const auto &[x, y] : points)
        last = s.SetWorldPoint(x, y);
    return last;
}

TEST(SurfaceDescriptionTest, NamesThePointsTheCurveAndTheLastMessage)
{
    const Case cases[] = {
        {"noPoints", [](Session &) { return model::Outcome(); }, "No points. No curve is drawn."},
        {"onePointClicked", [](Session &s) { return s.SetPoint(300, 200); },
         "1 point: (1, 1.2). No curve is drawn."},
        {"tooFewToDraw",
         [](Session &s) {
             // Coordinates are read out with two decimals and no trailing zeros: -0.351 becomes
             // -0.35 and 2.004 becomes 2.
             s.SetWorldPoint(-0.351, 2.004);
             return s.Cubic_Spline();
         },
         "1 point: (-0.35, 2). No curve is drawn. Last message: Set at least two points with the mouse, then press Draw."},
        {"arch",
         [](Session &s) {
             // The outcome of setting the points is dropped here, so the Draw's own outcome is the
             // one described.
             worldPoints(s, {{-4, 0}, {0, 3}, {4, 0}});
             return s.Cubic_Spline();
         },
         "3 points: (-4, 0), (0, 3), (4, 0). A curve is drawn through points 0 to 2. Its highest value is 3 at x = 0, "
         "its lowest 0 at x = -4. It stays on the surface."},
        {"pointAfterDraw",
         [](Session &s) {
             worldPoints(s, {{-4, 0}, {0, 3}, {4, 0}});
             s.Cubic_Spline();
             // The new point joins the list at once, but the curve sentence still speaks of points
             // 0 to 2, those the Draw used.
             return s.SetWorldPoint(4.5, -1);
         },
         "4 points: (-4, 0), (0, 3), (4, 0), (4.5, -1). A curve is drawn through points 0 to 2. Its highest value is 3 "
         "at x = 0, its lowest 0 at x = -4. It stays on the surface."},
        {"fault",
         [](Session &s) {
             // Both clicks map to x = -3, so the only interval has width zero and the Draw faults;
             // its outcome supplies the last message.
             s.SetPoint(100, 200);
             s.SetPoint(100, 300);
             return s.Cubic_Spline();
         },
         "2 points: (-3, 1.2), (-3, -1.2). The last Draw, through points 0 to 1, stopped at a fault. Last message: "
         "Invalid floating point operation."},
        {"longList",
         [](Session &s) {
             model::Outcome last;
             // Of the 12 points the first three and the last three are named, and the 12 - 6 = 6
             // between them are only counted.
             for (int i = 0; i < 12; ++i)
                 last = s.SetWorldPoint(i - 5.5, i % 2);
             return last;
         },
         "12 points: (-5.5, 0), (-4.5, 1), (-3.5, 0), then 6 more, then (3.5, 1), (4.5, 0), (5.5, 1). No curve is drawn."},
        {"leavesAbove",
         [](Session &s) {
             // Right of the peak the curve is 8 - 0.75x² + 0.0625x³: about 6.02 at x = 1.76 and
             // 5.93 at the next sample, 1.8. With the edge at y = 6, the range ends at the last
             // sample outside.
             worldPoints(s, {{-4, 0}, {0, 8}, {4, 0}});
             return s.Cubic_Spline();
         },
         "3 points: (-4, 0), (0, 8), (4, 0). A curve is drawn through points 0 to 2. Its highest value is 8 at x = 0, "
         "its lowest 0 at x = -4. It leaves the surface above from x = -1.76 to 1.76."},
        {"wave",
         [](Session &s) {
             // The curve leaves the surface near each of the seven inner points; three ranges are
             // spelled out and the other four counted. The highest value, 10.3, exceeds every node
             // because the spline overshoots between them.
             worldPoints(s, {{-4, 0}, {-3, 9}, {-2, -9}, {-1, 9}, {0, -9}, {1, 9}, {2, -9}, {3, 9}, {4, 0}});
             return s.Cubic_Spline();
         },
         "9 points: (-4, 0), (-3, 9), (-2, -9), (-1, 9), (0, -9), (1, 9), (2, -9), (3, 9), (4, 0). A curve is drawn "
         "through points 0 to 8. Its highest value is 10.3 at x = 3.2, its lowest -9.06 at x = -2.04. It leaves the "
         "surface above from x = -3.64 to -2.84, below from x = -2.32 to -1.8, above from x = -1.24 to -0.76, and 4 "
         "more times."},
        {"allOff",
         [](Session &s) {
             // Extremes come from the drawn samples, 0.04 apart, and the last is at x = 3.96, not
             // 4. The line there is 7 + 7.96/8 = 7.995, which rounds to 8.
             worldPoints(s, {{-4, 7}, {4, 8}});
             return s.Cubic_Spline();
         },
         "2 points: (-4, 7), (4, 8). A curve is drawn through points 0 to 1. Its highest value is 8 at x = 3.96, its "
         "lowest 7 at x = -4. No part of it lies on the surface."},
        {"cleared",
         [](Session &s) {
             worldPoints(s, {{-4, 0}, {4, 1}});
             s.Cubic_Spline();
             return s.ClearImage();
         },
         "No points. No curve is drawn."},
    };
    for (const Case &c : cases) {
        // A fresh session for each case keeps points and curves from carrying over to the next.
        Session s;
        const model::Outcome last = c.commands(s);
        EXPECT_EQ(model::surfaceDescription(s, last), c.text) << c.name;
    }
}

// Explore's plot as text: its points as they now are, whether any is moved, and the live
// spline's extremes, which follow a moved point.
TEST(SurfaceDescriptionTest, ExploreNamesItsPointsAndItsLiveSpline)
{
    Session s;
    worldPoints(s, {{-4, 0}, {0, 3}, {4, 0}});
    model::Exploration e(s);
    EXPECT_EQ(model::exploreDescription(e), "3 points: (-4, 0), (0, 3), (4, 0). None is moved. The spline through them "
                                            "in order of x is highest, 3, at x = 0, and lowest, 0, at x = -4.");
    // moveTo takes the point's index and a pixel position, whereas the points above were set in
    // world coordinates.
    e.moveTo(1, {250, 375}); // (0, -3)
    EXPECT_EQ(model::exploreDescription(e), "3 points: (-4, 0), (0, -3), (4, 0). Some are moved; Apply sets them, Reset "
                                            "takes them back. The spline through them in order of x is highest, 0, at "
                                            "x = -4, and lowest, -3, at x = 0.");
    // Without points the sentence about the spline is left out. The temporary Session lives until
    // the full expression ends, so it outlasts the call.
    EXPECT_EQ(model::exploreDescription(model::Exploration(Session())), "No points. None is moved.");
}

} // namespace
