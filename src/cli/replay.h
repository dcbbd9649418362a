#pragma once

#include "core/endconditions.h"
#include "model/session.h"
#include "model/splinereport.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// What splinepad-render does with a script's text once it has it: parse it and replay it
// on a fresh Session as the GUI would (the report, the formula and the overlays are then
// made from session()). The native program and the WebAssembly one both run it, so that
// they say and draw the same.
class Replay
{
public:
    using LineHandler = std::function<void(const std::string &line)>;

    // slopes: the clamped spline's end slopes, for the report (--slopes).
    explicit Replay(core::EndSlopes slopes = {}) : m_slopes(slopes) {}

    // Parses the text and, when it parses, plays it to the end, handing each message the
    // GUI would show in a box to onMessage, in order; returns true. A malformed script
    // plays nothing: onError gets the whole error line ("splinepad-render: WHERE, line N:
    // ...", where is the script's path or "-" for standard input) and the result is
    // false. Call once.
    bool run(std::string_view text, std::string_view where, const LineHandler &onMessage, const LineHandler &onError);

    const model::Session &session() const { return m_session; }
    // The script's text as run() was given it.
    const std::string &text() const { return m_text; }

    // The numbers behind the last Draw of the script played, built on first use: the
    // report and the formula come from the same numbers, made once.
    const model::SplineReport &report();

private:
    model::Session m_session;
    std::string m_text;
    core::EndSlopes m_slopes;
    std::optional<model::SplineReport> m_report;
};

} // namespace cli
