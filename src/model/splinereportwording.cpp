#include "splinereportwording.h"

#include "numbertext.h"

#include <fmt/format.h>

#include <climits>

namespace model::reportwording {

// The widths row j divides by: 6/h_(j−1), 6/h_j, then the sum h_(j−1) + h_j, in that
// order; otherwise a moment outgrew the Real48 range.
std::string sweepFaultCause(const SplineReport::Draw &d, int sweep, int row)
{
    const int j = row;
    const double h0 = d.widths[j - 1];
    const double h1 = d.widths[j];
    if (h0 == 0)
        return fmt::format("Points {0} and {1} share x = {2}, so the width h_{0} is zero, and row {1} of the "
                           "system divides by it.",
                           j - 1, j, displayNumber(d.nodes[j].x));
    if (h1 == 0)
        return fmt::format("Points {0} and {1} share x = {2}, so the width h_{0} is zero, and row {0} of the "
                           "system divides by it.",
                           j, j + 1, displayNumber(d.nodes[j].x));
    if (h0 + h1 == 0)
        return fmt::format("Points {0} and {1} share x = {2}, with point {3} off to one side of both, so the "
                           "widths h_{0} and h_{3} cancel: row {3} of the system divides by their sum, zero.",
                           j - 1, j + 1, displayNumber(d.nodes[j - 1].x), j);
    for (size_t k = 0; k < d.widths.size(); ++k)
        if (d.widths[k] < 0)
            return fmt::format("The points do not run from left to right (point {0} lies left of point {1}, "
                               "so h_{1} = {2} is negative), and the sweeps grow instead of settling: in "
                               "sweep {3} the moment M_{4} passed the largest value the Real48 format "
                               "holds, about 1.7·10^38.",
                               k + 1, k, displayNumber(d.widths[k]), sweep, j);
    return fmt::format("In sweep {} the update of M_{} went out of range.", sweep, j);
}

std::string sampleFaultCause(const SplineReport::Draw &d, const core::SampleSite &at)
{
    const int i = at.i;
    if (d.widths[i - 1] == 0)
        return fmt::format("Points {0} and {1} share x = {2}, so the width h_{0} is zero, and sample {3} on "
                           "the interval between them divides by it.",
                           i - 1, i, displayNumber(d.nodes[i].x), at.k);
    return fmt::format("Sample {}, at x = {}, came out beyond the range of the Real48 format: the "
                       "moments are too large for the spline's value to be stored.",
                       at.k, displayNumber(at.T.toDouble()));
}

std::string pixelFaultCause(const core::TPoint3D &sample, int k)
{
    return fmt::format("Sample {} has the value y = {}, too far off the surface for a pixel row (beyond "
                       "the 32-bit range); the curve stops there, and the segments before it are drawn "
                       "but not yet shown.",
                       k, displayNumber(sample.y));
}

std::string faultVerdict(SplineReport::Fault::Stage stage)
{
    return stage == SplineReport::Fault::Stage::Sweeps
        ? "The sweeps stopped at a fault, so no curve was drawn to compare with the exact "
          "natural spline."
        : "The Draw stopped at a fault while sampling, so its curve cannot be compared with "
          "the exact natural spline.";
}

std::string noExactVerdict()
{
    return "There is no exact natural spline to compare with: the direct solve of the "
           "system fails (it is singular, or not solvable without pivoting).";
}

std::string noVisibleSampleVerdict()
{
    return "No sample of the curve falls on the surface, so there is no drawn curve "
           "to compare with the exact natural spline.";
}

std::string comparisonVerdict(int worstRows, const std::optional<double> &worstGap)
{
    const std::string gap = worstGap ? displayNumber(*worstGap, 2) : std::string("∞");
    if (worstRows == 0)
        return fmt::format("Yes: after {} sweeps every drawn sample lies on the same pixel row as the "
                           "exact natural spline (the largest gap is {} pixels).",
                           core::NaturalSpline::Sweeps, gap);
    if (worstRows == 1)
        return fmt::format("Yes: after {} sweeps every drawn sample lies within one pixel row of the "
                           "exact natural spline (the largest gap is {} pixels).",
                           core::NaturalSpline::Sweeps, gap);
    return fmt::format("No: after {} sweeps the drawn curve is up to {} pixel rows away from the "
                       "exact natural spline.",
                       core::NaturalSpline::Sweeps,
                       worstRows == INT_MAX ? std::string("billions of") : std::to_string(worstRows));
}

} // namespace model::reportwording
