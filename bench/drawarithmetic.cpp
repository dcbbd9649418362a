// The arithmetic of one Draw of BM_Draw/51's clicks, without the pixels: the nodes, the
// 100 sweeps and the 200 samples of core::SplineDraw (the core only, so that it builds
// for any target, WebAssembly included, on any core). Prints the median time of a Draw over
// 25 runs after a warm-up. Built and run by bench/wasm-draw.sh.
#include "core/curve.h"
#include "core/spline.h"
#include "core/splinedraw.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int N = core::NaturalSpline::MaxNodes;

// The clicks of bench/benchpoints.h in world coordinates, as the golden Wave set forms
// them: x = (col − 250)/50, y = (250 − row)/KY, KY the double nearest 500/12.
core::TCurve clickedPoints()
{
    core::TCurve P{};
    for (int i = 0; i < N; ++i) {
        const int col = 25 + (450 * i) / (N - 1);
        const int row = 250 - int(std::lround(150.0 * std::sin(0.37 * i + 0.5)));
        P[i] = {(col - 250) / 50.0, (250 - row) / 41.666666666666664, 0};
    }
    return P;
}

double drawArithmetic(const core::TCurve &P)
{
    core::NaturalSpline s;
    core::SplineDraw d;
    d.run(s, P, N - 1);
    return d.Curve[core::Samples / 2].y;
}

} // namespace

int main()
{
    using Clock = std::chrono::steady_clock;
    const core::TCurve P = clickedPoints();
    volatile double sink = 0;
    // Two seconds of warm-up: WebAssembly starts on a baseline compiler and moves to the
    // optimised code in the background. Then runs of about 40 ms each.
    int warmUp = 0;
    for (const Clock::time_point start = Clock::now(); Clock::now() - start < std::chrono::seconds(2); ++warmUp)
        sink = drawArithmetic(P);
    const int perRun = std::max(warmUp / 50, 1);
    std::vector<double> micros;
    for (int run = 0; run < 25; ++run) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < perRun; ++i)
            sink = drawArithmetic(P);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / perRun);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("Draw arithmetic, %d points: %.1f us (median of 25 runs of %d; fastest %.1f us)\n", N, micros[12],
                perRun, micros[0]);
    (void)sink;
    return 0;
}
