#include "spline.h"

#include "checked.h"

#include <stdexcept>
#include <string>

namespace core {
namespace {

const Extended Six = 6;
const Extended Half = 0.5;
// The extended value nearest one sixth: 2^65/3 = 0xAAAA…AA.AA… rounds up to …AB.
const Extended OneSixth = Extended::fromSignificand(0xAAAA'AAAA'AAAA'AAAB, -66);

} // namespace

void NaturalSpline::SetNodes(std::span<const TPoint3D> points)
{
    if (points.empty() || points.size() > size_t(MaxNodes))
        throw std::out_of_range("SetNodes: 1 … " + std::to_string(MaxNodes) + " points");
    const int n = int(points.size()) - 1;
    for (int i = 0; i <= n; ++i) {
        SplineX[i] = Real48(points[i].x);
        SplineY[i] = Real48(points[i].y);
    }
    for (int i = 1; i <= n; ++i)
        SplineH[i - 1] = Real48(Extended(SplineX[i]) - SplineX[i - 1]);
}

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
        throw std::out_of_range("SolveMoments: n must lie in 1 … " + std::to_string(MaxN));
    for (int j = 0; j <= n; ++j)
        SplineM[j] = Real48();
    if (!sweepPrecomputed(n))
        sweepLiteral(n, nullptr);
}

void NaturalSpline::SolveMoments(int n, SweepObserver &observer)
{
    if (n < 1 || n > MaxN)
        throw std::out_of_range("SolveMoments: n must lie in 1 … " + std::to_string(MaxN));
    for (int j = 0; j <= n; ++j)
        SplineM[j] = Real48();
    sweepLiteral(n, &observer);
}

// The formula exactly as written, with every division checked where it stands: used when
// some width or sum of widths is zero, so that the fault strikes at the very update, with
// the moments stored before it kept. Also the replay that an observer watches.
void NaturalSpline::sweepLiteral(int n, SweepObserver *observer)
{
    for (int sweep = 0; sweep < Sweeps; ++sweep) {
        for (int j = 1; j < n; ++j) {
            if (observer)
                observer->updating(sweep + 1, j);
            const Extended h0 = SplineH[j - 1];
            const Extended h1 = SplineH[j];
            Extended v = divide(Six, h0) * SplineY[j - 1];
            v = v - (divide(Six, h0) + divide(Six, h1)) * SplineY[j];
            v = v + divide(Six, h1) * SplineY[j + 1];
            v = v - h0 * SplineM[j - 1];
            v = v - h1 * SplineM[j + 1];
            v = v * Half;
            const Real48 previous = SplineM[j];
            SplineM[j] = Real48(divide(v, h0 + h1));
            if (observer)
                observer->updated(sweep + 1, j, previous, SplineM[j]);
        }
    }
}

namespace {

// One row of the system with what does not change between sweeps formed once: the first
// three terms of the update, which hold no moment, and the sum of the widths, doubled.
struct Row
{
    Extended rhs; // (6/h0)·y0 − (6/h0 + 6/h1)·y1 + (6/h1)·y2
    Extended h0;
    Extended h1;
    Divisor twiceSum; // 2·(h0 + h1), divided by in every sweep
};

// The update of M_j from the row: ((rhs − h0·M_(j−1) − h1·M_(j+1))·0.5) / (h0 + h1), as
// (rhs − h0·M_(j−1) − h1·M_(j+1)) / (2·(h0 + h1)). Both are one correctly rounded
// quotient of the same real numbers, because halving v and doubling the sum are exact:
// every nonzero v here is at least 2^−330 or so in magnitude (products of Real48 values
// and of 6/h with them), far above the Extended range's bottom, and 2·(h0 + h1) stays far
// below its top.
[[gnu::always_inline]] inline void update(const Row &r, Real48 *M, int j)
{
    Extended v = r.rhs - r.h0 * M[j - 1];
    v = v - r.h1 * M[j + 1];
    M[j] = Real48(v / r.twiceSum);
}

void sweepInOrder(const Row *rows, Real48 *M, int n)
{
    for (int sweep = 0; sweep < NaturalSpline::Sweeps; ++sweep)
        for (int j = 1; j < n; ++j)
            update(rows[j], M, j);
}

// The same sweeps run Lanes at a time as a wavefront. Every update depends on the one
// before it (M_(j−1) of the same sweep), so in order the sweeps are one long chain of
// x87 latencies. But update j of sweep s + 1 needs only M_(j−1) of its own sweep and
// M_(j+1) of sweep s, so sweep s + k can follow sweep s at a distance of 2k moments: at
// step t lane k updates moment t − 2k. Within one step the lanes write moments t, t − 2,
// … and read t ± 1, t − 2 ± 1, …, so they are independent chains the processor runs side
// by side, and each update still reads exactly the values it reads in order: the moments
// come out identical to the bit.
constexpr int Lanes = 4;
constexpr int LaneLag = 2;
static_assert(NaturalSpline::Sweeps % Lanes == 0);

void sweepWavefront(const Row *rows, Real48 *M, int n)
{
    constexpr int Span = LaneLag * (Lanes - 1); // how far the last lane trails the first
    for (int sweep = 0; sweep < NaturalSpline::Sweeps; sweep += Lanes) {
        for (int t = 1; t < n + Span; ++t) {
            if (t - Span >= 1 && t < n) {
                for (int k = 0; k < Lanes; ++k)
                    update(rows[t - LaneLag * k], M, t - LaneLag * k);
            } else { // filling or draining the wavefront
                for (int k = 0; k < Lanes; ++k) {
                    const int j = t - LaneLag * k;
                    if (j >= 1 && j < n)
                        update(rows[j], M, j);
                }
            }
        }
    }
}

} // namespace

// The sweeps with the unchanging parts formed once and the sweeps run as a wavefront (see
// update and sweepWavefront): every operation is one the literal form performs, on the
// same operands, so the moments are identical to the bit. Returns false, touching
// nothing, if a division would fault.
//
// A moment that overflows its store faults; by then the wavefront has done some updates
// that come after that one in order. So on a fault the sweeps are run again in order
// from zero, which stops at the same update with exactly the moments stored before it.
bool NaturalSpline::sweepPrecomputed(int n)
{
    std::array<Row, MaxN> rows;
    for (int j = 1; j < n; ++j) {
        const Extended h0 = SplineH[j - 1];
        const Extended h1 = SplineH[j];
        const Extended sum = h0 + h1;
        if (h0 == 0 || h1 == 0 || sum == 0)
            return false;
        const Extended c0 = Six / h0;
        const Extended c1 = Six / h1;
        rows[j] = {c0 * SplineY[j - 1] - (c0 + c1) * SplineY[j] + c1 * SplineY[j + 1], h0, h1, Divisor(2 * sum)};
    }

    try {
        sweepWavefront(rows.data(), SplineM.data(), n);
    } catch (const Fault &) {
        for (int j = 0; j <= n; ++j)
            SplineM[j] = Real48();
        sweepInOrder(rows.data(), SplineM.data(), n);
    }
    return true;
}

Real48 NaturalSpline::SplineValue(int i, Real48 t) const
{
    if (i < 1 || i > MaxN)
        throw std::out_of_range("SplineValue: i must lie in 1 … " + std::to_string(MaxN));
    const Extended h = SplineH[i - 1];
    const Extended xLeft = SplineX[i - 1];
    const Extended xRight = SplineX[i];
    const Extended mLeft = SplineM[i - 1];
    const Extended mRight = SplineM[i];
    const Extended a = xRight - t;
    const Extended b = t - xLeft;

    const Divisor byH(h); // four quotients by h

    Extended v = divide(mLeft * a * a * a * OneSixth, byH);
    v = v + divide(mRight * b * b * b * OneSixth, byH);
    v = v + divide((SplineY[i - 1] - mLeft * h * h * OneSixth) * a, byH);
    v = v + divide((SplineY[i] - mRight * h * h * OneSixth) * b, byH);
    return Real48(v);
}

} // namespace core
