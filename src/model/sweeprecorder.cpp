/*
 * Keeps the position of the latest update and, per sweep, the running maximum of |stored −
 * previous|. Sweeps count from 1, and one recorder serves one solve, since the updates do not
 * clear earlier maxima.
 */
#include "sweeprecorder.h"

#include "core/directspline.h"

namespace model {

using core::Extended;

void SweepRecorder::updating(int sweep, int row)
{
    m_sweep = sweep;
    m_row = row;
}

void SweepRecorder::updated(int sweep, int, core::Real48 previous, core::Real48 stored)
{
    const Extended change = core::magnitude(Extended(stored) - Extended(previous));
    Extended &largest = m_largest[sweep - 1];
    if (change > largest)
        largest = change;
}

std::vector<Extended> SweepRecorder::largestChanges(bool faulted) const
{
    // A fault in sweep 7 leaves 6 complete sweeps, so the partial maximum of the seventh is
    // dropped.
    const int complete = faulted ? m_sweep - 1 : core::NaturalSpline::Sweeps;
    return {m_largest.begin(), m_largest.begin() + complete};
}

} // namespace model
