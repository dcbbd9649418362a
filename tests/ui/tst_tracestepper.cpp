#include "ui/tracestepper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Stepper = ui::TraceStepper;
using Key = Stepper::Key;

// 30 tones, nodes at 0, 12 and 29.
std::vector<model::Tone> tones()
{
    std::vector<model::Tone> t(30);
    for (std::size_t k = 0; k < t.size(); ++k) {
        t[k].x = double(k) / 10;
        t[k].frequency = 300;
    }
    t[0].node = 0;
    t[12].node = 1;
    t[29].node = 2;
    return t;
}

struct Step
{
    Key key;
    bool shift;
    std::size_t at; // where stepping is after the key
};

// From the first tone: arrows step one tone or ten and hold at the ends, Home and End
// jump to them, Page Up and Down to the previous and next node (holding past the last),
// Up and Down stay; every key of these plays and reads the tone it reaches.
TEST(TraceStepper, StepsByTable)
{
    const std::vector<std::vector<Step>> cases{
        {{Key::Right, false, 1}, {Key::Right, true, 11}, {Key::Left, false, 10}},
        {{Key::Left, false, 0}, {Key::Left, true, 0}, {Key::Up, false, 0}},
        {{Key::End, false, 29}, {Key::Right, true, 29}, {Key::Left, true, 19}, {Key::Down, false, 19}},
        {{Key::PageDown, false, 12}, {Key::PageDown, false, 29}, {Key::PageDown, false, 29}, {Key::PageUp, false, 12}},
        {{Key::Right, true, 10}, {Key::PageUp, false, 0}, {Key::PageUp, false, 0}, {Key::Home, false, 0}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        Stepper stepper;
        stepper.start(tones());
        for (std::size_t s = 0; s < cases[c].size(); ++s) {
            SCOPED_TRACE("case " + std::to_string(c) + ", key " + std::to_string(s));
            const Stepper::Action action = stepper.press(cases[c][s].key, cases[c][s].shift);
            EXPECT_TRUE(action.handled);
            EXPECT_EQ(action.tone, cases[c][s].at);
            EXPECT_EQ(stepper.at(), cases[c][s].at);
            EXPECT_TRUE(stepper.stepping());
        }
    }
}

// Space or Enter plays the whole curve again from the start; Escape ends stepping, after
// which (and before any start, or with no tones) no key is the trace's.
TEST(TraceStepper, ReplaysEndsAndLetsKeysGo)
{
    Stepper stepper;
    EXPECT_FALSE(stepper.press(Key::Left, false).handled);
    stepper.start({});
    EXPECT_FALSE(stepper.stepping());
    stepper.start(tones());
    stepper.press(Key::End, false);
    const Stepper::Action replay = stepper.press(Key::Enter, false);
    EXPECT_TRUE(replay.handled && replay.replay && !replay.tone && !replay.ended);
    EXPECT_EQ(stepper.at(), 0u);
    const Stepper::Action end = stepper.escape();
    EXPECT_TRUE(end.handled && end.ended);
    EXPECT_FALSE(stepper.stepping());
    EXPECT_FALSE(stepper.press(Key::Right, false).handled);
    EXPECT_FALSE(stepper.escape().handled);
}

TEST(TraceStepper, ReadsOutEachStep)
{
    model::Tone tone;
    tone.x = -1.2345;
    tone.y = 2.5;
    tone.frequency = 500;
    EXPECT_EQ(ui::traceReadout(tone), "x = -1.23, y = 2.5");
    tone.node = 3;
    EXPECT_EQ(ui::traceReadout(tone), "x = -1.23, y = 2.5, point 3");
    tone.frequency = 0;
    tone.y = 7;
    EXPECT_EQ(ui::traceReadout(tone), "x = -1.23, y = 7, off the surface");
    EXPECT_EQ(ui::tracePlayingText(tones()),
              "Playing the curve from x = 0 to x = 2.9: the higher the tone, the higher the curve. The arrow keys "
              "step along it, Escape ends.");
}

} // namespace
