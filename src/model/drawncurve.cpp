/*
 * Repeats the session's last Draw on local objects and returns its samples only if every one of
 * them maps to a pixel.
 */
#include "drawncurve.h"

#include "session.h"

#include "core/fault.h"
#include "core/splinedraw.h"

namespace model {

std::optional<std::vector<core::TPoint3D>> drawnSamples(const Session &session)
{
    if (session.lastDrawPointCount() == 0)
        return std::nullopt;
    core::NaturalSpline spline;
    core::SplineDraw draw;
    try {
        // Takes the count less one, 4 for 5 points; a zero count has to return earlier.
        draw.run(spline, session.Points(), session.lastDrawPointCount() - 1);
    } catch (const core::Fault &) {
        return std::nullopt;
    }
    std::vector<core::TPoint3D> samples(draw.Curve.begin(), draw.Curve.begin() + draw.samplesComputed());
    const plot::Viewport &view = session.Draw2D().viewport();
    // The conversions run only for the fault they may raise.
    for (const core::TPoint3D &s : samples) {
        try {
            view.ToPixelX(s.x);
            view.ToPixelY(s.y);
        } catch (const core::Fault &) {
            return std::nullopt;
        }
    }
    return samples;
}

} // namespace model
