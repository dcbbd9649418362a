// BM_Draw and BM_SolveMoments once more on the MPFR core, beside the x87 ones of
// bench_model.cpp, on the same clicks (see mpfrvariant.h).
#include "mpfrvariant.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Draw_mpfr(benchmark::State &state)
{
    const char *message = nullptr;
    bench::mpfr::DrawBench *b = bench::mpfr::makeDrawBench(int(state.range(0)), &message);
    if (!b) {
        state.SkipWithError(message);
        return;
    }
    for (auto _ : state) {
        bool drawn = bench::mpfr::draw(b);
        benchmark::DoNotOptimize(drawn);
    }
    bench::mpfr::destroy(b);
}
BENCHMARK(BM_Draw_mpfr)->Arg(3)->Arg(10)->Arg(51);

void BM_SolveMoments_mpfr(benchmark::State &state)
{
    const char *message = nullptr;
    bench::mpfr::DrawBench *b = bench::mpfr::makeDrawBench(int(state.range(0)), &message);
    if (!b) {
        state.SkipWithError(message);
        return;
    }
    for (auto _ : state) {
        bench::mpfr::solveMoments(b);
        benchmark::DoNotOptimize(bench::mpfr::firstMoment(b));
    }
    bench::mpfr::destroy(b);
}
BENCHMARK(BM_SolveMoments_mpfr)->Arg(51);

} // namespace
