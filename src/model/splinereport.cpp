#include "splinereport.h"

#include "message.h"
#include "sampling.h"
#include "session.h"
#include "sweeprecorder.h"

#include "core/checked.h"
#include "core/directspline.h"
#include "core/fault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cstdlib>
#include <span>

namespace model {
namespace {

using core::Extended;
using core::Real48;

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

// A stored (Real48) value for the user: 13 significant digits, enough to tell apart the
// 40-bit significands of values that differ, few enough not to show their binary tail.
QString number(double x)
{
    return QString::number(x, 'g', 13);
}

// Why a sweep faulted, from the widths its row divides by: 6/h_(j−1), 6/h_j, then the sum
// h_(j−1) + h_j, in that order; otherwise a moment outgrew the Real48 range.
QString sweepFaultCause(const SplineReport::Draw &d, int sweep, int row)
{
    const int j = row;
    const double h0 = d.widths[j - 1];
    const double h1 = d.widths[j];
    if (h0 == 0)
        return QStringLiteral("Points %1 and %2 share x = %3, so the width h_%1 is zero, and row %2 of the "
                              "system divides by it.")
            .arg(j - 1)
            .arg(j)
            .arg(number(d.nodes[j].x));
    if (h1 == 0)
        return QStringLiteral("Points %1 and %2 share x = %3, so the width h_%1 is zero, and row %1 of the "
                              "system divides by it.")
            .arg(j)
            .arg(j + 1)
            .arg(number(d.nodes[j].x));
    if (h0 + h1 == 0)
        return QStringLiteral("Points %1 and %2 share x = %3, with point %4 off to one side of both, so the "
                              "widths h_%1 and h_%4 cancel: row %4 of the system divides by their sum, zero.")
            .arg(j - 1)
            .arg(j + 1)
            .arg(number(d.nodes[j - 1].x))
            .arg(j);
    for (size_t k = 0; k < d.widths.size(); ++k)
        if (d.widths[k] < 0)
            return QStringLiteral("The points do not run from left to right (point %1 lies left of point %2, "
                                  "so h_%2 = %3 is negative), and the sweeps grow instead of settling: in "
                                  "sweep %4 the moment M_%5 passed the largest value the Real48 format "
                                  "holds, about 1.7·10^38.")
                .arg(k + 1)
                .arg(k)
                .arg(number(d.widths[k]))
                .arg(sweep)
                .arg(j);
    return QStringLiteral("In sweep %1 the update of M_%2 went out of range.").arg(sweep).arg(j);
}

QString sampleFaultCause(const SplineReport::Draw &d, const SampleSite &at)
{
    const int i = at.i;
    if (d.widths[i - 1] == 0)
        return QStringLiteral("Points %1 and %2 share x = %3, so the width h_%1 is zero, and sample %4 on "
                              "the interval between them divides by it.")
            .arg(i - 1)
            .arg(i)
            .arg(number(d.nodes[i].x))
            .arg(at.k);
    return QStringLiteral("Sample %1, at x = %2, came out beyond the range of the Real48 format: the "
                          "moments are too large for the spline's value to be stored.")
        .arg(at.k)
        .arg(number(at.T.toDouble()));
}

QString pixelFaultCause(const core::TPoint3D &sample, int k)
{
    return QStringLiteral("Sample %1 has the value y = %2, too far off the surface for a pixel row (beyond "
                          "the 32-bit range); the curve stops there, and the segments before it are drawn "
                          "but not yet shown.")
        .arg(k)
        .arg(number(sample.y));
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
        d.verdict = QStringLiteral("No sample of the curve falls on the surface, so there is no drawn curve "
                                   "to compare with the exact natural spline.");
        return;
    }
    d.maxRowDifference = worstRows;
    d.maxPixelGap = fitted(worstGap);
    const QString gap = d.maxPixelGap ? QString::number(*d.maxPixelGap, 'g', 2) : QStringLiteral("∞");
    if (worstRows == 0)
        d.verdict = QStringLiteral("Yes: after 100 sweeps every drawn sample lies on the same pixel row as the "
                                   "exact natural spline (the largest gap is %1 pixels).")
                        .arg(gap);
    else if (worstRows == 1)
        d.verdict = QStringLiteral("Yes: after 100 sweeps every drawn sample lies within one pixel row of the "
                                   "exact natural spline (the largest gap is %1 pixels).")
                        .arg(gap);
    else
        d.verdict = QStringLiteral("No: after 100 sweeps the drawn curve is up to %1 pixel rows away from the "
                                   "exact natural spline.")
                        .arg(worstRows == INT_MAX ? QStringLiteral("billions of") : QString::number(worstRows));
}

} // namespace

SplineReport SplineReport::build(const Session &session)
{
    SplineReport r;
    const core::TCurve &P = session.Points();
    r.points.assign(P.begin(), P.begin() + session.PointCount());
    if (session.lastDrawPointCount() == 0)
        return r;

    Draw d;
    d.pointCount = session.lastDrawPointCount();
    const int n = d.pointCount - 1;
    for (int i = 1; i <= n; ++i)
        if (!(P[i - 1].x < P[i].x))
            d.pointsInOrder = false;

    // The Draw again, up to its pixels: the same steps on a spline of its own, with the
    // sweeps replayed as written under a recorder.
    core::NaturalSpline s;
    core::TCurve Curve{};
    const Real48 Step = sampleAbscissae(P, n, Curve);
    s.SetNodes(std::span(P).first(n + 1));
    for (int i = 0; i <= n; ++i)
        d.nodes.push_back({s.SplineX[i].toDouble(), s.SplineY[i].toDouble(), 0});
    for (int i = 0; i < n; ++i)
        d.widths.push_back(s.SplineH[i].toDouble());

    SweepRecorder recorder;
    try {
        s.SolveMoments(n, recorder);
    } catch (const core::Fault &f) {
        Fault fault;
        fault.message = faultMessageText(f.what());
        fault.stage = Fault::Stage::Sweeps;
        fault.sweep = recorder.sweep();
        fault.row = recorder.row();
        d.fault = fault;
    }
    for (Extended change : recorder.largestChanges(d.fault.has_value()))
        d.sweepChanges.push_back(fitted(change).value_or(0));
    for (int i = 0; i <= n; ++i)
        d.moments.push_back(s.SplineM[i].toDouble());
    if (d.fault)
        d.fault->why = sweepFaultCause(d, d.fault->sweep, d.fault->row);

    if (!d.fault) {
        SampleSite at;
        try {
            sampleCurve(s, P, n, Step, Curve, at);
            d.samples = at.k + 1;
        } catch (const core::Fault &f) {
            d.samples = at.k;
            Fault fault;
            fault.message = faultMessageText(f.what());
            fault.stage = Fault::Stage::Samples;
            fault.sample = at.k;
            fault.why = sampleFaultCause(d, at);
            d.fault = fault;
        }
        d.curve.assign(Curve.begin(), Curve.begin() + d.samples);
        // DrawCurve maps every sample to its pixel, in order, before it joins them.
        if (!d.fault) {
            const plot::Viewport &view = session.Draw2D().viewport();
            for (int k = 0; k < d.samples && !d.fault; ++k) {
                try {
                    view.ToPixelX(Curve[k].x);
                    view.ToPixelY(Curve[k].y);
                } catch (const core::Fault &f) {
                    Fault fault;
                    fault.message = faultMessageText(f.what());
                    fault.stage = Fault::Stage::Samples;
                    fault.sample = k;
                    fault.why = pixelFaultCause(Curve[k], k);
                    d.fault = fault;
                }
            }
        }
    }

    // The direct solve and the pieces, on the stored values widened to Extended.
    std::vector<Extended> x, y, h, M;
    for (int i = 0; i <= n; ++i) {
        x.push_back(Extended(s.SplineX[i]));
        y.push_back(Extended(s.SplineY[i]));
        M.push_back(Extended(s.SplineM[i]));
    }
    for (int i = 0; i < n; ++i)
        h.push_back(Extended(s.SplineH[i]));
    if (const std::optional<std::vector<Extended>> exact = core::directMoments(h, y)) {
        std::vector<double> exactMoments;
        Extended worst = 0;
        for (int i = 0; i <= n; ++i) {
            const std::optional<double> e = fitted((*exact)[i]);
            if (!e)
                break;
            exactMoments.push_back(*e);
            const Extended error = core::magnitude(M[i] - (*exact)[i]);
            if (error > worst)
                worst = error;
        }
        if (int(exactMoments.size()) == n + 1) {
            d.exactMoments = exactMoments;
            d.maxMomentError = fitted(worst);
        }
    }
    for (int i = 1; i <= n; ++i) {
        const core::PowerPiece<Extended> p = core::powerPiece(x, y, h, M, i);
        Piece piece;
        piece.from = d.nodes[i - 1].x;
        piece.to = d.nodes[i].x;
        piece.a = d.nodes[i - 1].y;
        piece.c = fitted(p.c).value_or(0); // half a Real48 value: exact
        if (p.b)
            piece.b = fitted(*p.b);
        if (p.d)
            piece.d = fitted(*p.d);
        d.pieces.push_back(piece);
    }

    if (d.fault)
        d.verdict = d.fault->stage == Fault::Stage::Sweeps
            ? QStringLiteral("The sweeps stopped at a fault, so no curve was drawn to compare with the exact "
                             "natural spline.")
            : QStringLiteral("The Draw stopped at a fault while sampling, so its curve cannot be compared with "
                             "the exact natural spline.");
    else if (!d.exactMoments)
        d.verdict = QStringLiteral("There is no exact natural spline to compare with: the direct solve of the "
                                   "system fails (it is singular, or not solvable without pivoting).");
    else
        compareWithExact(d, P, session.Draw2D().viewport(), session.Draw2D().width());

    r.draw = std::move(d);
    return r;
}

namespace {

// A double as a JSON number. Qt writes the shortest digits that read back as the same
// double; −0 would come back as the integer 0, so it is written as 0 (none of the
// report's values is signed zero in meaning).
QJsonValue json(double x)
{
    return x == 0 ? QJsonValue(0.0) : QJsonValue(x);
}

QJsonValue json(const std::optional<double> &x)
{
    return x ? json(*x) : QJsonValue(QJsonValue::Null);
}

QJsonArray json(const std::vector<double> &values)
{
    QJsonArray a;
    for (double v : values)
        a.append(json(v));
    return a;
}

QJsonArray jsonPairs(const std::vector<core::TPoint3D> &points)
{
    QJsonArray a;
    for (const core::TPoint3D &p : points)
        a.append(QJsonArray{json(p.x), json(p.y)});
    return a;
}

QJsonValue orNull(int value, bool set)
{
    return set ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

} // namespace

QByteArray SplineReport::toJson() const
{
    QJsonObject root;
    root.insert(QStringLiteral("points"), jsonPairs(points));
    if (!draw) {
        root.insert(QStringLiteral("draw"), QJsonValue::Null);
        return QJsonDocument(root).toJson(QJsonDocument::Indented);
    }
    const Draw &d = *draw;
    QJsonObject o;
    o.insert(QStringLiteral("point_count"), d.pointCount);
    o.insert(QStringLiteral("nodes"), jsonPairs(d.nodes));
    o.insert(QStringLiteral("widths"), json(d.widths));
    o.insert(QStringLiteral("moments"), json(d.moments));
    o.insert(QStringLiteral("sweep_changes"), json(d.sweepChanges));
    o.insert(QStringLiteral("exact_moments"), d.exactMoments ? QJsonValue(json(*d.exactMoments)) : QJsonValue());
    o.insert(QStringLiteral("max_moment_error"), json(d.maxMomentError));
    QJsonArray pieces;
    for (const Piece &p : d.pieces)
        pieces.append(QJsonObject{{QStringLiteral("from"), json(p.from)},
                                  {QStringLiteral("to"), json(p.to)},
                                  {QStringLiteral("a"), json(p.a)},
                                  {QStringLiteral("b"), json(p.b)},
                                  {QStringLiteral("c"), json(p.c)},
                                  {QStringLiteral("d"), json(p.d)}});
    o.insert(QStringLiteral("pieces"), pieces);
    o.insert(QStringLiteral("samples"), d.samples);
    if (d.fault) {
        const Fault &f = *d.fault;
        const bool sweeps = f.stage == Fault::Stage::Sweeps;
        o.insert(QStringLiteral("fault"),
                 QJsonObject{{QStringLiteral("message"), f.message},
                             {QStringLiteral("stage"), sweeps ? QStringLiteral("sweeps") : QStringLiteral("samples")},
                             {QStringLiteral("sweep"), orNull(f.sweep, sweeps)},
                             {QStringLiteral("row"), orNull(f.row, sweeps)},
                             {QStringLiteral("sample"), orNull(f.sample, !sweeps)}});
    } else {
        o.insert(QStringLiteral("fault"), QJsonValue::Null);
    }
    root.insert(QStringLiteral("draw"), o);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace model
