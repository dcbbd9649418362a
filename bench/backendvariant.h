#pragma once

// The model's Draw and the arithmetic's four operations on one core, behind one table of
// entry points, for splinepad-bench: the configured core's table is built into the
// program, and each other core's comes from a shared module (splinepad_bench_soft,
// splinepad_bench_mpfr) holding its own copies of core, plot and model compiled on that
// backend with their symbols hidden (splinepad_backend_module). So BM_Draw_soft and
// BM_Draw_mpfr run in the same process as their twins on the configured core.
namespace bench {

class DrawBench; // a session with N points clicked, as for BM_Draw

enum class Operation { Add, Subtract, Multiply, Divide };

struct Variant
{
    const char *name;
    // The session after N clicks and one Draw; the message's text if that Draw showed one
    // (then the session is deleted and nullptr returned).
    DrawBench *(*makeDrawBench)(int N, const char **message);
    void (*destroy)(DrawBench *b);
    // One more Draw of the same points; false if it showed a message.
    bool (*draw)(DrawBench *b);
    // SolveMoments(N − 1) on a copy of the node arrays of the last Draw.
    void (*solveMoments)(DrawBench *b);
    // The first moment that SolveMoments found, so that the work cannot be optimised away.
    double (*firstMoment)(const DrawBench *b);
    // OperationsPerCall operations of one kind on 64 independent running values (a
    // throughput, as the sweeps' independent updates are); a sum of the results.
    double (*operations)(Operation op);
};

constexpr int OperationsPerCall = 4096;

#define SPLINEPAD_BENCH_EXPORT __attribute__((visibility("default")))
SPLINEPAD_BENCH_EXPORT const Variant &x87Variant();
SPLINEPAD_BENCH_EXPORT const Variant &softVariant();
SPLINEPAD_BENCH_EXPORT const Variant &mpfrVariant();

} // namespace bench
