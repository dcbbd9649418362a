// The model's commands, end to end, as the GUI runs them.
#include "benchpoints.h"

#include "model/session.h"

#include <benchmark/benchmark.h>

namespace {

// Draw: nodes, moments, 200 samples, the curve joined into the surface. Every iteration
// draws the same curve over the last one, as pressing Draw again does.
void BM_Draw(benchmark::State &state)
{
    const int N = int(state.range(0));
    model::Session session;
    bench::clickPoints(session, N);
    if (const model::Outcome o = session.Cubic_Spline()) {
        state.SkipWithError(o->text.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        model::Outcome o = session.Cubic_Spline();
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_Draw)->Arg(3)->Arg(10)->Arg(51);

// The 100 sweeps alone, on the node arrays a Draw of 51 points leaves behind.
void BM_SolveMoments(benchmark::State &state)
{
    const int N = int(state.range(0));
    model::Session session;
    bench::clickPoints(session, N);
    session.Cubic_Spline();
    core::NaturalSpline spline = session.spline();
    for (auto _ : state) {
        spline.SolveMoments(N - 1);
        benchmark::DoNotOptimize(spline.SplineM.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SolveMoments)->Arg(51);

// One click: the pixel's world coordinates, the green cross, the point appended. The
// list holds 801 points, so it is emptied (untimed) before it fills.
void BM_SetPoint(benchmark::State &state)
{
    model::Session session;
    int i = 0;
    for (auto _ : state) {
        if (session.PointCount() == core::CurveCapacity) {
            state.PauseTiming();
            session.ClearImage();
            state.ResumeTiming();
        }
        const model::Outcome o = session.SetPoint(20 + i % 460, 20 + (i * 7) % 460);
        benchmark::DoNotOptimize(o);
        ++i;
    }
}
BENCHMARK(BM_SetPoint);

// Clear: the surface filled white, both axes with their labels drawn again.
void BM_ClearImage(benchmark::State &state)
{
    model::Session session;
    for (auto _ : state) {
        const model::Outcome o = session.ClearImage();
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_ClearImage);

// The model's start-up: the surface, the mapping, the axes, the defaults.
void BM_Startup(benchmark::State &state)
{
    for (auto _ : state) {
        model::Session session;
        benchmark::DoNotOptimize(session.Draw2D().surface().constBits());
    }
}
BENCHMARK(BM_Startup);

} // namespace
