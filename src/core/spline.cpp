#include "spline.h"

#include "checked.h"

#include <stdexcept>

namespace core {
namespace {

constexpr Extended Six = 6;
constexpr Extended Half = 0.5;
constexpr Extended OneSixth = 1.0L / 6.0L; // the extended value nearest one sixth

} // namespace

// Each update of a sweep is
//
//   M_j := (((6/h_(j−1))·y_(j−1) − (6/h_(j−1) + 6/h_j)·y_j + (6/h_j)·y_(j+1)
//            − h_(j−1)·M_(j−1) − h_j·M_(j+1)) · 0.5) / (h_(j−1) + h_j)
//
// evaluated left to right in Extended and stored as Real48; M_(j−1) is this sweep's
// value, M_(j+1) the previous sweep's.
void NaturalSpline::SolveMoments(int n)
{
    if (n < 1 || n > MaxN)
        throw std::out_of_range("SolveMoments: n must lie in 1 … 50");
    for (int j = 0; j <= n; ++j)
        SplineM[j] = Real48();
    if (!sweepPrecomputed(n))
        sweepLiteral(n);
}

// The formula exactly as written, with every division checked where it stands: used when
// some width or sum of widths is zero, so that the fault strikes at the very update, with
// the moments stored before it kept.
void NaturalSpline::sweepLiteral(int n)
{
    for (int sweep = 0; sweep < Sweeps; ++sweep) {
        for (int j = 1; j < n; ++j) {
            const Extended h0 = SplineH[j - 1];
            const Extended h1 = SplineH[j];
            Extended v = divide(Six, h0) * SplineY[j - 1];
            v = v - (divide(Six, h0) + divide(Six, h1)) * SplineY[j];
            v = v + divide(Six, h1) * SplineY[j + 1];
            v = v - h0 * SplineM[j - 1];
            v = v - h1 * SplineM[j + 1];
            v = v * Half;
            SplineM[j] = Real48(divide(v, h0 + h1));
        }
    }
}

// The same sweeps with what does not change between them formed once: the first three
// terms, which hold no moment, and the sum of the widths. Every operation is the one the
// literal form performs, on the same operands, so the results are identical to the bit.
// Returns false, touching nothing, if a division would fault.
bool NaturalSpline::sweepPrecomputed(int n)
{
    struct Row
    {
        Extended rhs; // (6/h0)·y0 − (6/h0 + 6/h1)·y1 + (6/h1)·y2
        Extended h0;
        Extended h1;
        Extended sum;
    };
    std::array<Row, MaxN> rows;
    for (int j = 1; j < n; ++j) {
        const Extended h0 = SplineH[j - 1];
        const Extended h1 = SplineH[j];
        const Extended sum = h0 + h1;
        if (h0 == 0 || h1 == 0 || sum == 0)
            return false;
        const Extended c0 = Six / h0;
        const Extended c1 = Six / h1;
        rows[j] = {c0 * SplineY[j - 1] - (c0 + c1) * SplineY[j] + c1 * SplineY[j + 1], h0, h1, sum};
    }

    for (int sweep = 0; sweep < Sweeps; ++sweep) {
        Extended previous = SplineM[0];
        for (int j = 1; j < n; ++j) {
            const Row &r = rows[j];
            Extended v = r.rhs - r.h0 * previous;
            v = v - r.h1 * SplineM[j + 1];
            v = v * Half;
            const Real48 m(v / r.sum);
            SplineM[j] = m;
            previous = m;
        }
    }
    return true;
}

Real48 NaturalSpline::SplineValue(int i, Real48 t) const
{
    if (i < 1 || i > MaxN)
        throw std::out_of_range("SplineValue: i must lie in 1 … 50");
    const Extended h = SplineH[i - 1];
    const Extended xLeft = SplineX[i - 1];
    const Extended xRight = SplineX[i];
    const Extended mLeft = SplineM[i - 1];
    const Extended mRight = SplineM[i];
    const Extended a = xRight - t;
    const Extended b = t - xLeft;

    Extended v = divide(mLeft * a * a * a * OneSixth, h);
    v = v + divide(mRight * b * b * b * OneSixth, h);
    v = v + divide((SplineY[i - 1] - mLeft * h * h * OneSixth) * a, h);
    v = v + divide((SplineY[i] - mRight * h * h * OneSixth) * b, h);
    return Real48(v);
}

} // namespace core
