// Built only into splinepad_bench_mpfr, on the MPFR core (see mpfrvariant.h).
#include "mpfrvariant.h"

#include "benchpoints.h"

#include "model/session.h"

#include <string>

namespace bench::mpfr {

// Draws a clicked point set on the MPFR core and solves its moments again on request.
// makeDrawBench builds the object the other functions take; draw works on its session,
// solveMoments on its separate spline.
class DrawBench
{
public:
    model::Session session;
    core::NaturalSpline spline;
    int N = 0;
};

DrawBench *makeDrawBench(int N, const char **message)
{
    auto *b = new DrawBench;
    b->N = N;
    bench::clickPoints(b->session, N);
    if (const model::Outcome o = b->session.Cubic_Spline()) {
        // Outlives o and the deleted session, since the caller reads the message after the return.
        static std::string text;
        text = o->text;
        *message = text.c_str();
        delete b;
        return nullptr;
    }
    b->spline = b->session.spline();
    return b;
}

void destroy(DrawBench *b)
{
    delete b;
}

bool draw(DrawBench *b)
{
    return !b->session.Cubic_Spline();
}

void solveMoments(DrawBench *b)
{
    // The argument is the last node's index: 50 for 51 points.
    b->spline.SolveMoments(b->N - 1);
}

double firstMoment(const DrawBench *b)
{
    return b->spline.SplineM[1].toDouble();
}

} // namespace bench::mpfr
