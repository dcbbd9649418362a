/*
 * Moves a cursor over the surface by keys and words its position. keyboardCursorKey() turns a
 * browser's key name into a Key, press() applies it and reports whether a point is to be set, and
 * keyboardCursorReadout() describes the resulting pixel. The cursor sets no point itself: the
 * caller must act on the returned Action.
 */
#include "keyboardcursor.h"

#include "texts/catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

KeyboardCursor::Action KeyboardCursor::press(Key key, bool shift)
{
    // Set before the switch, so that Space and Enter also reveal the cursor when they set a point.
    m_shown = true;
    const int step = shift ? ShiftStep : Step;
    // A step may overshoot, and the clamp brings it back: with 500 columns, ten right from 495
    // gives 505, which becomes 499.
    const auto clamped = [](int v) { return std::clamp(v, 0, Size - 1); };
    switch (key) {
    case Key::Left: m_at.col = clamped(m_at.col - step); break;
    case Key::Right: m_at.col = clamped(m_at.col + step); break;
    case Key::Up: m_at.row = clamped(m_at.row - step); break;
    case Key::Down: m_at.row = clamped(m_at.row + step); break;
    case Key::Home: m_at.col = 0; break;
    case Key::End: m_at.col = Size - 1; break;
    case Key::PageUp: m_at.row = 0; break;
    case Key::PageDown: m_at.row = Size - 1; break;
    case Key::Space:
    case Key::Enter: return {true, m_at};
    }
    return {true, std::nullopt};
}

std::optional<KeyboardCursor::Key> keyboardCursorKey(std::string_view name)
{
    using Key = KeyboardCursor::Key;
    static constexpr std::array<std::pair<std::string_view, Key>, 10> Names{{
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},
        {" ", Key::Space},
        {"Enter", Key::Enter},
    }};
    // The match is exact, case included, so any other name falls through to nullopt.
    for (const auto &[n, key] : Names)
        if (n == name)
            return key;
    return std::nullopt;
}

namespace {

// Two decimals, in no locale's spelling; a value that rounds to zero is "0.00", not "-0.00".
std::string twoDecimals(double v)
{
    // Rounding comes first: -0.004 becomes "-0.00" and loses its sign, while -0.006 becomes
    // "-0.01" and keeps it.
    std::string text = fmt::format("{:.2f}", v);
    if (text == "-0.00")
        text.erase(0, 1);
    return text;
}

} // namespace

std::string keyboardCursorReadout(const plot::Viewport &viewport, KeyboardCursor::Pixel at)
{
    return texts::tr(texts::Id::SurfaceCursor, {{"col", std::to_string(at.col)},
                                                {"row", std::to_string(at.row)},
                                                {"x", twoDecimals(viewport.ToWorldX(at.col))},
                                                {"y", twoDecimals(viewport.ToWorldY(at.row))}});
}

} // namespace ui
