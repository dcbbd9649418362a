#pragma once

#include "core/extended.h"
#include "core/spline.h"

#include <array>
#include <vector>

namespace model {

// Watches a replay of the sweeps (NaturalSpline::SolveMoments(n, recorder)): for each
// sweep the largest |change| of any moment, and the update under way, which after a
// fault is where the fault struck.
class SweepRecorder : public core::SweepObserver
{
public:
    SweepRecorder() { m_largest.fill(core::Extended(0)); }

    void updating(int sweep, int row) override;
    void updated(int sweep, int row, core::Real48 previous, core::Real48 stored) override;

    // The largest change of each sweep that ran to its end: all 100 after a whole solve
    // (zeros where nothing moved, and for two nodes, which have no free moment), those
    // before the faulted sweep after a fault.
    std::vector<core::Extended> largestChanges(bool faulted) const;
    int sweep() const { return m_sweep; }
    int row() const { return m_row; }

private:
    std::array<core::Extended, core::NaturalSpline::Sweeps> m_largest;
    int m_sweep = 0;
    int m_row = 0;
};

} // namespace model
