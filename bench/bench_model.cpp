// The model's commands, end to end, as the GUI runs them.
#include "benchpoints.h"

#include "model/session.h"
#include "model/splinereport.h"
#include "model/commandlog.h"

#include <benchmark/benchmark.h>

#include <span>

namespace {

// Draw: nodes, moments, 200 samples, the curve joined into the surface. Every iteration
// draws the same curve over the last one, as pressing Draw again does.
void BM_Draw(benchmark::State &state)
{
    const int N = int(state.range(0));
    model::Session session;
    bench::clickPoints(session, N);
    if (const model::Outcome o = session.Cubic_Spline()) {
        state.SkipWithError(o->text.c_str());
        return;
    }
    for (auto _ : state) {
        model::Outcome o = session.Cubic_Spline();
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_Draw)->Arg(3)->Arg(10)->Arg(51);

// The 100 sweeps alone, on the nodes of the Draw benchmark's N clicks.
void BM_SolveMoments(benchmark::State &state)
{
    const int N = int(state.range(0));
    model::Session session;
    bench::clickPoints(session, N);
    core::NaturalSpline spline;
    spline.SetNodes(std::span(session.Points()).first(N));
    for (auto _ : state) {
        spline.SolveMoments(N - 1);
        benchmark::DoNotOptimize(spline.SplineM.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SolveMoments)->Arg(51);

// What the Details window pays on every change while it is open, and --report once: the
// last Draw replayed (sweeps under the recorder, sampling, pixel mapping), the direct
// solve, the pieces and the comparison with the exact spline. Draw itself pays nothing.
void BM_SplineReport(benchmark::State &state)
{
    const int N = int(state.range(0));
    model::Session session;
    bench::clickPoints(session, N);
    session.Cubic_Spline();
    for (auto _ : state) {
        model::SplineReport report = model::SplineReport::build(session);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_SplineReport)->Arg(51);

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
        benchmark::DoNotOptimize(session.Draw2D().surface().bits());
    }
}
BENCHMARK(BM_Startup);

// Undo: a fresh start-up and the whole log but its last command replayed, as the GUI
// does on Ctrl+Z. The log holds 10,000 commands: lessons of N clicks from left to right
// (the Draw benchmarks' points), a Draw, a colour and a Clear, over and over, so that a
// Clear comes every N + 3 commands. N = 51 is the costliest lesson there is (every Draw
// at the most points a curve takes); N = 10 is closer to a class.
void BM_Undo(benchmark::State &state)
{
    constexpr int Commands = 10'000;
    const int N = int(state.range(0));
    model::CommandLog log;
    model::Command c;
    for (int i = 0; log.commands().size() < Commands; ++i) {
        const int step = i % (N + 3);
        if (step < N) {
            const bench::Click at = bench::clickAt(step, N);
            c.kind = model::Command::Kind::Click;
            c.col = at.col;
            c.row = at.row;
        } else if (step == N) {
            c.kind = model::Command::Kind::Draw;
        } else if (step == N + 1) {
            c.kind = model::Command::Kind::Color;
            c.color = plot::Rgb{std::uint8_t(i), 0, 200};
        } else {
            c.kind = model::Command::Kind::Clear;
        }
        log.run(c);
    }
    for (auto _ : state) {
        log.undo();
        state.PauseTiming();
        log.redo();
        state.ResumeTiming();
    }
    state.counters["commands"] = double(log.commands().size() - 1);
}
BENCHMARK(BM_Undo)->Arg(10)->Arg(51)->Unit(benchmark::kMillisecond);

} // namespace
