// One run of splinepad-render on a script, for the node renderer: the caller writes the
// script's bytes into text(size) (the bytes may be anything, as in a file), then calls
// run(), then reads what it asked for (the surface, the report, the formula, overlays).

#pragma once

#include "cli/replay.h"
#include "core/endconditions.h"
#include "model/splinereport.h"

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace web {

class ScriptRun
{
public:
    // The address of a buffer of size bytes in the module's memory for the script.
    std::uintptr_t text(std::size_t size);

    // True when the script parsed and ran; stderrText() holds what it said either way.
    bool run(const std::string &where);

    // --slopes' value for the clamped spline of the report and the formula; false (and
    // nothing set) when it is not one.
    bool setSlopes(const std::string &text);

    // The shapes of the overlays --overlays lists (a valid list), for the points the
    // script left, with the slopes set: as shapesValue's overlays.
    emscripten::val overlays(const std::string &list) const;

    const std::string &stderrText() const { return m_stderr; }
    std::string reportJson() { return report().toJson(); }
    // The last Draw's formula in the format --formula's path names: { text }, or
    // { error } (the error's text) when there is none to write.
    emscripten::val formula(const std::string &path);
    int width() const;
    int height() const;
    emscripten::val rgb();

private:
    // The report and the formula come from the same numbers, made once.
    const model::SplineReport &report();

    std::string m_text;
    std::string m_stderr;
    std::vector<std::uint8_t> m_rgb;
    cli::Replay m_replay;
    core::EndSlopes m_slopes;
    std::optional<model::SplineReport> m_report;
};

} // namespace web
