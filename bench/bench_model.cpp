// The model's commands, end to end, as the GUI runs them.
#include "benchpoints.h"

#include "core/spline.h"
#include "model/functionerror.h"
#include "model/session.h"
#include "model/sessionstate.h"
#include "model/splinedetails.h"
#include "model/splinereport.h"
#include "model/commandlog.h"
#include "plot/overlays.h"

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
        state.SkipWithError(o->english().c_str());
        return;
    }
    for (auto _ : state) {
        model::Outcome o = session.Cubic_Spline();
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_Draw)->Arg(3)->Arg(10)->Arg(core::NaturalSpline::MaxNodes);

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
BENCHMARK(BM_SolveMoments)->Arg(core::NaturalSpline::MaxNodes);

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
BENCHMARK(BM_SplineReport)->Arg(core::NaturalSpline::MaxNodes);

// What the Details show on top of the report, on every refresh of the window or the
// page's panel: the content (its words, numbers, tables and plot series) from a report.
void BM_SplineDetails(benchmark::State &state)
{
    const int N = int(state.range(0));
    model::Session session;
    bench::clickPoints(session, N);
    session.Cubic_Spline();
    const model::SplineReport report = model::SplineReport::build(session);
    for (auto _ : state) {
        model::SplineDetails details = model::SplineDetails::of(report);
        benchmark::DoNotOptimize(details);
    }
}
BENCHMARK(BM_SplineDetails)->Arg(core::NaturalSpline::MaxNodes);

// The same after the Function command set N nodes of Runge's function: the content with
// the Error section's tables and its three plots (the report, with its convergence
// table, built once outside the loop).
void BM_SplineDetailsFunction(benchmark::State &state)
{
    model::Session session;
    session.SetFunction({"1/(1+x^2)", -5, 5, int(state.range(0)), core::NodeSpacing::Equal});
    const model::SplineReport report = model::SplineReport::build(session);
    for (auto _ : state) {
        model::SplineDetails details = model::SplineDetails::of(report);
        benchmark::DoNotOptimize(details);
    }
}
BENCHMARK(BM_SplineDetailsFunction)->Arg(core::NaturalSpline::MaxNodes);

// Every overlay's curve and legend for N points, as the drawing window computes them on
// each paint with every check box on (the painting itself not included): the direct
// solves in double and the sampling, four samples a pixel along x (about one a pixel
// along the parametric curves).
void BM_OverlayShapes(benchmark::State &state)
{
    const int N = int(state.range(0));
    model::Session session;
    bench::clickPoints(session, N);
    const std::vector<core::TPoint3D> points(session.Points().begin(), session.Points().begin() + N);
    const plot::Viewport &view = session.Draw2D().viewport();
    const plot::OverlaySettings settings{{1, -1}, false, plot::FunctionCurve{"1/(1+x^2)", -5, 5}};
    for (auto _ : state)
        for (const plot::Overlay &row : plot::OverlayTable) {
            plot::OverlayShape shape = row.shape(view, points, settings);
            benchmark::DoNotOptimize(shape);
        }
}
BENCHMARK(BM_OverlayShapes)->Arg(51);

// The Error section's convergence table: natural, not-a-knot and clamped by their exact
// solves and the polynomial, for n = 4 … 51 equally spaced nodes of Runge's function.
void BM_Convergence(benchmark::State &state)
{
    const auto parsed = core::Expression::parse("1/(1+x^2)");
    const core::Expression &f = std::get<core::Expression>(parsed);
    for (auto _ : state) {
        std::vector<model::FunctionError::Row> rows = model::FunctionError::convergenceTable(f, -5, 5);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_Convergence)->Unit(benchmark::kMillisecond);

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

// Undo, as the GUI does on Ctrl+Z: the nearest checkpoint at or before the log's new
// end restored and the commands after it replayed. The log holds lessons of N clicks
// from left to right (the Draw benchmarks' points), a Draw, a colour and a Clear, over
// and over, so that a Clear comes every N + 3 commands. N = 51 is the costliest lesson
// there is (every Draw at the most points a curve takes); N = 10 is closer to a class.
// An Undo's cost depends on how far the new end lies past its checkpoint, so the
// iterations undo one command after another, 2 × CheckpointSpacing of them, and then
// redo them all (untimed): the mean is that of an Undo at any place in the log. The
// counter checkpoint_bytes is what the checkpoints hold, per command of the log;
// startup_bytes is what the start-up surface they are compared with holds, once.
void undoOfLog(benchmark::State &state, std::size_t commands)
{
    const int N = int(state.range(0));
    model::CommandLog log;
    model::Command c;
    for (int i = 0; log.commands().size() < commands; ++i) {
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
    constexpr std::size_t Round = 2 * model::CommandLog::DefaultCheckpointSpacing;
    std::size_t undone = 0;
    for (auto _ : state) {
        if (undone == Round) {
            state.PauseTiming();
            for (; undone > 0; --undone)
                log.redo();
            state.ResumeTiming();
        }
        log.undo();
        ++undone;
    }
    while (log.canRedo())
        log.redo();
    state.counters["checkpoint_bytes"] = double(log.checkpointBytes()) / double(log.commands().size());
    state.counters["startup_bytes"] = double(model::SessionState::startupBytes());
}

// A log of 10,000 commands.
void BM_Undo(benchmark::State &state)
{
    undoOfLog(state, 10'000);
    state.counters["commands"] = 10'000;
}
BENCHMARK(BM_Undo)->Arg(10)->Arg(core::NaturalSpline::MaxNodes)->Unit(benchmark::kMillisecond);

// A log of 100,000 commands: ten times longer, the same cost.
void BM_UndoLongLog(benchmark::State &state)
{
    undoOfLog(state, 100'000);
    state.counters["commands"] = 100'000;
}
BENCHMARK(BM_UndoLongLog)->Arg(10)->Arg(core::NaturalSpline::MaxNodes)->Unit(benchmark::kMillisecond);

} // namespace
