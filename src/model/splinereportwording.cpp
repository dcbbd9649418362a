/*
 * Turns the place of a fault, or the figures of a comparison, into a sentence of the text catalog
 * in the user's language. The functions keep no state: they pick a text id by testing their
 * arguments and hand the numbers over by name. A cause is worked out afterwards from the stored
 * widths, so the order of the tests decides which one is named when several hold.
 */
#include "splinereportwording.h"

#include "numbertext.h"

#include "texts/catalog.h"

#include <climits>

namespace model::reportwording {

namespace {

using texts::Id;
using texts::tr;

std::string n(long long value)
{
    return std::to_string(value);
}

} // namespace

// The widths row j divides by: 6/h_(j−1), 6/h_j, then the sum h_(j−1) + h_j, in that
// order; otherwise a moment outgrew the Real48 range.
std::string sweepFaultCause(const SplineReport::Draw &d, int sweep, int row)
{
    const int j = row;
    // The row needs a width on both sides, so 1 ≤ j < widths.size() must hold.
    const double h0 = d.widths[j - 1];
    const double h1 = d.widths[j];
    if (h0 == 0)
        return tr(Id::CauseZeroWidthLeft, {{"left", n(j - 1)}, {"right", n(j)}, {"x", displayNumber(d.nodes[j].x)},
                                          {"width", n(j - 1)}, {"row", n(j)}});
    if (h1 == 0)
        return tr(Id::CauseZeroWidthLeft, {{"left", n(j)}, {"right", n(j + 1)}, {"x", displayNumber(d.nodes[j].x)},
                                          {"width", n(j)}, {"row", n(j)}});
    // Opposite widths bring node j+1 back onto node j−1: x = 0, 2, 0 gives the widths 2 and −2,
    // whose sum is 0.
    if (h0 + h1 == 0)
        return tr(Id::CauseWidthsCancel, {{"left", n(j - 1)}, {"right", n(j + 1)}, {"x", displayNumber(d.nodes[j - 1].x)},
                                          {"middle", n(j)}, {"first", n(j - 1)}, {"second", n(j)}, {"row", n(j)}});
    // No divisor is zero here, so the first negative width of the whole spline is named, not just
    // one beside the row: x = 0, 3, 1 makes widths[1] = −2, reported as node 2 lying left of node
    // 1.
    for (size_t k = 0; k < d.widths.size(); ++k)
        if (d.widths[k] < 0)
            return tr(Id::CauseOutOfOrder, {{"left", n(long(k) + 1)}, {"right", n(long(k))}, {"width", n(long(k))},
                                            {"value", displayNumber(d.widths[k])}, {"sweep", n(sweep)}, {"moment", n(j)}});
    return tr(Id::CauseOutOfRange, {{"sweep", n(sweep)}, {"moment", n(j)}});
}

std::string sampleFaultCause(const SplineReport::Draw &d, const core::SampleSite &at)
{
    const int i = at.i;
    // Interval i runs from node i−1 to node i, so i starts at 1 and its width is widths[i − 1].
    if (d.widths[i - 1] == 0)
        return tr(Id::CauseZeroWidthSample, {{"left", n(i - 1)}, {"right", n(i)}, {"x", displayNumber(d.nodes[i].x)},
                                             {"width", n(i - 1)}, {"sample", n(at.k)}});
    return tr(Id::CauseSampleOutOfRange, {{"sample", n(at.k)}, {"x", displayNumber(at.T.toDouble())}});
}

std::string pixelFaultCause(const core::TPoint3D &sample, int k)
{
    return tr(Id::CausePixelOutOfRange, {{"sample", n(k)}, {"y", displayNumber(sample.y)}});
}

std::string faultVerdict(SplineReport::Fault::Stage stage)
{
    return tr(stage == SplineReport::Fault::Stage::Sweeps ? Id::VerdictSweepsFaulted : Id::VerdictSamplesFaulted);
}

std::string noExactVerdict()
{
    return tr(Id::VerdictNoExact);
}

std::string noVisibleSampleVerdict()
{
    return tr(Id::VerdictNoVisibleSample);
}

std::string comparisonVerdict(int worstRows, const std::optional<double> &worstGap)
{
    const std::string sweeps = n(core::NaturalSpline::Sweeps);
    const std::string gap = worstGap ? displayNumber(*worstGap, 2) : std::string("∞");
    if (worstRows == 0)
        return tr(Id::VerdictSameRow, {{"sweeps", sweeps}, {"gap", gap}});
    if (worstRows == 1)
        return tr(Id::VerdictWithinOneRow, {{"sweeps", sweeps}, {"gap", gap}});
    // INT_MAX is a marker and gets words instead of its digits; this verdict leaves out the gap.
    return tr(Id::VerdictRowsAway,
              {{"sweeps", sweeps}, {"rows", worstRows == INT_MAX ? tr(Id::VerdictRowsBeyondCount) : n(worstRows)}});
}

} // namespace model::reportwording
