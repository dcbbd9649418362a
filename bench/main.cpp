// splinepad-bench: Google Benchmark's main. Nothing here needs a Qt application: a
// Session draws its labels from the plot layer's baked glyphs.
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
