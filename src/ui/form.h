#pragma once

#include "texts/catalog.h"

#include <algorithm>
#include <cmath>

// The form of splinepad's windows: where each window and control sits (left, top,
// width, height, in pixels; a window's rectangle is its client area on the screen, a
// control's is in its window's client area) and which of the catalog's texts each
// control says. The windows' and dialogs' titles are the catalog's own (texts::Id::
// Draw2DTitle, ControlPanelTitle, DetailsTitle, MessageTitle, ...).
//
// This is the one copy. Both front ends read it (the page through the web module), and so
// do the start-up floor (bench/startupfloor.cpp), the soak and the end-to-end tests
// (tests/render/e2e_common.sh), which read the Rect lines below as text: keep each on one
// line, in this form.
namespace ui::form {

struct Rect
{
    int left;
    int top;
    int width;
    int height;
};

// The drawing window: its client area is the 500 × 500 surface, shown 1:1.
inline constexpr Rect Draw2D{263, 107, 500, 500};

// The control panel: the form's 225 × 162 less a 4-pixel frame and a 19-pixel caption.
inline constexpr Rect Control_Panel{84, 93, 217, 135};

// The controls, in the form's creation order (also the keyboard focus order). A control
// is made wider only if its text needs more room in the font at hand.
inline constexpr texts::Id StaticText1Caption = texts::Id::Instruction;
inline constexpr Rect StaticText1{26, 46, 133, 20};
inline constexpr texts::Id Button1Caption = texts::Id::ClearCaption;
inline constexpr Rect Button1{72, 7, 60, 26};
inline constexpr texts::Id Button2Caption = texts::Id::DrawCaption;
inline constexpr Rect Button2{7, 7, 59, 26};
inline constexpr texts::Id Button3Caption = texts::Id::ExitCaption;
inline constexpr Rect Button3{137, 7, 65, 26};
inline constexpr texts::Id StaticText9Caption = texts::Id::CopyrightSign;
inline constexpr Rect StaticText9{3, 110, 11, 15};
inline constexpr texts::Id StaticText10Caption = texts::Id::Credit;
inline constexpr Rect StaticText10{16, 110, 74, 15};
inline constexpr Rect ColorIndicator{96, 72, 81, 25};
inline constexpr texts::Id Button4Caption = texts::Id::CurveColorCaption;
inline constexpr Rect Button4{8, 70, 81, 25};

// The "Spline Details" window: right of the drawing window, its top level with the
// drawing window's, 560 × 780 where the screen has room (the frames of the two windows,
// FrameBorder wide, just apart: 263 + 500 + 2 × 8 < 780).
inline constexpr Rect Details{780, 107, 560, 780};

// What a window manager adds around a client area, in its own (device) pixels: a
// caption above, a border on the other three sides. Generous, so that a frame fits
// wherever the window is placed.
inline constexpr int FrameCaption = 40;
inline constexpr int FrameBorder = 8;

// Where the Details window goes on a screen whose available area (less panels and
// docks) is `available`, in Qt's logical pixels, at `scale` device pixels to one (the
// screen's device pixel ratio: QT_SCALE_FACTOR, or a high-DPI screen). The window keeps
// to Details where that fits with its frame; otherwise it shrinks to the screen less
// its frame and moves up and left just enough to stay on it, and its contents scroll.
// On a 1366 × 768 screen at scale 1 it lies right of the drawing window, clear of both
// other windows' frames, full height from just under the screen's top; at 1.5 and 2
// the screen (911 × 512, 683 × 384 logical pixels) is smaller than the drawing window
// itself, and the Details window covers part of it but stays whole on the screen.
inline Rect detailsPlacement(Rect available, double scale)
{
    const int caption = int(std::ceil(FrameCaption / scale));
    const int border = int(std::ceil(FrameBorder / scale));
    const int right = available.left + available.width;
    const int bottom = available.top + available.height;
    const int width = std::min(Details.width, available.width - 2 * border);
    const int height = std::min(Details.height, available.height - caption - border);
    const int left = std::max(available.left + border, std::min(Details.left, right - border - width));
    const int top = std::max(available.top + caption, std::min(Details.top, bottom - border - height));
    return {left, top, width, height};
}

// Text heights in pixels: the instruction, and the credit line (StaticText9, StaticText10).
inline constexpr int InstructionPixelSize = 15;
inline constexpr int CreditPixelSize = 9;

} // namespace ui::form
