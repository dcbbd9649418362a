// The two plain references of the Draw command, on the same clicks as BM_Draw, so that
// BM_Draw/N ÷ BM_DrawReference80/N is the price of Real48 storage and fault checks.
#include "benchpoints.h"
#include "plaindraw.h"

#include "core/spline.h"
#include "model/session.h"

#include <benchmark/benchmark.h>

namespace {

template<typename Float>
void drawReference(benchmark::State &state)
{
    const int N = int(state.range(0));
    model::Session session; // only for the clicked points and a surface to copy
    bench::clickPoints(session, N);
    const core::TCurve points = session.Points();
    const plot::Viewport viewport = session.Draw2D().viewport();
    plot::Raster surface = session.Draw2D().surface();

    bench::PlainDraw<Float> draw;
    for (auto _ : state) {
        draw.Cubic_Spline(points, N, viewport, surface, plot::colors::DefaultCurve);
        benchmark::DoNotOptimize(surface.bits());
        benchmark::ClobberMemory();
    }
}

void BM_DrawReferenceDouble(benchmark::State &state)
{
    drawReference<double>(state);
}
BENCHMARK(BM_DrawReferenceDouble)->Arg(3)->Arg(10)->Arg(core::NaturalSpline::MaxNodes);

void BM_DrawReference80(benchmark::State &state)
{
    drawReference<long double>(state);
}
BENCHMARK(BM_DrawReference80)->Arg(3)->Arg(10)->Arg(core::NaturalSpline::MaxNodes);

} // namespace
