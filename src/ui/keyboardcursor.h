#pragma once

#include "model/session.h"
#include "plot/viewport.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The drawing surface's keyboard cursor, in both front ends: a crosshair at a surface
// pixel that the keys move while the surface has the focus, and Space or Enter sets a
// point there, as a left click on that pixel does.
//
// It is hidden until the first key of its own; that key acts from where the cursor was
// left (the centre pixel at first): an arrow moves it from there, Space sets a point
// there. An arrow moves it Step pixels, with Shift ShiftStep; Home and End take it to the
// left and right edges, Page Up and Page Down to the top and bottom. It stays on the
// surface (columns and rows 0 to Size − 1). A mouse press or the loss of the focus hides
// it (hide()); it keeps its place for the next key.
class KeyboardCursor
{
public:
    static constexpr int Size = model::Session::SurfaceSize;
    static constexpr int Start = Size / 2;
    static constexpr int Step = 1;
    static constexpr int ShiftStep = 10;

    enum class Key { Left, Right, Up, Down, Home, End, PageUp, PageDown, Space, Enter };

    struct Pixel
    {
        int col = Start;
        int row = Start;
        bool operator==(const Pixel &) const = default;
    };

    // What a key did: whether it was the cursor's (else it belongs to someone else), and
    // the pixel to set a point at, for Space and Enter.
    struct Action
    {
        bool handled = false;
        std::optional<Pixel> setPoint;
    };

    // The crosshair's look, in surface pixels: arms this long on each side of the pixel,
    // beginning this far from it, drawn dark on a light outline so that it shows on any
    // curve or background.
    static constexpr int Arm = 9;
    static constexpr int Gap = 2;

    Action press(Key key, bool shift);
    void hide() { m_shown = false; }

    bool shown() const { return m_shown; }
    Pixel at() const { return m_at; }
    // Where the readout line goes over the surface: at its top while the cursor is in the
    // lower half, so that it never covers the cursor; else at its foot.
    bool readoutAtTop() const { return m_at.row >= Size / 2; }

private:
    Pixel m_at;
    bool m_shown = false;
};

// A key by its name as a browser's keydown event gives it ("ArrowLeft", "Home", " ",
// "Enter", ...); nullopt for a key the cursor does not take.
std::optional<KeyboardCursor::Key> keyboardCursorKey(std::string_view name);

// The line that shows and announces where the cursor is: its pixel, and the world point
// a click there sets, to the pixel's resolution (two decimals).
std::string keyboardCursorReadout(const plot::Viewport &viewport, KeyboardCursor::Pixel at);

} // namespace ui
