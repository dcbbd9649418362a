#include "model/session.h"
#include "model/splinereport.h"

#include "core/extended.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using model::Session;
using model::SplineReport;
using Json = nlohmann::json;

namespace {

using Points = std::vector<plot::Point>;

const Points Arch{{50, 250}, {250, 125}, {450, 250}};

Session &clicked(Session &s, const Points &points)
{
    for (const plot::Point &p : points)
        s.SetPoint(p.x, p.y);
    return s;
}

// 51 points from left to right, a wave over the whole width.
Points fiftyOne()
{
    Points points;
    for (int i = 0; i < 51; ++i)
        points.push_back({20 + 9 * i, 250 + int(std::lround(150 * std::sin(i * 0.37)))});
    return points;
}

std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// The sets of the Draw command's faults, one for each place a fault can strike.
struct FaultSet
{
    const char *name;
    Points clicks;
};
const FaultSet Faults[] = {
    {"equalNeighbouringX", {{100, 200}, {100, 300}, {300, 250}}},
    {"widthsThatCancel", {{100, 200}, {300, 300}, {100, 250}}},
    {"momentsBeyondReal48", {{316, 350}, {150, 147}, {275, 463}, {155, 165}, {199, 419}}},
    {"pixelBeyondInt32", {{151, 409}, {333, 126}, {272, 354}, {328, 306}}},
    {"twoPointsAtOneX", {{100, 200}, {100, 300}}},
};

struct ClickSet
{
    std::string name;
    Points clicks;
};

std::string caseName(const testing::TestParamInfo<ClickSet> &info)
{
    return info.param.name;
}

// The arch by hand: h = 4, 4 and one free moment, 2·8·M_1 = 6·((0 − y_1)/4 − y_1/4), so
// M_1 = −3·y_1/16, reached in the first sweep; the later sweeps change nothing.
TEST(SplineReport, Arch)
{
    Session s;
    clicked(s, Arch).Cubic_Spline();
    const SplineReport r = SplineReport::build(s);
    ASSERT_TRUE(r.draw);
    const SplineReport::Draw &d = *r.draw;
    EXPECT_EQ(d.pointCount, 3);
    ASSERT_EQ(d.nodes.size(), size_t(3));
    EXPECT_EQ(d.nodes[0].x, -4.0);
    EXPECT_EQ(d.nodes[2].x, 4.0);
    const double y1 = d.nodes[1].y;
    EXPECT_LT(std::abs(y1 - 3), 1e-11);
    EXPECT_EQ(d.widths, (std::vector<double>{4, 4}));
    ASSERT_EQ(d.moments.size(), size_t(3));
    EXPECT_EQ(d.moments[0], 0.0);
    EXPECT_EQ(d.moments[2], 0.0);
    EXPECT_LT(std::abs(d.moments[1] - (-3 * y1 / 16)), 1e-12);
    ASSERT_EQ(d.sweepChanges.size(), size_t(core::NaturalSpline::Sweeps));
    EXPECT_EQ(d.sweepChanges[0], -d.moments[1]);
    for (size_t i = 1; i < d.sweepChanges.size(); ++i)
        EXPECT_EQ(d.sweepChanges[i], 0.0) << "sweep " << i + 1;
    ASSERT_TRUE(d.exactMoments);
    EXPECT_LT(*d.maxMomentError, 1e-12);

    // The pieces meet at the nodes, with the moments as their curvature there.
    ASSERT_EQ(d.pieces.size(), size_t(2));
    for (int i = 0; i < 2; ++i) {
        const SplineReport::Piece &p = d.pieces[i];
        const double h = p.to - p.from;
        EXPECT_EQ(p.a, d.nodes[i].y);
        EXPECT_LT(std::abs(p.a + *p.b * h + p.c * h * h + *p.d * h * h * h - d.nodes[i + 1].y), 1e-12);
        EXPECT_EQ(2 * p.c, d.moments[i]);
        EXPECT_LT(std::abs(2 * p.c + 6 * *p.d * h - d.moments[i + 1]), 1e-12);
    }
    // T passes x_2 = 4 at the 200th step, so 200 samples are joined.
    EXPECT_EQ(d.samples, 200);
    EXPECT_FALSE(d.fault);
    EXPECT_EQ(d.maxRowDifference, std::optional<int>(0));
    EXPECT_TRUE(d.verdict.starts_with("Yes: after 100 sweeps every drawn sample lies on the same pixel row"))
        << d.verdict;
}

// The replay reproduces what the Draw stored, to the bit, whether the Draw ran to its end
// or faulted (and then with the moments stored before the fault).
class ReplayReproducesTheStoredArrays : public testing::TestWithParam<ClickSet>
{
};

TEST_P(ReplayReproducesTheStoredArrays, ToTheBit)
{
    const Points &clicks = GetParam().clicks;
    Session s;
    clicked(s, clicks).Cubic_Spline();
    const SplineReport r = SplineReport::build(s);
    ASSERT_TRUE(r.draw);
    const core::NaturalSpline &stored = s.spline();
    const int n = int(clicks.size()) - 1;
    ASSERT_EQ(int(r.draw->moments.size()), n + 1);
    for (int i = 0; i <= n; ++i) {
        EXPECT_EQ(bits(r.draw->nodes[i].x), bits(stored.SplineX[i].toDouble())) << "node " << i;
        EXPECT_EQ(bits(r.draw->nodes[i].y), bits(stored.SplineY[i].toDouble())) << "node " << i;
        EXPECT_EQ(bits(r.draw->moments[i]), bits(stored.SplineM[i].toDouble())) << "node " << i;
        if (i < n) {
            EXPECT_EQ(bits(r.draw->widths[i]), bits(stored.SplineH[i].toDouble())) << "width " << i;
        }
    }
}

std::vector<ClickSet> replayCases()
{
    std::vector<ClickSet> cases{{"arch", Arch}, {"fiftyOnePoints", fiftyOne()}};
    for (const FaultSet &f : Faults)
        cases.push_back({f.name, f.clicks});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SplineReport, ReplayReproducesTheStoredArrays, testing::ValuesIn(replayCases()), caseName);

// 51 nodes: the direct solve satisfies every equation of the system (checked here in long
// double, apart from the code), and 100 sweeps reach it up to the Real48 rounding.
TEST(SplineReport, FiftyPointsAgainstTheDirectSolve)
{
    Session s;
    clicked(s, fiftyOne()).Cubic_Spline();
    const SplineReport r = SplineReport::build(s);
    ASSERT_TRUE(r.draw);
    const SplineReport::Draw &d = *r.draw;
    ASSERT_TRUE(d.exactMoments);
    const std::vector<double> &M = *d.exactMoments;
    ASSERT_EQ(M.size(), size_t(51));
    EXPECT_EQ(M.front(), 0.0);
    EXPECT_EQ(M.back(), 0.0);
    long double largest = 0;
    for (int j = 1; j < 50; ++j) {
        const long double h0 = d.widths[j - 1], h1 = d.widths[j];
        const long double y0 = d.nodes[j - 1].y, y1 = d.nodes[j].y, y2 = d.nodes[j + 1].y;
        const long double lhs = h0 * M[j - 1] + 2 * (h0 + h1) * M[j] + h1 * M[j + 1];
        const long double rhs = 6 * ((y2 - y1) / h1 - (y1 - y0) / h0);
        EXPECT_LE(std::fabs(lhs - rhs), 1e-12L * (1 + std::fabs(rhs))) << "row " << j;
        largest = std::max(largest, std::fabs(static_cast<long double>(M[j])));
    }
    EXPECT_GT(largest, 1);
    // Gauss–Seidel contracts by about 1/4 a sweep here: long converged, the moments
    // differ from the exact ones by their own 40-bit rounding.
    EXPECT_LE(*d.maxMomentError, largest * 0x1p-38);
    EXPECT_LE(d.sweepChanges.back(), largest * 0x1p-38);
    EXPECT_GT(d.sweepChanges.front(), 1);
    EXPECT_EQ(d.maxRowDifference, std::optional<int>(0));
}

// why with its "%1" (if any) replaced by n.
std::string withNumber(std::string why, int n)
{
    if (const std::size_t at = why.find("%1"); at != std::string::npos)
        why.replace(at, 2, std::to_string(n));
    return why;
}

struct FaultedCase
{
    const char *name;
    Points clicks;
    std::string message;
    SplineReport::Fault::Stage stage;
    int sweep; // −1: any sweep after the first
    int row;
    int sample; // −1: any sample after the first
    std::string why; // the whole text in the sweeps, its start in the samples
};

class FaultedDraw : public testing::TestWithParam<FaultedCase>
{
};

TEST_P(FaultedDraw, SaysWhereAndWhy)
{
    const FaultedCase &c = GetParam();
    Session s;
    clicked(s, c.clicks);
    const model::Outcome outcome = s.Cubic_Spline();
    ASSERT_TRUE(outcome);
    const SplineReport r = SplineReport::build(s);
    ASSERT_TRUE(r.draw && r.draw->fault);
    const SplineReport::Draw &d = *r.draw;
    const SplineReport::Fault &f = *d.fault;
    EXPECT_EQ(f.message, outcome->english());
    EXPECT_EQ(f.message, c.message);
    ASSERT_EQ(f.stage, c.stage);
    if (c.stage == SplineReport::Fault::Stage::Sweeps) {
        EXPECT_TRUE(c.sweep == -1 ? f.sweep > 1 : f.sweep == c.sweep) << "sweep " << f.sweep;
        EXPECT_EQ(f.row, c.row);
        // Only the sweeps before the faulted one are complete; nothing is sampled.
        EXPECT_EQ(int(d.sweepChanges.size()), f.sweep - 1);
        EXPECT_EQ(d.samples, 0);
        EXPECT_EQ(f.why, withNumber(c.why, f.sweep));
    } else {
        EXPECT_TRUE(c.sample == -1 ? f.sample > 0 : f.sample == c.sample) << "sample " << f.sample;
        EXPECT_EQ(d.sweepChanges.size(), size_t(core::NaturalSpline::Sweeps));
        EXPECT_TRUE(f.why.starts_with(withNumber(c.why, f.sample))) << f.why;
    }
    EXPECT_FALSE(d.maxRowDifference);
    EXPECT_FALSE(d.endConditions); // none of these runs from left to right

    // The parametric curves need no order: through the stored nodes as set, t the
    // distance along them; closed needs a third point.
    EXPECT_EQ(d.parametric.failure, core::EndFailure::None);
    EXPECT_EQ(d.closed.failure, d.nodes.size() > 2 ? core::EndFailure::None : core::EndFailure::TooFewDistinctClosed);
    ASSERT_EQ(d.parametric.t.size(), d.nodes.size());
    ASSERT_EQ(d.parametric.x.size(), d.nodes.size() - 1);
    for (std::size_t i = 0; i + 1 < d.nodes.size(); ++i) {
        const core::TPoint3D &p = d.nodes[i], &q = d.nodes[i + 1];
        EXPECT_EQ(d.parametric.x[i].a, p.x);
        EXPECT_EQ(d.parametric.y[i].a, p.y);
        EXPECT_NEAR(d.parametric.t[i + 1] - d.parametric.t[i], std::hypot(q.x - p.x, q.y - p.y), 1e-14);
    }
}

constexpr auto Sweeps = SplineReport::Fault::Stage::Sweeps;
constexpr auto Samples = SplineReport::Fault::Stage::Samples;
const char DivisionByZero[] = "Floating point division by zero.";

INSTANTIATE_TEST_SUITE_P(
    SplineReport, FaultedDraw,
    testing::Values(
        FaultedCase{"equalNeighbouringX", Faults[0].clicks, DivisionByZero, Sweeps, 1, 1, 0,
                    "Points 0 and 1 share x = -3, so the width h_0 is zero, and row 1 of the system divides by it."},
        FaultedCase{"widthsThatCancel", Faults[1].clicks, DivisionByZero, Sweeps, 1, 1, 0,
                    "Points 0 and 2 share x = -3, with point 1 off to one side of both, so the widths h_0 and h_1 "
                    "cancel: row 1 of the system divides by their sum, zero."},
        FaultedCase{"momentsBeyondReal48", Faults[2].clicks, "Floating point overflow.", Sweeps, -1, 2, 0,
                    "The points do not run from left to right (point 1 lies left of point 0, so h_0 = -3.32 is "
                    "negative), and the sweeps grow instead of settling: in sweep %1 the moment M_2 passed the "
                    "largest value the Real48 format holds, about 1.7·10^38."},
        FaultedCase{"pixelBeyondInt32", Faults[3].clicks, "Invalid floating point operation.", Samples, 0, 0, -1,
                    "Sample %1 has the value y = "},
        FaultedCase{"twoPointsAtOneX", Faults[4].clicks, "Invalid floating point operation.", Samples, 0, 0, 0,
                    "Points 0 and 1 share x = -3, so the width h_0 is zero, and sample 0 on the interval between "
                    "them divides by it."}),
    [](const testing::TestParamInfo<FaultedCase> &info) { return std::string(info.param.name); });

// The object's keys, in the sorted order the JSON library keeps them.
std::vector<std::string> keys(const Json &object)
{
    std::vector<std::string> out;
    for (const auto &[key, value] : object.items())
        out.push_back(key);
    return out;
}

bool same(const Json &v, double x)
{
    return v.is_number() && bits(v.get<double>()) == bits(x);
}

bool samePairs(const Json &v, const std::vector<core::TPoint3D> &points)
{
    if (!v.is_array() || v.size() != points.size())
        return false;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!v[i].is_array() || v[i].size() < 2 || !same(v[i][0], points[i].x) || !same(v[i][1], points[i].y))
            return false;
    return true;
}

bool sameList(const Json &v, const std::vector<double> &values)
{
    if (!v.is_array() || v.size() != values.size())
        return false;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!same(v[i], values[i]))
            return false;
    return true;
}

// An integer member, or fallback where it is null or not an integer.
int intOr(const Json &object, const char *key, int fallback)
{
    const Json &v = object.at(key);
    return v.is_number_integer() ? v.get<int>() : fallback;
}

// Every number reads back as the same double; the keys are those docs/reference.md lists.
class JsonReadsBack : public testing::TestWithParam<ClickSet>
{
};

TEST_P(JsonReadsBack, ToTheBit)
{
    const Points &clicks = GetParam().clicks;
    Session s;
    clicked(s, clicks).Cubic_Spline();
    s.SetPoint(480, 20); // after the Draw: in the point list, not in the Draw
    const SplineReport r = SplineReport::build(s, {-0.1, 1e-7});
    const Json root = Json::parse(r.toJson(), nullptr, false);
    ASSERT_FALSE(root.is_discarded());
    ASSERT_TRUE(root.is_object());
    ASSERT_EQ(keys(root), (std::vector<std::string>{"draw", "function", "points"}));
    EXPECT_TRUE(root["function"].is_null());

    EXPECT_TRUE(samePairs(root["points"], r.points));
    EXPECT_EQ(r.points.size(), clicks.size() + 1);

    ASSERT_TRUE(r.draw);
    const SplineReport::Draw &d = *r.draw;
    const Json &o = root["draw"];
    ASSERT_EQ(keys(o), (std::vector<std::string>{"closed", "end_conditions", "exact_moments", "fault", "interpolants",
                                                 "max_moment_error", "moments", "nodes", "parametric", "pieces",
                                                 "point_count", "samples", "sweep_changes", "widths"}));
    EXPECT_EQ(intOr(o, "point_count", -1), d.pointCount);
    EXPECT_EQ(intOr(o, "samples", -1), d.samples);
    EXPECT_TRUE(samePairs(o["nodes"], d.nodes));
    EXPECT_TRUE(sameList(o["widths"], d.widths));
    EXPECT_TRUE(sameList(o["moments"], d.moments));
    EXPECT_TRUE(sameList(o["sweep_changes"], d.sweepChanges));
    EXPECT_EQ(o["exact_moments"].is_null(), !d.exactMoments);
    if (d.exactMoments) {
        EXPECT_TRUE(sameList(o["exact_moments"], *d.exactMoments));
        EXPECT_TRUE(same(o["max_moment_error"], *d.maxMomentError));
    }
    auto samePieces = [](const Json &pieces, const std::vector<SplineReport::Piece> &expected) {
        ASSERT_TRUE(pieces.is_array());
        ASSERT_EQ(pieces.size(), expected.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Json &p = pieces[i];
            const SplineReport::Piece &q = expected[i];
            ASSERT_EQ(keys(p), (std::vector<std::string>{"a", "b", "c", "d", "from", "to"}));
            EXPECT_TRUE(same(p["from"], q.from) && same(p["to"], q.to) && same(p["a"], q.a) && same(p["c"], q.c))
                << "piece " << i;
            EXPECT_TRUE(q.b ? same(p["b"], *q.b) : p["b"].is_null()) << "piece " << i;
            EXPECT_TRUE(q.d ? same(p["d"], *q.d) : p["d"].is_null()) << "piece " << i;
        }
    };
    samePieces(o["pieces"], d.pieces);
    EXPECT_EQ(o["end_conditions"].is_null(), !d.endConditions);
    if (d.endConditions) {
        const Json &ends = o["end_conditions"];
        ASSERT_EQ(keys(ends), (std::vector<std::string>{"clamped", "not_a_knot", "periodic"}));
        const SplineReport::EndConditions &e = *d.endConditions;
        const std::pair<const char *, const SplineReport::EndSpline *> members[] = {
            {"not_a_knot", &e.notAKnot}, {"clamped", &e.clamped}, {"periodic", &e.periodic}};
        for (const auto &[key, spline] : members) {
            SCOPED_TRACE(key);
            const Json &member = ends[key];
            ASSERT_EQ(member.is_null(), spline->pieces.empty());
            if (!member.is_null())
                samePieces(member["pieces"], spline->pieces);
        }
        EXPECT_TRUE(sameList(ends["clamped"]["slopes"], {e.slopes.left, e.slopes.right}));
    }
    EXPECT_EQ(o["interpolants"].is_null(), !d.interpolants);
    if (d.interpolants) {
        const Json &curves = o["interpolants"];
        ASSERT_EQ(keys(curves), (std::vector<std::string>{"makima", "pchip"}));
        const std::pair<const char *, const SplineReport::EndSpline *> members[] = {
            {"pchip", &d.interpolants->pchip}, {"makima", &d.interpolants->makima}};
        for (const auto &[key, curve] : members) {
            SCOPED_TRACE(key);
            ASSERT_EQ(curves[key].is_null(), curve->pieces.empty());
            if (!curves[key].is_null())
                samePieces(curves[key]["pieces"], curve->pieces);
        }
    }
    const std::pair<const char *, const SplineReport::Parametric *> paths[] = {{"parametric", &d.parametric},
                                                                                {"closed", &d.closed}};
    for (const auto &[key, curve] : paths) {
        SCOPED_TRACE(key);
        const Json &member = o[key];
        ASSERT_EQ(member.is_null(), curve->t.empty());
        if (member.is_null())
            continue;
        ASSERT_EQ(keys(member), (std::vector<std::string>{"t", "x", "y"}));
        EXPECT_TRUE(sameList(member["t"], curve->t));
        samePieces(member["x"]["pieces"], curve->x);
        samePieces(member["y"]["pieces"], curve->y);
    }
    EXPECT_EQ(o["fault"].is_null(), !d.fault);
    if (d.fault) {
        const Json &f = o["fault"];
        ASSERT_EQ(keys(f), (std::vector<std::string>{"message", "row", "sample", "stage", "sweep"}));
        EXPECT_EQ(f["message"], d.fault->message);
        const bool sweeps = d.fault->stage == SplineReport::Fault::Stage::Sweeps;
        EXPECT_EQ(f["stage"], sweeps ? "sweeps" : "samples");
        EXPECT_EQ(intOr(f, "sweep", -1), sweeps ? d.fault->sweep : -1);
        EXPECT_EQ(intOr(f, "row", -1), sweeps ? d.fault->row : -1);
        EXPECT_EQ(intOr(f, "sample", -1), sweeps ? -1 : d.fault->sample);
    }
}

INSTANTIATE_TEST_SUITE_P(SplineReport, JsonReadsBack,
                         testing::Values(ClickSet{"arch", Arch}, ClickSet{"fiftyOnePoints", fiftyOne()},
                                         ClickSet{"faultInTheSweeps", Faults[2].clicks},
                                         ClickSet{"faultInASample", Faults[3].clicks}),
                         caseName);

// The other end conditions and the monotone cubics on the stored nodes, each with its
// largest distance from the exact natural spline: checked against the difference sampled densely, apart from the
// extremum the report solves for. Clamped with the natural spline's own end slopes is the
// natural spline.
struct EndConditionsCase
{
    std::string name;
    Points clicks;
    bool periodic; // the ends level
};

class EndConditions : public testing::TestWithParam<EndConditionsCase>
{
};

TEST_P(EndConditions, AgainstTheExactNaturalSpline)
{
    const EndConditionsCase &c = GetParam();
    Session s;
    clicked(s, c.clicks).Cubic_Spline();
    const SplineReport::Draw d = *SplineReport::build(s, {0.5, -2}).draw;
    ASSERT_TRUE(d.endConditions);
    const SplineReport::EndConditions &e = *d.endConditions;
    EXPECT_EQ(e.slopes, (core::EndSlopes{0.5, -2}));
    EXPECT_EQ(e.notAKnot.failure, core::EndFailure::None);
    EXPECT_EQ(e.clamped.failure, core::EndFailure::None);
    EXPECT_EQ(e.periodic.failure, c.periodic ? core::EndFailure::None : core::EndFailure::EndsDiffer);
    EXPECT_EQ(*e.clamped.pieces.front().b, 0.5);

    auto value = [](const std::vector<SplineReport::Piece> &pieces, size_t i, double t) {
        const SplineReport::Piece &p = pieces[i];
        const double u = t - p.from;
        return p.a + u * (*p.b + u * (p.c + u * *p.d));
    };
    // The exact natural spline's pieces, from its moments.
    std::vector<SplineReport::Piece> natural;
    for (size_t i = 0; i + 1 < d.nodes.size(); ++i) {
        const double h = d.widths[i], m0 = (*d.exactMoments)[i], m1 = (*d.exactMoments)[i + 1];
        natural.push_back({d.nodes[i].x, d.nodes[i + 1].x, d.nodes[i].y,
                           (d.nodes[i + 1].y - d.nodes[i].y) / h - h * (2 * m0 + m1) / 6, m0 / 2, (m1 - m0) / (6 * h)});
    }
    const double ky = s.Draw2D().viewport().KY;
    ASSERT_TRUE(d.interpolants);
    EXPECT_EQ(d.interpolants->pchip.failure, core::EndFailure::None);
    EXPECT_EQ(d.interpolants->makima.failure, core::EndFailure::None);
    for (const SplineReport::EndSpline *end :
         {&e.notAKnot, &e.clamped, &e.periodic, &d.interpolants->pchip, &d.interpolants->makima}) {
        if (end->pieces.empty())
            continue;
        double worst = 0;
        for (size_t i = 0; i < natural.size(); ++i)
            for (int k = 0; k <= 1000; ++k) {
                const double t = natural[i].from + (natural[i].to - natural[i].from) * k / 1000;
                worst = std::max(worst, std::fabs(value(end->pieces, i, t) - value(natural, i, t)) * ky);
            }
        // On the level arch makima's slopes are the natural spline's own, 1.5·δ_0, 0 and
        // 1.5·δ_1: the same curve.
        if (end != &d.interpolants->makima || c.name != "archEndsLevel") {
            EXPECT_GT(worst, 0.01);
        }
        // The sampled maximum falls short of the true one by at most the slope of the
        // difference times half a step, far less than a thousandth of it here.
        EXPECT_GE(*end->maxPixelDistance, worst - 1e-9);
        EXPECT_LE(*end->maxPixelDistance, worst * 1.001 + 1e-9);
        EXPECT_TRUE(end->distanceAt >= d.nodes.front().x && end->distanceAt <= d.nodes.back().x) << end->distanceAt;
    }

    const double h = d.widths.back();
    const core::EndSlopes own{*natural.front().b, *natural.back().b + h * (2 * natural.back().c + 3 * h * *natural.back().d)};
    EXPECT_LT(*SplineReport::build(s, own).draw->endConditions->clamped.maxPixelDistance, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    SplineReport, EndConditions,
    testing::Values(EndConditionsCase{"archEndsLevel", Arch, true},
                    EndConditionsCase{"fourPoints", {{50, 250}, {200, 100}, {300, 400}, {450, 200}}, false},
                    EndConditionsCase{"fiftyOnePoints", fiftyOne(), false}),
    [](const testing::TestParamInfo<EndConditionsCase> &info) { return info.param.name; });

// Only a Draw that computed counts: one refused with a hint leaves the last one in place,
// and Clear forgets it.
TEST(SplineReport, WhichDrawIsTheLast)
{
    Session s;
    EXPECT_FALSE(SplineReport::build(s).draw);
    clicked(s, Arch).Cubic_Spline();
    ASSERT_TRUE(SplineReport::build(s).draw);
    EXPECT_EQ(SplineReport::build(s).draw->pointCount, 3);
    s.ClearImage();
    EXPECT_FALSE(SplineReport::build(s).draw);
    const Json cleared = Json::parse(SplineReport::build(s).toJson(), nullptr, false);
    ASSERT_TRUE(cleared.is_object() && cleared.contains("draw"));
    EXPECT_TRUE(cleared["draw"].is_null());
    clicked(s, Arch).Cubic_Spline();
    for (int i = 0; i < 49; ++i)
        s.SetPoint(20 + 9 * i, 300);
    EXPECT_TRUE(s.Cubic_Spline()); // 52 points: refused
    ASSERT_TRUE(SplineReport::build(s).draw);
    EXPECT_EQ(SplineReport::build(s).draw->pointCount, 3);
    EXPECT_EQ(SplineReport::build(s).points.size(), size_t(52));
}

} // namespace
