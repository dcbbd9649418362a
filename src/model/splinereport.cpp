#include "splinereport.h"

#include "message.h"
#include "session.h"
#include "splinereportwording.h"
#include "sweeprecorder.h"

#include "core/checked.h"
#include "core/directspline.h"
#include "core/fault.h"
#include "core/splinedraw.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace model {
namespace {

using core::Extended;

// Extended to double where it fits (every Real48 value does, exactly); unset beyond.
std::optional<double> fitted(Extended x)
{
    if (!core::isFinite(x))
        return std::nullopt;
    try {
        return core::toDouble(x);
    } catch (const core::Fault &) {
        return std::nullopt;
    }
}

// The drawn samples against the exact spline (the direct solve's moments on the same
// nodes, in Extended) at the same abscissae, over the samples that fall on the surface,
// where the curve can be seen.
void compareWithExact(SplineReport::Draw &d, const core::TCurve &P, const plot::Viewport &view, int surfaceSize)
{
    if (d.fault || !d.exactMoments)
        return;
    const int n = d.pointCount - 1;
    std::vector<Extended> x, y, h, M;
    for (const core::TPoint3D &node : d.nodes) {
        x.push_back(Extended(node.x));
        y.push_back(Extended(node.y));
    }
    for (double w : d.widths)
        h.push_back(Extended(w));
    for (double m : *d.exactMoments)
        M.push_back(Extended(m));

    int worstRows = 0;
    Extended worstGap = 0;
    bool anyVisible = false;
    for (const core::TPoint3D &sample : d.curve) {
        const int col = view.ToPixelX(sample.x);
        const int row = view.ToPixelY(sample.y);
        if (col < 0 || col >= surfaceSize || row < 0 || row >= surfaceSize)
            continue;
        anyVisible = true;
        int i = 0; // the interval of the abscissa, by the Draw command's own rule
        do
            ++i;
        while (!(sample.x <= P[i].x || i == n));
        const Extended exact = core::powerPiece(x, y, h, M, i).value(Extended(sample.x));
        const Extended gap = core::magnitude((Extended(sample.y) - exact) * Extended(view.KY));
        if (gap > worstGap)
            worstGap = gap;
        int rows = INT_MAX;
        try {
            const std::optional<double> exactY = fitted(exact);
            if (exactY)
                rows = std::abs(view.ToPixelY(*exactY) - row);
        } catch (const core::Fault &) {
        }
        if (rows > worstRows)
            worstRows = rows;
    }
    if (!anyVisible) {
        d.verdict = reportwording::noVisibleSampleVerdict();
        return;
    }
    d.maxRowDifference = worstRows;
    d.maxPixelGap = fitted(worstGap);
    d.verdict = reportwording::comparisonVerdict(worstRows, d.maxPixelGap);
}

// A piece in Extended as the report's doubles, on [from, to] from the value a; nullopt
// when a coefficient exceeds double.
std::optional<SplineReport::Piece> reportPiece(const core::PowerPiece<Extended> &p, double from, double to, double a)
{
    SplineReport::Piece piece;
    piece.from = from;
    piece.to = to;
    piece.a = a;
    const std::optional<double> c = fitted(p.c);
    piece.b = fitted(*p.b);
    piece.d = fitted(*p.d);
    if (!c || !piece.b || !piece.d)
        return std::nullopt;
    piece.c = *c;
    return piece;
}

// The largest |e(t) − s(t)| over the pieces of two splines on the same intervals, and the
// t where it falls. On each interval the difference is a cubic in u = t − from (its
// constant term zero, as both pass through the node), so its extremes lie at the ends or
// where its derivative Δb + 2·Δc·u + 3·Δd·u² vanishes: a quadratic, solved in double.
std::pair<double, double> largestDifference(const std::vector<core::PowerPiece<Extended>> &e,
                                            const std::vector<core::PowerPiece<Extended>> &s)
{
    double worst = 0, at = e.empty() ? 0 : e.front().from.toNearestDouble();
    for (size_t i = 0; i < e.size(); ++i) {
        const double from = fitted(e[i].from).value_or(0);
        const double h = fitted(e[i].to - e[i].from).value_or(0);
        const double db = fitted(*e[i].b - *s[i].b).value_or(INFINITY);
        const double dc = fitted(e[i].c - s[i].c).value_or(INFINITY);
        const double dd = fitted(*e[i].d - *s[i].d).value_or(INFINITY);
        auto consider = [&](double u) {
            if (!(u >= 0 && u <= h))
                return;
            const double v = std::fabs(u * (db + u * (dc + u * dd)));
            if (v > worst || std::isnan(v)) {
                worst = std::isnan(v) ? INFINITY : v;
                at = from + u;
            }
        };
        consider(h);
        const double qa = 3 * dd, qb = 2 * dc, qc = db;
        if (qa == 0) {
            if (qb != 0)
                consider(-qc / qb);
        } else {
            const double disc = qb * qb - 4 * qa * qc;
            if (disc >= 0) {
                const double q = -(qb + std::copysign(std::sqrt(disc), qb)) / 2;
                consider(q / qa);
                if (q != 0)
                    consider(qc / q);
            }
        }
    }
    return {worst, at};
}

// A curve on the stored nodes for the report, set against the exact natural spline
// (exact, empty when there is none).
SplineReport::EndSpline compared(const std::vector<core::PowerPiece<Extended>> &pieces, core::EndFailure failure,
                                 const SplineReport::Draw &d, const std::vector<core::PowerPiece<Extended>> &exact,
                                 double pixelsPerUnit)
{
    SplineReport::EndSpline out;
    out.failure = failure;
    for (size_t i = 0; i < pieces.size() && out.failure == core::EndFailure::None; ++i) {
        if (const std::optional<SplineReport::Piece> piece =
                reportPiece(pieces[i], d.nodes[i].x, d.nodes[i + 1].x, d.nodes[i].y))
            out.pieces.push_back(*piece);
        else
            out.failure = core::EndFailure::OutOfRange;
    }
    if (out.failure != core::EndFailure::None) {
        out.pieces.clear();
        return out;
    }
    if (!exact.empty()) {
        const auto [worst, at] = largestDifference(pieces, exact);
        out.maxPixelDistance = worst * pixelsPerUnit;
        out.distanceAt = at;
    }
    return out;
}

// The other end conditions on the stored nodes.
SplineReport::EndConditions endConditions(const SplineReport::Draw &d, const std::vector<Extended> &x,
                                          const std::vector<Extended> &y,
                                          const std::vector<core::PowerPiece<Extended>> &exact,
                                          const core::EndSlopes &slopes, double pixelsPerUnit)
{
    SplineReport::EndConditions ends;
    ends.slopes = slopes;
    auto one = [&](core::EndCondition condition) {
        const core::EndSpline<Extended> s =
            core::endSpline(condition, x, y, Extended(slopes.left), Extended(slopes.right));
        return compared(s.pieces, s.failure, d, exact, pixelsPerUnit);
    };
    ends.notAKnot = one(core::EndCondition::NotAKnot);
    ends.clamped = one(core::EndCondition::Clamped);
    ends.periodic = one(core::EndCondition::Periodic);
    return ends;
}

// The monotone interpolants on the stored nodes.
SplineReport::Interpolants interpolants(const SplineReport::Draw &d, const std::vector<Extended> &x,
                                        const std::vector<Extended> &y,
                                        const std::vector<core::PowerPiece<Extended>> &exact, double pixelsPerUnit)
{
    auto one = [&](core::Interpolant kind) {
        const core::HermiteSpline<Extended> s = core::hermiteSpline(kind, x, y);
        return compared(s.pieces, s.failure, d, exact, pixelsPerUnit);
    };
    return {one(core::Interpolant::Pchip), one(core::Interpolant::Makima)};
}

// A parametric spline through the stored nodes in their order, each t rounded once to
// double (the nodes' coordinates are doubles exactly).
SplineReport::Parametric parametric(core::Path path, const std::vector<Extended> &x, const std::vector<Extended> &y)
{
    const core::ParametricSpline<Extended> s = core::parametricSpline(path, x, y);
    SplineReport::Parametric out;
    out.failure = s.failure;
    for (std::size_t i = 0; i < s.t.size() && out.failure == core::EndFailure::None; ++i) {
        if (const std::optional<double> t = fitted(s.t[i])) {
            out.t.push_back(*t);
            out.nodes.push_back({s.x[i].toNearestDouble(), s.y[i].toNearestDouble(), 0});
        } else {
            out.failure = core::EndFailure::OutOfRange;
        }
    }
    for (std::size_t i = 0; i < s.xPieces.size() && out.failure == core::EndFailure::None; ++i) {
        const std::optional<SplineReport::Piece> px =
            reportPiece(s.xPieces[i], out.t[i], out.t[i + 1], out.nodes[i].x);
        const std::optional<SplineReport::Piece> py =
            reportPiece(s.yPieces[i], out.t[i], out.t[i + 1], out.nodes[i].y);
        if (px && py) {
            out.x.push_back(*px);
            out.y.push_back(*py);
        } else {
            out.failure = core::EndFailure::OutOfRange;
        }
    }
    if (out.failure == core::EndFailure::None)
        return out;
    SplineReport::Parametric none;
    none.failure = out.failure;
    return none;
}

// The Draw again, up to its pixels: the same routine on a spline of its own, with the
// sweeps replayed as written under a recorder; the fault that stopped it, if one did.
struct Replay
{
    core::NaturalSpline spline;
    core::SplineDraw draw;
    SweepRecorder recorder;
    std::optional<core::FaultKind> fault;
};

void replay(Replay &r, const core::TCurve &P, int n)
{
    try {
        r.draw.run(r.spline, P, n, &r.recorder);
    } catch (const core::Fault &f) {
        if (r.draw.stage == core::SplineDraw::Stage::Nodes)
            throw;
        r.fault = f.kind();
    }
}

bool strictlyIncreasing(const core::TCurve &P, int n)
{
    for (int i = 1; i <= n; ++i)
        if (!(P[i - 1].x < P[i].x))
            return false;
    return true;
}

bool strictlyIncreasing(const std::vector<Extended> &x)
{
    for (std::size_t i = 1; i < x.size(); ++i)
        if (!(x[i - 1] < x[i]))
            return false;
    return true;
}

// The nodes and widths as stored, the sweeps' changes and the moments they left, and
// the fault if the sweeps struck one.
void takeSweeps(SplineReport::Draw &d, const Replay &r, int n)
{
    const core::NaturalSpline &s = r.spline;
    for (int i = 0; i <= n; ++i)
        d.nodes.push_back({s.SplineX[i].toDouble(), s.SplineY[i].toDouble(), 0});
    for (int i = 0; i < n; ++i)
        d.widths.push_back(s.SplineH[i].toDouble());
    if (r.fault && r.draw.stage == core::SplineDraw::Stage::Sweeps) {
        SplineReport::Fault fault;
        fault.message = faultMessage(*r.fault).english();
        fault.kind = *r.fault;
        fault.stage = SplineReport::Fault::Stage::Sweeps;
        fault.sweep = r.recorder.sweep();
        fault.row = r.recorder.row();
        d.fault = fault;
    }
    for (Extended change : r.recorder.largestChanges(d.fault.has_value()))
        d.sweepChanges.push_back(fitted(change).value_or(0));
    for (int i = 0; i <= n; ++i)
        d.moments.push_back(s.SplineM[i].toDouble());
    if (d.fault)
        d.fault->why = reportwording::sweepFaultCause(d, d.fault->sweep, d.fault->row);
}

// The samples the Draw computed, and the fault if computing one, or mapping one to its
// pixel (DrawCurve maps every sample, in order, before it joins them), struck.
void takeSamples(SplineReport::Draw &d, const Replay &r, const plot::Viewport &view)
{
    const core::TCurve &Curve = r.draw.Curve;
    d.samples = r.draw.samplesComputed();
    if (r.fault) {
        SplineReport::Fault fault;
        fault.message = faultMessage(*r.fault).english();
        fault.kind = *r.fault;
        fault.stage = SplineReport::Fault::Stage::Samples;
        fault.sample = r.draw.at.k;
        fault.why = reportwording::sampleFaultCause(d, r.draw.at);
        d.fault = fault;
    }
    d.curve.assign(Curve.begin(), Curve.begin() + d.samples);
    for (int k = 0; k < d.samples && !d.fault; ++k) {
        try {
            view.ToPixelX(Curve[k].x);
            view.ToPixelY(Curve[k].y);
        } catch (const core::Fault &f) {
            SplineReport::Fault fault;
            fault.message = faultMessage(f.kind()).english();
            fault.kind = f.kind();
            fault.stage = SplineReport::Fault::Stage::Samples;
            fault.sample = k;
            fault.why = reportwording::pixelFaultCause(Curve[k], k);
            d.fault = fault;
        }
    }
}

// The stored nodes, widths and moments widened to Extended.
struct Widened
{
    std::vector<Extended> x, y, h, M;
};

Widened widened(const core::NaturalSpline &s, int n)
{
    Widened w;
    for (int i = 0; i <= n; ++i) {
        w.x.push_back(Extended(s.SplineX[i]));
        w.y.push_back(Extended(s.SplineY[i]));
        w.M.push_back(Extended(s.SplineM[i]));
    }
    for (int i = 0; i < n; ++i)
        w.h.push_back(Extended(s.SplineH[i]));
    return w;
}

// The direct solve on the stored values: the exact moments and how far the stored ones
// are from them; the exact natural spline's pieces, empty when the solve fails or a
// moment exceeds double.
std::vector<core::PowerPiece<Extended>> solveExactly(SplineReport::Draw &d, const Widened &w)
{
    const int n = d.pointCount - 1;
    std::vector<core::PowerPiece<Extended>> exactPieces;
    const std::optional<std::vector<Extended>> exact = core::directMoments(w.h, w.y);
    if (!exact)
        return exactPieces;
    std::vector<double> exactMoments;
    Extended worst = 0;
    for (int i = 0; i <= n; ++i) {
        const std::optional<double> e = fitted((*exact)[i]);
        if (!e)
            break;
        exactMoments.push_back(*e);
        const Extended error = core::magnitude(w.M[i] - (*exact)[i]);
        if (error > worst)
            worst = error;
    }
    if (int(exactMoments.size()) != n + 1)
        return exactPieces;
    d.exactMoments = exactMoments;
    d.maxMomentError = fitted(worst);
    for (int i = 1; i <= n; ++i)
        exactPieces.push_back(core::powerPiece(w.x, w.y, w.h, *exact, i));
    return exactPieces;
}

// The pieces of the spline through the stored moments.
std::vector<SplineReport::Piece> storedPieces(const SplineReport::Draw &d, const Widened &w)
{
    std::vector<SplineReport::Piece> pieces;
    for (int i = 1; i < d.pointCount; ++i) {
        const core::PowerPiece<Extended> p = core::powerPiece(w.x, w.y, w.h, w.M, i);
        SplineReport::Piece piece;
        piece.from = d.nodes[i - 1].x;
        piece.to = d.nodes[i].x;
        piece.a = d.nodes[i - 1].y;
        piece.c = fitted(p.c).value_or(0); // half a Real48 value: exact
        if (p.b)
            piece.b = fitted(*p.b);
        if (p.d)
            piece.d = fitted(*p.d);
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace

SplineReport SplineReport::build(const Session &session, const core::EndSlopes &slopes)
{
    SplineReport r;
    const core::TCurve &P = session.Points();
    r.points.assign(P.begin(), P.begin() + session.PointCount());
    if (session.function())
        if (std::optional<FunctionError> error = FunctionError::of(*session.function()))
            r.function = Function{*session.function(), std::move(*error)};
    if (session.lastDrawPointCount() == 0)
        return r;

    Draw d;
    d.pointCount = session.lastDrawPointCount();
    const int n = d.pointCount - 1;
    d.pointsInOrder = strictlyIncreasing(P, n);
    Replay replayed;
    replay(replayed, P, n);
    takeSweeps(d, replayed, n);
    const plot::Viewport &view = session.Draw2D().viewport();
    if (!d.fault)
        takeSamples(d, replayed, view);

    const Widened w = widened(replayed.spline, n);
    const std::vector<core::PowerPiece<Extended>> exactPieces = solveExactly(d, w);
    // The other end conditions and the interpolants need the stored x to increase (which the points' may
    // while two of them round to one Real48).
    if (strictlyIncreasing(w.x)) {
        d.endConditions = endConditions(d, w.x, w.y, exactPieces, slopes, view.KY);
        d.interpolants = interpolants(d, w.x, w.y, exactPieces, view.KY);
    }
    d.parametric = parametric(core::Path::Open, w.x, w.y);
    d.closed = parametric(core::Path::Closed, w.x, w.y);
    d.pieces = storedPieces(d, w);

    if (d.fault)
        d.verdict = reportwording::faultVerdict(d.fault->stage);
    else if (!d.exactMoments)
        d.verdict = reportwording::noExactVerdict();
    else
        compareWithExact(d, P, view, session.Draw2D().width());

    r.draw = std::move(d);
    return r;
}

} // namespace model
