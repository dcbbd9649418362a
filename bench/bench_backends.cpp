// The arithmetic backends in one run: BM_Draw and BM_SolveMoments once more on each core
// other than the configured one (BM_Draw_soft, BM_Draw_mpfr …, on the same clicks as
// bench_model.cpp's), and the cost of each operation on every core (BM_Add_x87,
// BM_Multiply_soft …, per operation). See backendvariant.h.
#include "backendvariant.h"

#include "core/spline.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using bench::Variant;

#if defined(SPLINEPAD_ARITHMETIC_MPFR)
constexpr const char *ConfiguredBackend = "mpfr";
#elif defined(SPLINEPAD_ARITHMETIC_SOFT)
constexpr const char *ConfiguredBackend = "soft";
#else
constexpr const char *ConfiguredBackend = "x87";
#endif

std::vector<const Variant *> variants()
{
    std::vector<const Variant *> all;
#if defined(SPLINEPAD_BENCH_X87)
    all.push_back(&bench::x87Variant());
#endif
    all.push_back(&bench::softVariant());
    all.push_back(&bench::mpfrVariant());
    return all;
}

// Times body(b) on a Draw set up for state.range(0) points, or skips with why it cannot.
template<typename Body>
void withDrawBench(benchmark::State &state, const Variant *v, Body body)
{
    const char *message = nullptr;
    bench::DrawBench *b = v->makeDrawBench(int(state.range(0)), &message);
    if (!b) {
        state.SkipWithError(message);
        return;
    }
    for (auto _ : state)
        body(b);
    v->destroy(b);
}

void drawBench(benchmark::State &state, const Variant *v)
{
    withDrawBench(state, v, [v](bench::DrawBench *b) {
        bool drawn = v->draw(b);
        benchmark::DoNotOptimize(drawn);
    });
}

void solveMomentsBench(benchmark::State &state, const Variant *v)
{
    withDrawBench(state, v, [v](bench::DrawBench *b) {
        v->solveMoments(b);
        benchmark::DoNotOptimize(v->firstMoment(b));
    });
}

// The time shown is per operation.
void operationBench(benchmark::State &state, const Variant *v, bench::Operation op)
{
    for (auto _ : state) {
        double sum = v->operations(op);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["op"] = benchmark::Counter(double(state.iterations() * bench::OperationsPerCall),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const bool registered = [] {
    const std::vector<const Variant *> all = variants();
    for (const Variant *v : all) {
        const std::string name = v->name;
        if (name != ConfiguredBackend) { // that core's Draw is bench_model.cpp's BM_Draw
            benchmark::RegisterBenchmark(("BM_Draw_" + name).c_str(), drawBench, v)->Arg(3)->Arg(10)->Arg(core::NaturalSpline::MaxNodes);
            benchmark::RegisterBenchmark(("BM_SolveMoments_" + name).c_str(), solveMomentsBench, v)->Arg(core::NaturalSpline::MaxNodes);
        }
    }
    const std::pair<const char *, bench::Operation> operations[] = {
        {"Add", bench::Operation::Add},
        {"Subtract", bench::Operation::Subtract},
        {"Multiply", bench::Operation::Multiply},
        {"Divide", bench::Operation::Divide},
    };
    for (const auto &[opName, op] : operations)
        for (const Variant *v : all)
            benchmark::RegisterBenchmark(("BM_" + std::string(opName) + "_" + v->name).c_str(), operationBench, v, op);
    return true;
}();

} // namespace
