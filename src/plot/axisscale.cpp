/*
 * Finds the step of an axis by trying ever smaller ones from 1e30 down, then its first tick index
 * by counting outward from −1 or 1.
 */
#include "axisscale.h"

#include "core/checked.h"

namespace plot {
namespace {

using core::Extended;

constexpr double FirstStep = 1e30;
constexpr int FirstExponent = 30;
// The extended value nearest one tenth: 2^67/10 = 0xCCCC…CC.CC… rounds up to …CD.
const Extended Tenth = Extended::fromSignificand(0xCCCC'CCCC'CCCC'CCCD, -67);
constexpr int MinSteps = 3;

} // namespace

AxisScale AxisScale::forRange(double Lo, double Hi)
{
    AxisScale s{FirstStep, FirstExponent};
    // A range of 2 goes past step 1, which fits only twice, and stops near 0.1 with exponent −1.
    while (core::divide(Extended(Hi) - Lo, s.step) < MinSteps) {
        s.step = core::toDouble(Extended(s.step) * Tenth);
        --s.exponent;
    }
    return s;
}

int AxisScale::firstTick(double Lo) const
{
    int i;
    if (Lo < 0) {
        i = -1;
        // Over [−5, 5] the step is just above 1, so −5·step < −5 and the count stops at −4.
        while (Extended(i - 1) * step >= Lo)
            --i;
    } else {
        i = 1;
        while (Extended(i + 1) * step <= Lo)
            ++i;
    }
    return i;
}

} // namespace plot
