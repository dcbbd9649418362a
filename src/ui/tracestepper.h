#pragma once

#include "keyboardcursor.h"

#include "model/tonesequence.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Stepping along the heard curve (the audio trace), in both front ends. Hearing the curve
// starts it at the first tone; from then on, while the drawing surface has the focus, the
// trace's keys are its own (not the keyboard cursor's) until Escape, a mouse press on the
// surface, the loss of the focus or a change of the session ends it:
//
//   Left, Right        the previous, next tone (Shift: ShiftStep tones)
//   Home, End          the first, last tone
//   Page Up, Page Down the previous, next node's tone
//   Up, Down           the same tone again
//   Space, Enter       the whole curve again, from the start
//   Escape             the end of stepping
//
// Each step plays the tone it reaches and reads it out (traceReadout). It stays within
// the tones; a step past either end stays at the end and says it again.
class TraceStepper
{
public:
    static constexpr int ShiftStep = 10;

    // The keyboard cursor's keys, which the trace takes while it steps, and Escape.
    using Key = KeyboardCursor::Key;

    // What a key did: whether it was the trace's; the tone to play and read out; whether
    // to play the whole curve again; whether stepping ended.
    struct Action
    {
        bool handled = false;
        std::optional<std::size_t> tone;
        bool replay = false;
        bool ended = false;
    };

    // Starts stepping at the first tone of tones (nothing when there are none).
    void start(std::vector<model::Tone> tones);
    void stop() { m_tones.clear(); }
    Action press(Key key, bool shift);
    Action escape();

    bool stepping() const { return !m_tones.empty(); }
    std::size_t at() const { return m_at; }
    const std::vector<model::Tone> &tones() const { return m_tones; }

private:
    std::vector<model::Tone> m_tones;
    std::size_t m_at = 0;
};

// What a step reads out: the tone's sample at a pixel's resolution (roundedNumber), and
// the node it marks or that it is off the surface.
std::string traceReadout(const model::Tone &tone);

// What starting the trace says: the curve's span, how pitch follows it, the keys.
std::string tracePlayingText(const std::vector<model::Tone> &tones);

} // namespace ui
