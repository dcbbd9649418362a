/*
 * Steps an index through a list of tones and tells the caller what to do next: play one tone,
 * replay them all, or end. A non-empty list is itself the sign that stepping is on, so start()
 * with no tones leaves it off. While it is off, press() and escape() return an unhandled Action,
 * and the key is free for another taker.
 */
#include "tracestepper.h"

#include "model/numbertext.h"
#include "texts/catalog.h"

#include <algorithm>
#include <utility>

namespace ui {

void TraceStepper::start(std::vector<model::Tone> tones)
{
    m_tones = std::move(tones);
    m_at = 0;
}

TraceStepper::Action TraceStepper::press(Key key, bool shift)
{
    if (!stepping())
        return {};
    // Signed, so that a step can pass below zero before the clamp: ten left from 3 gives -7, then
    // 0.
    const std::ptrdiff_t last = std::ptrdiff_t(m_tones.size()) - 1;
    const auto to = [&](std::ptrdiff_t k) {
        m_at = std::size_t(std::clamp<std::ptrdiff_t>(k, 0, last));
        return Action{true, m_at, false, false};
    };
    // The search starts beside the current tone, so a node already reached is not found again.
    // With no node that way, the current tone is repeated.
    const auto node = [&](std::ptrdiff_t direction) {
        for (std::ptrdiff_t k = std::ptrdiff_t(m_at) + direction; k >= 0 && k <= last; k += direction)
            if (m_tones[std::size_t(k)].tick())
                return to(k);
        return to(std::ptrdiff_t(m_at));
    };
    const std::ptrdiff_t step = shift ? ShiftStep : 1;
    switch (key) {
    case Key::Left: return to(std::ptrdiff_t(m_at) - step);
    case Key::Right: return to(std::ptrdiff_t(m_at) + step);
    case Key::Up:
    case Key::Down: return to(std::ptrdiff_t(m_at));
    case Key::Home: return to(0);
    case Key::End: return to(last);
    case Key::PageUp: return node(-1);
    case Key::PageDown: return node(+1);
    case Key::Space:
    // The tone stays empty because replay asks for the whole list.
    case Key::Enter: m_at = 0; return {true, std::nullopt, true, false};
    }
    return {};
}

TraceStepper::Action TraceStepper::escape()
{
    if (!stepping())
        return {};
    stop();
    return {true, std::nullopt, false, true};
}

std::string traceReadout(const model::Tone &tone)
{
    const std::string x = model::roundedNumber(tone.x), y = model::roundedNumber(tone.y);
    // Tested before tick(), so a silent node is read out as off the surface.
    if (tone.silent())
        return texts::tr(texts::Id::HearStepOff, {{"x", x}, {"y", y}});
    if (tone.tick())
        return texts::tr(texts::Id::HearStepNode, {{"x", x}, {"y", y}, {"node", std::to_string(tone.node)}});
    return texts::tr(texts::Id::HearStep, {{"x", x}, {"y", y}});
}

std::string tracePlayingText(const std::vector<model::Tone> &tones)
{
    if (tones.empty())
        return {};
    return texts::tr(texts::Id::HearPlaying, {{"from", model::roundedNumber(tones.front().x)},
                                              {"to", model::roundedNumber(tones.back().x)}});
}

} // namespace ui
