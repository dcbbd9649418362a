#pragma once

// The model's Draw on the MPFR core, for splinepad-bench built on the x87 core: the
// shared module splinepad_bench_mpfr holds its own copies of core, plot and model,
// compiled on MPFR with their symbols hidden (splinepad_mpfr_module), and exports only
// these functions, so that BM_Draw_mpfr and BM_SolveMoments_mpfr run in the same process
// as their x87 twins.
namespace bench::mpfr {

class DrawBench; // a session with N points clicked, as for BM_Draw

#define SPLINEPAD_BENCH_EXPORT __attribute__((visibility("default")))

// The session after N clicks and one Draw; the message's text if that Draw showed one
// (then the session is deleted and nullptr returned).
SPLINEPAD_BENCH_EXPORT DrawBench *makeDrawBench(int N, const char **message);
SPLINEPAD_BENCH_EXPORT void destroy(DrawBench *b);

// One more Draw of the same points; false if it showed a message.
SPLINEPAD_BENCH_EXPORT bool draw(DrawBench *b);
// SolveMoments(N − 1) on a copy of the node arrays of the last Draw.
SPLINEPAD_BENCH_EXPORT void solveMoments(DrawBench *b);
// The first moment that SolveMoments found, so that the work cannot be optimised away.
SPLINEPAD_BENCH_EXPORT double firstMoment(const DrawBench *b);

} // namespace bench::mpfr
