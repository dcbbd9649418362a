#include "ui/explorereadout.h"

#include "model/session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The readout names the point by its index and gives its coordinates whole, as the
// scripts write them: a typed 4.123456789 is not cut to six digits.
TEST(ExploreReadout, SaysWhatToDoOrWhereThePointIs)
{
    model::Session session;
    EXPECT_EQ(ui::exploreReadout(model::Exploration(session), std::nullopt),
              "No points to move: click on the drawing window.");

    session.SetPoint(250, 125);
    session.SetWorldPoint(4.123456789, -1.3);
    const model::Exploration e(session);
    EXPECT_EQ(ui::exploreReadout(e, std::nullopt),
              "Drag a point, or Tab to it and move it with the arrow keys (Shift: 10 pixels).");
    const model::Exploration::Pixel at = e.pixel(1);
    EXPECT_EQ(ui::exploreReadout(e, 1), "Point 1: x = 4.123456789, y = -1.3 (column " + std::to_string(at.col)
                                            + ", row " + std::to_string(at.row) + ")");
}

} // namespace
