#pragma once

#include "core/curve.h"
#include "core/spline.h"
#include "plot/rgb.h"
#include "session.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {


// A Session saved whole, small: what the command log keeps as a checkpoint so that Undo
// replays only the commands after the nearest one.
//
// Everything a command can change is kept to the bit: the point list up to the last
// entry ever written (a Clear leaves the old entries behind, unused but still there), the
// point count, the last Draw's count, the curve colour, the function set, the spline's
// working arrays, and the surface. The world window never changes after start-up, so it is not kept.
//
// The surface is kept as its differences from the start-up surface, which is white but
// for the axes and a few crosses and curves: runs of equal bytes are skipped and only the
// bytes that differ are stored, each run as two lengths and its bytes (a 750 kB surface
// with a lesson's crosses and a curve or two comes to some 10 to 20 kB). The start-up
// surface itself is kept the same way once for all states, as its differences from plain
// white (the axes and their labels, startupBytes()), and drawn again row by row to compare
// a surface with it.
class SessionState
{
public:
    explicit SessionState(const Session &session);

    // Puts the saved state into the session, whatever it held.
    void restore(Session &session) const;

    // The bytes this state holds on the heap and inline.
    std::size_t size() const;

    // The bytes the start-up surface that every state is compared with holds, once for
    // all of them (made at the first state saved or restored).
    static std::size_t startupBytes();

private:
    std::vector<core::TPoint3D> m_points; // up to the last entry not at its start-up value
    int m_pointCount = 0;
    int m_lastDrawPointCount = 0;
    core::NaturalSpline m_spline;
    plot::Rgb m_curveColor;
    std::optional<FunctionSetting> m_function;
    // Surface bytes unlike the start-up surface's: pairs of lengths (equal bytes skipped,
    // bytes stored) as base-128 numbers, each pair followed by the bytes stored.
    std::vector<std::uint8_t> m_surface;
};

} // namespace model
