#include "ui/keyboardcursor.h"

#include "model/session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Cursor = ui::KeyboardCursor;
using Key = Cursor::Key;

struct Step
{
    Key key;
    bool shift;
    Cursor::Pixel at; // where the cursor is after the key
    bool sets; // whether the key sets a point (there)
};

// Key sequences from a fresh cursor: the first key acts from the centre, arrows step
// one pixel or ten, the edges hold, Home/End and Page Up/Down jump to them.
TEST(KeyboardCursor, MovesClampsAndSetsPointsByTable)
{
    const std::vector<std::vector<Step>> cases{
        {{Key::Space, false, {250, 250}, true}},
        {{Key::Enter, false, {250, 250}, true}},
        {{Key::Left, false, {249, 250}, false}, {Key::Up, true, {249, 240}, false}, {Key::Enter, false, {249, 240}, true}},
        {{Key::Right, true, {260, 250}, false}, {Key::Down, false, {260, 251}, false}},
        {{Key::Home, false, {0, 250}, false}, {Key::Left, false, {0, 250}, false}, {Key::Left, true, {0, 250}, false}},
        {{Key::End, false, {499, 250}, false}, {Key::Right, true, {499, 250}, false}, {Key::Left, false, {498, 250}, false}},
        {{Key::PageUp, false, {250, 0}, false}, {Key::Up, false, {250, 0}, false}, {Key::Down, true, {250, 10}, false}},
        {{Key::PageDown, false, {250, 499}, false}, {Key::Up, true, {250, 489}, false}, {Key::Down, true, {250, 499}, false}},
        {{Key::End, false, {499, 250}, false}, {Key::Left, true, {489, 250}, false}, {Key::Space, false, {489, 250}, true}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        Cursor cursor;
        EXPECT_FALSE(cursor.shown());
        for (std::size_t s = 0; s < cases[c].size(); ++s) {
            const Step &step = cases[c][s];
            const Cursor::Action action = cursor.press(step.key, step.shift);
            SCOPED_TRACE("case " + std::to_string(c) + ", key " + std::to_string(s));
            EXPECT_TRUE(action.handled);
            EXPECT_TRUE(cursor.shown());
            EXPECT_EQ(cursor.at(), step.at);
            EXPECT_EQ(action.setPoint, step.sets ? std::optional(step.at) : std::nullopt);
        }
    }
}

// Hiding keeps the place: the next key shows the cursor and acts from where it was left.
TEST(KeyboardCursor, HidingKeepsItsPlace)
{
    Cursor cursor;
    cursor.press(Key::Right, true);
    cursor.hide();
    EXPECT_FALSE(cursor.shown());
    EXPECT_EQ(cursor.at(), (Cursor::Pixel{260, 250}));
    EXPECT_EQ(cursor.press(Key::Space, false).setPoint, (Cursor::Pixel{260, 250}));
    EXPECT_TRUE(cursor.shown());
}

TEST(KeyboardCursor, KnowsTheBrowsersKeyNames)
{
    EXPECT_EQ(ui::keyboardCursorKey("ArrowLeft"), Key::Left);
    EXPECT_EQ(ui::keyboardCursorKey("PageDown"), Key::PageDown);
    EXPECT_EQ(ui::keyboardCursorKey(" "), Key::Space);
    EXPECT_EQ(ui::keyboardCursorKey("Enter"), Key::Enter);
    EXPECT_EQ(ui::keyboardCursorKey("Tab"), std::nullopt);
    EXPECT_EQ(ui::keyboardCursorKey("d"), std::nullopt);
}

// The readout gives the world point a click sets, to two decimals, with no "-0.00" at
// the axes: at column 249 x is -0.02; at row 251 y is -0.024.
TEST(KeyboardCursor, ReadsOutThePixelAndTheWorldPoint)
{
    const model::Session session;
    const plot::Viewport &v = session.Draw2D().viewport();
    EXPECT_EQ(ui::keyboardCursorReadout(v, {250, 250}),
              "Cursor at column 250, row 250: x = 0.00, y = 0.00. Space or Enter sets a point here.");
    EXPECT_EQ(ui::keyboardCursorReadout(v, {249, 251}),
              "Cursor at column 249, row 251: x = -0.02, y = -0.02. Space or Enter sets a point here.");
    EXPECT_EQ(ui::keyboardCursorReadout(v, {0, 499}),
              "Cursor at column 0, row 499: x = -5.00, y = -5.98. Space or Enter sets a point here.");
}

} // namespace
