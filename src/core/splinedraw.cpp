/*
 * Names each step in stage before starting it, so a fault that leaves run() early still tells
 * samplesComputed() how far the Draw came.
 */
#include "splinedraw.h"

namespace core {

void SplineDraw::run(NaturalSpline &s, const TCurve &P, int n, SweepObserver *observer)
{
    stage = Stage::Nodes;
    const Real48 Step = sampleAbscissae(P, n, Curve);
    s.SetNodes(std::span(P).first(n + 1));
    stage = Stage::Sweeps;
    if (observer)
        s.SolveMoments(n, *observer);
    else
        s.SolveMoments(n);
    stage = Stage::Samples;
    sampleCurve(s, P, n, Step, Curve, at);
    stage = Stage::Done;
}

int SplineDraw::samplesComputed() const
{
    switch (stage) {
    case Stage::Done:
        return at.k + 1;
    case Stage::Samples:
        // Sample at.k itself faulted: at.k = 3 means samples 0 … 2 have values.
        return at.k;
    case Stage::Nodes:
    case Stage::Sweeps:
        break;
    }
    return 0;
}

} // namespace core
