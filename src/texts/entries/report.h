// The report's sentences, which the Details show: the verdict on the last Draw, why a
// fault struck, and why another end condition gives no spline.
SPLINEPAD_TEXT(VerdictSweepsFaulted,
               "The sweeps stopped at a fault, so no curve was drawn to compare with the exact natural spline.")
SPLINEPAD_TEXT(VerdictSamplesFaulted,
               "The Draw stopped at a fault while sampling, so its curve cannot be compared with the exact natural "
               "spline.")
SPLINEPAD_TEXT(VerdictNoExact,
               "There is no exact natural spline to compare with: the direct solve of the system fails (it is "
               "singular, or not solvable without pivoting).")
SPLINEPAD_TEXT(VerdictNoVisibleSample,
               "No sample of the curve falls on the surface, so there is no drawn curve to compare with the exact "
               "natural spline.")
SPLINEPAD_TEXT(VerdictSameRow,
               "Yes: after {sweeps} sweeps every drawn sample lies on the same pixel row as the exact natural spline "
               "(the largest gap is {gap} pixels).")
SPLINEPAD_TEXT(VerdictWithinOneRow,
               "Yes: after {sweeps} sweeps every drawn sample lies within one pixel row of the exact natural spline "
               "(the largest gap is {gap} pixels).")
SPLINEPAD_TEXT(VerdictRowsAway,
               "No: after {sweeps} sweeps the drawn curve is up to {rows} pixel rows away from the exact natural "
               "spline.")
SPLINEPAD_TEXT(VerdictRowsBeyondCount, "billions of")
SPLINEPAD_TEXT(CauseZeroWidthLeft,
               "Points {left} and {right} share x = {x}, so the width h_{width} is zero, and row {row} of the system "
               "divides by it.")
SPLINEPAD_TEXT(CauseWidthsCancel,
               "Points {left} and {right} share x = {x}, with point {middle} off to one side of both, so the widths "
               "h_{first} and h_{second} cancel: row {row} of the system divides by their sum, zero.")
SPLINEPAD_TEXT(CauseOutOfOrder,
               "The points do not run from left to right (point {left} lies left of point {right}, so h_{width} = "
               "{value} is negative), and the sweeps grow instead of settling: in sweep {sweep} the moment "
               "M_{moment} passed the largest value the Real48 format holds, about 1.7·10^38.")
SPLINEPAD_TEXT(CauseOutOfRange, "In sweep {sweep} the update of M_{moment} went out of range.")
SPLINEPAD_TEXT(CauseZeroWidthSample,
               "Points {left} and {right} share x = {x}, so the width h_{width} is zero, and sample {sample} on the "
               "interval between them divides by it.")
SPLINEPAD_TEXT(CauseSampleOutOfRange,
               "Sample {sample}, at x = {x}, came out beyond the range of the Real48 format: the moments are too "
               "large for the spline's value to be stored.")
SPLINEPAD_TEXT(CausePixelOutOfRange,
               "Sample {sample} has the value y = {y}, too far off the surface for a pixel row (beyond the 32-bit "
               "range); the curve stops there, and the segments before it are drawn but not yet shown.")
SPLINEPAD_TEXT(EndTooFewPoints, "needs two points")
SPLINEPAD_TEXT(EndNotIncreasing, "none, x does not increase from point to point")
SPLINEPAD_TEXT(EndEndsDiffer, "y0 ≠ yn")
SPLINEPAD_TEXT(EndOutOfRange, "none, its numbers leave the range")
SPLINEPAD_TEXT(EndTooFewDistinct, "needs two distinct points")
SPLINEPAD_TEXT(EndTooFewDistinctClosed, "needs three distinct points")
