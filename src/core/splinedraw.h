#pragma once

#include "curve.h"
#include "sampling.h"
#include "spline.h"

namespace core {

// The Draw command up to its pixels, written once: the sampling abscissae, the nodes
// (SetNodes), the 100 sweeps (SolveMoments), the samples (sampleCurve), in that order.
// Session runs it for the Draw itself, on the fast sweeps; SplineReport replays it with a
// SweepObserver to explain that Draw; the arithmetic tests run it on each backend. What
// the Draw keeps is in the spline's arrays and in Curve; a fault passes on, and stage and
// at say where it struck, with everything before it stored.
struct SplineDraw
{
    enum class Stage {
        Nodes, // the step and the nodes: only a value beyond the Real48 range faults here
        Sweeps,
        Samples,
        Done,
    };

    Stage stage = Stage::Nodes; // the step under way, or Done
    TCurve Curve{}; // samples 0 … at.k: (abscissa, value)
    SampleSite at; // the last sample, or the one that faulted

    // Draws the spline through P[0 … n] into s and Curve; observer (when given) watches
    // the sweeps, which then run as written (see NaturalSpline::SolveMoments).
    void run(NaturalSpline &s, const TCurve &P, int n, SweepObserver *observer = nullptr);

    // The samples with a value: all up to at.k once Done, those before the faulted one
    // after a fault while sampling, none after an earlier fault.
    int samplesComputed() const;
};

} // namespace core
