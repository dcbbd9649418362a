#include "ui/mousebutton.h"
#include "ui/plotcolor.h"

#include <gtest/gtest.h>

namespace {

using plot::Rgb;

struct PlotColorCase
{
    const char *name;
    Rgb curve;
    bool turnsBlue;
};

// Around the threshold, the grey level's weights (green counts most, blue least) and
// its rounding down: (231, 231, 230) is 230.84, which rounded to nearest would be 231.
class PlotColor : public testing::TestWithParam<PlotColorCase>
{
};

TEST_P(PlotColor, TooLightBecomesTheStartUpBlue)
{
    const PlotColorCase &c = GetParam();
    EXPECT_EQ(ui::plotColor(c.curve), c.turnsBlue ? plot::colors::DefaultCurve : c.curve);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotColor,
    testing::Values(PlotColorCase{"White", {255, 255, 255}, true}, PlotColorCase{"GreyAtThreshold", {230, 230, 230}, false},
                    PlotColorCase{"GreyAboveThreshold", {231, 231, 231}, true},
                    PlotColorCase{"RoundedDown", {231, 231, 230}, false},
                    PlotColorCase{"PaleYellow", {255, 255, 160}, true}, PlotColorCase{"Yellow", {255, 255, 0}, false},
                    PlotColorCase{"Cyan", {0, 255, 255}, false}, PlotColorCase{"PaleBlue", {200, 220, 255}, false},
                    PlotColorCase{"Black", {0, 0, 0}, false}),
    [](const testing::TestParamInfo<PlotColorCase> &info) { return info.param.name; });

// Every button sets a point; only the right and the middle one are recorded as such.
TEST(MouseButton, EveryButtonSetsAPoint)
{
    using ui::MouseButton;
    using B = model::Command::Button;
    EXPECT_EQ(ui::clickButton(MouseButton::Primary), B::Left);
    EXPECT_EQ(ui::clickButton(MouseButton::Middle), B::Middle);
    EXPECT_EQ(ui::clickButton(MouseButton::Secondary), B::Right);
    EXPECT_EQ(ui::clickButton(MouseButton::Other), B::Left);
}

} // namespace
