#include "splinereport.h"

#include "message.h"
#include "numbertext.h"
#include "session.h"
#include "sweeprecorder.h"

#include "core/checked.h"
#include "core/directspline.h"
#include "core/fault.h"
#include "core/splinedraw.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

// A stored (Real48) value for the user: 13 significant digits, enough to tell apart the
// 40-bit significands of values that differ, few enough not to show their binary tail.
std::string number(double x)
{
    return fmt::format("{:.13g}", x);
}

// Why a sweep faulted, from the widths its row divides by: 6/h_(j−1), 6/h_j, then the sum
// h_(j−1) + h_j, in that order; otherwise a moment outgrew the Real48 range.
std::string sweepFaultCause(const SplineReport::Draw &d, int sweep, int row)
{
    const int j = row;
    const double h0 = d.widths[j - 1];
    const double h1 = d.widths[j];
    if (h0 == 0)
        return fmt::format("Points {0} and {1} share x = {2}, so the width h_{0} is zero, and row {1} of the "
                           "system divides by it.",
                           j - 1, j, number(d.nodes[j].x));
    if (h1 == 0)
        return fmt::format("Points {0} and {1} share x = {2}, so the width h_{0} is zero, and row {0} of the "
                           "system divides by it.",
                           j, j + 1, number(d.nodes[j].x));
    if (h0 + h1 == 0)
        return fmt::format("Points {0} and {1} share x = {2}, with point {3} off to one side of both, so the "
                           "widths h_{0} and h_{3} cancel: row {3} of the system divides by their sum, zero.",
                           j - 1, j + 1, number(d.nodes[j - 1].x), j);
    for (size_t k = 0; k < d.widths.size(); ++k)
        if (d.widths[k] < 0)
            return fmt::format("The points do not run from left to right (point {0} lies left of point {1}, "
                               "so h_{1} = {2} is negative), and the sweeps grow instead of settling: in "
                               "sweep {3} the moment M_{4} passed the largest value the Real48 format "
                               "holds, about 1.7·10^38.",
                               k + 1, k, number(d.widths[k]), sweep, j);
    return fmt::format("In sweep {} the update of M_{} went out of range.", sweep, j);
}

std::string sampleFaultCause(const SplineReport::Draw &d, const core::SampleSite &at)
{
    const int i = at.i;
    if (d.widths[i - 1] == 0)
        return fmt::format("Points {0} and {1} share x = {2}, so the width h_{0} is zero, and sample {3} on "
                           "the interval between them divides by it.",
                           i - 1, i, number(d.nodes[i].x), at.k);
    return fmt::format("Sample {}, at x = {}, came out beyond the range of the Real48 format: the "
                       "moments are too large for the spline's value to be stored.",
                       at.k, number(at.T.toDouble()));
}

std::string pixelFaultCause(const core::TPoint3D &sample, int k)
{
    return fmt::format("Sample {} has the value y = {}, too far off the surface for a pixel row (beyond "
                       "the 32-bit range); the curve stops there, and the segments before it are drawn "
                       "but not yet shown.",
                       k, number(sample.y));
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
        d.verdict = "No sample of the curve falls on the surface, so there is no drawn curve "
                    "to compare with the exact natural spline.";
        return;
    }
    d.maxRowDifference = worstRows;
    d.maxPixelGap = fitted(worstGap);
    const std::string gap = d.maxPixelGap ? fmt::format("{:.2g}", *d.maxPixelGap) : std::string("∞");
    if (worstRows == 0)
        d.verdict = fmt::format("Yes: after {} sweeps every drawn sample lies on the same pixel row as the "
                                "exact natural spline (the largest gap is {} pixels).",
                                core::NaturalSpline::Sweeps, gap);
    else if (worstRows == 1)
        d.verdict = fmt::format("Yes: after {} sweeps every drawn sample lies within one pixel row of the "
                                "exact natural spline (the largest gap is {} pixels).",
                                core::NaturalSpline::Sweeps, gap);
    else
        d.verdict = fmt::format("No: after {} sweeps the drawn curve is up to {} pixel rows away from the "
                                "exact natural spline.",
                                core::NaturalSpline::Sweeps, worstRows == INT_MAX ? std::string("billions of") : std::to_string(worstRows));
}

// A piece in Extended as the report's doubles; nullopt when a coefficient exceeds double.
std::optional<SplineReport::Piece> reportPiece(const core::PowerPiece<Extended> &p, const core::TPoint3D &left,
                                               const core::TPoint3D &right)
{
    SplineReport::Piece piece;
    piece.from = left.x;
    piece.to = right.x;
    piece.a = left.y;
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

// The other end conditions on the stored nodes, each against the exact natural spline
// (exact, empty when there is none).
SplineReport::EndConditions endConditions(const SplineReport::Draw &d, const std::vector<Extended> &x,
                                          const std::vector<Extended> &y,
                                          const std::vector<core::PowerPiece<Extended>> &exact,
                                          const core::EndSlopes &slopes, double pixelsPerUnit)
{
    SplineReport::EndConditions ends;
    ends.slopes = slopes;
    auto one = [&](core::EndCondition condition, SplineReport::EndSpline &out) {
        const core::EndSpline<Extended> s =
            core::endSpline(condition, x, y, Extended(slopes.left), Extended(slopes.right));
        out.failure = s.failure;
        for (size_t i = 0; i < s.pieces.size() && out.failure == core::EndFailure::None; ++i) {
            if (const std::optional<SplineReport::Piece> piece = reportPiece(s.pieces[i], d.nodes[i], d.nodes[i + 1]))
                out.pieces.push_back(*piece);
            else
                out.failure = core::EndFailure::OutOfRange;
        }
        if (out.failure != core::EndFailure::None) {
            out.pieces.clear();
            return;
        }
        if (!exact.empty()) {
            const auto [worst, at] = largestDifference(s.pieces, exact);
            out.maxPixelDistance = worst * pixelsPerUnit;
            out.distanceAt = at;
        }
    };
    one(core::EndCondition::NotAKnot, ends.notAKnot);
    one(core::EndCondition::Clamped, ends.clamped);
    one(core::EndCondition::Periodic, ends.periodic);
    return ends;
}

} // namespace

SplineReport SplineReport::build(const Session &session, const core::EndSlopes &slopes)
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

    // The Draw again, up to its pixels: the same routine on a spline of its own, with the
    // sweeps replayed as written under a recorder.
    core::NaturalSpline s;
    core::SplineDraw draw;
    SweepRecorder recorder;
    std::optional<std::string> faultText;
    try {
        draw.run(s, P, n, &recorder);
    } catch (const core::Fault &f) {
        if (draw.stage == core::SplineDraw::Stage::Nodes)
            throw;
        faultText = faultMessageText(f.what());
    }
    const core::TCurve &Curve = draw.Curve;
    for (int i = 0; i <= n; ++i)
        d.nodes.push_back({s.SplineX[i].toDouble(), s.SplineY[i].toDouble(), 0});
    for (int i = 0; i < n; ++i)
        d.widths.push_back(s.SplineH[i].toDouble());

    if (faultText && draw.stage == core::SplineDraw::Stage::Sweeps) {
        Fault fault;
        fault.message = *faultText;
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
        d.samples = draw.samplesComputed();
        if (faultText) {
            Fault fault;
            fault.message = *faultText;
            fault.stage = Fault::Stage::Samples;
            fault.sample = draw.at.k;
            fault.why = sampleFaultCause(d, draw.at);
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
    std::vector<core::PowerPiece<Extended>> exactPieces;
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
            for (int i = 1; i <= n; ++i)
                exactPieces.push_back(core::powerPiece(x, y, h, *exact, i));
        }
    }
    bool increasing = true;
    for (int i = 0; i < n; ++i)
        increasing = increasing && x[i] < x[i + 1];
    if (increasing)
        d.endConditions = endConditions(d, x, y, exactPieces, slopes, session.Draw2D().viewport().KY);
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
            ? "The sweeps stopped at a fault, so no curve was drawn to compare with the exact "
              "natural spline."
            : "The Draw stopped at a fault while sampling, so its curve cannot be compared with "
              "the exact natural spline.";
    else if (!d.exactMoments)
        d.verdict = "There is no exact natural spline to compare with: the direct solve of the "
                    "system fails (it is singular, or not solvable without pivoting).";
    else
        compareWithExact(d, P, session.Draw2D().viewport(), session.Draw2D().width());

    r.draw = std::move(d);
    return r;
}

namespace {

using Json = nlohmann::json;

// A double as a JSON number. −0 would read back as the integer 0, so it is written as 0
// (none of the report's values is signed zero in meaning).
Json json(double x)
{
    return x == 0 ? 0.0 : x;
}

Json json(const std::optional<double> &x)
{
    return x ? json(*x) : Json();
}

Json json(const std::vector<double> &values)
{
    Json a = Json::array();
    for (double v : values)
        a.push_back(json(v));
    return a;
}

Json jsonPairs(const std::vector<core::TPoint3D> &points)
{
    Json a = Json::array();
    for (const core::TPoint3D &p : points)
        a.push_back(Json::array({json(p.x), json(p.y)}));
    return a;
}

Json json(const SplineReport::Piece &p)
{
    return Json{{"from", json(p.from)}, {"to", json(p.to)}, {"a", json(p.a)},
                {"b", json(p.b)},       {"c", json(p.c)},   {"d", json(p.d)}};
}

Json json(const std::vector<SplineReport::Piece> &pieces)
{
    Json a = Json::array();
    for (const SplineReport::Piece &p : pieces)
        a.push_back(json(p));
    return a;
}

// An end condition's member: null when it gives no spline.
Json json(const SplineReport::EndSpline &s, Json members = Json::object())
{
    if (s.failure != core::EndFailure::None)
        return nullptr;
    members["pieces"] = json(s.pieces);
    return members;
}

Json orNull(int value, bool set)
{
    return set ? Json(value) : Json();
}

void writeString(std::string &out, const std::string &s)
{
    out += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20)
                out += fmt::format("\\u{:04x}", c);
            else
                out += ch;
        }
    }
    out += '"';
}

// The report's one JSON writer: nlohmann's values (objects keep their keys sorted) in
// the layout the report has always had, one value a line, four spaces an indent, and
// the numbers from numberText so that every build writes the same bytes.
void write(std::string &out, const Json &v, int indent)
{
    const std::string inner(4 * (indent + 1), ' ');
    switch (v.type()) {
    case Json::value_t::null:
        out += "null";
        break;
    case Json::value_t::boolean:
        out += v.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_integer:
        out += std::to_string(v.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        out += std::to_string(v.get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        out += numberText(v.get<double>());
        break;
    case Json::value_t::string:
        writeString(out, v.get_ref<const std::string &>());
        break;
    case Json::value_t::array: {
        out += "[\n";
        std::size_t left = v.size();
        for (const Json &element : v) {
            out += inner;
            write(out, element, indent + 1);
            out += --left ? ",\n" : "\n";
        }
        out += std::string(4 * indent, ' ') + ']';
        break;
    }
    case Json::value_t::object: {
        out += "{\n";
        std::size_t left = v.size();
        for (const auto &[key, element] : v.items()) {
            out += inner;
            writeString(out, key);
            out += ": ";
            write(out, element, indent + 1);
            out += --left ? ",\n" : "\n";
        }
        out += std::string(4 * indent, ' ') + '}';
        break;
    }
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
}

std::string text(const Json &root)
{
    std::string out;
    write(out, root, 0);
    return out + '\n';
}

} // namespace

std::string SplineReport::toJson() const
{
    Json root = Json::object();
    root["points"] = jsonPairs(points);
    if (!draw) {
        root["draw"] = nullptr;
        return text(root);
    }
    const Draw &d = *draw;
    Json o = Json::object();
    o["point_count"] = d.pointCount;
    o["nodes"] = jsonPairs(d.nodes);
    o["widths"] = json(d.widths);
    o["moments"] = json(d.moments);
    o["sweep_changes"] = json(d.sweepChanges);
    o["exact_moments"] = d.exactMoments ? json(*d.exactMoments) : Json();
    o["max_moment_error"] = json(d.maxMomentError);
    o["pieces"] = json(d.pieces);
    if (d.endConditions) {
        const EndConditions &e = *d.endConditions;
        o["end_conditions"] =
            Json{{"not_a_knot", json(e.notAKnot)},
                 {"clamped", json(e.clamped, Json{{"slopes", Json::array({json(e.slopes.left), json(e.slopes.right)})}})},
                 {"periodic", json(e.periodic)}};
    } else {
        o["end_conditions"] = nullptr;
    }
    o["samples"] = d.samples;
    if (d.fault) {
        const Fault &f = *d.fault;
        const bool sweeps = f.stage == Fault::Stage::Sweeps;
        o["fault"] = Json{{"message", f.message},
                          {"stage", sweeps ? "sweeps" : "samples"},
                          {"sweep", orNull(f.sweep, sweeps)},
                          {"row", orNull(f.row, sweeps)},
                          {"sample", orNull(f.sample, !sweeps)}};
    } else {
        o["fault"] = nullptr;
    }
    root["draw"] = o;
    return text(root);
}

} // namespace model
