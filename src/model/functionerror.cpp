/*
 * Measures how far the curves through a function's nodes stray from the function. of() parses the
 * expression, sets up the nodes and end slopes, samples the function once, and compares each curve
 * with those same samples; it then builds the convergence table and fits the orders from its rows.
 * Splines travel as lists of power pieces, where an empty list means there is no such spline and
 * ends as an unset result. The arithmetic is in Extended and results are rounded to double when
 * stored, but the polynomial is evaluated in double.
 */
#include "functionerror.h"

#include "session.h"

#include "core/directspline.h"
#include "core/elementary.h"
#include "core/endconditions.h"
#include "core/newtonpolynomial.h"

#include <cmath>
#include <variant>

namespace model {
namespace {

using core::Extended;
using Pieces = std::vector<core::PowerPiece<Extended>>;

// The natural spline through (x, y) by the direct solve; empty where there is none.
Pieces naturalPieces(const std::vector<Extended> &x, const std::vector<Extended> &y)
{
    std::vector<Extended> h;
    for (std::size_t i = 1; i < x.size(); ++i)
        h.push_back(x[i] - x[i - 1]);
    const auto M = core::directMoments(h, y);
    Pieces pieces;
    if (!M)
        return pieces;
    // Piece i spans x[i − 1] to x[i] and is stored at index i − 1, the numbering pieceOf counts
    // on.
    for (int i = 1; i < int(x.size()); ++i)
        pieces.push_back(core::powerPiece(x, y, h, *M, i));
    return pieces;
}

// The callers pass end slopes only for Clamped and leave them at their defaults for the other
// conditions.
Pieces endPieces(core::EndCondition condition, const std::vector<Extended> &x, const std::vector<Extended> &y,
                 Extended left = Extended(), Extended right = Extended())
{
    core::EndSpline<Extended> s = core::endSpline(condition, x, y, left, right);
    return s.exists() ? std::move(s.pieces) : Pieces{};
}

// f′ at x_0 and x_n by the one-sided differences of order 2 (functionerror.h).
std::pair<Extended, Extended> endSlopes(const core::Expression &f, Extended x0, Extended xn)
{
    // The step is a fixed fraction of the interval, so it scales with it: a length of 2^20 gives a
    // step of 1. Only points inside the interval are used, so f need not be defined beyond the
    // ends.
    const Extended eta = (xn - x0) * Extended::fromSignificand(1, -20);
    const Extended twoEta = eta + eta;
    const Extended left = (Extended(-3) * f(x0) + Extended(4) * f(x0 + eta) - f(x0 + twoEta)) / twoEta;
    // For f = x² and x_n = 3 the numerator comes to 12η, and 12η/2η gives the exact slope 6.
    const Extended right = (Extended(3) * f(xn) - Extended(4) * f(xn - eta) + f(xn - twoEta)) / twoEta;
    return {left, right};
}

// The sample abscissae: `steps` equal steps of every width, both nodes included, and f
// at each (NaN where undefined).
struct Samples
{
    std::vector<Extended> t;
    std::vector<Extended> f;
};

Samples samplesOf(const core::Expression &f, const std::vector<Extended> &x, int steps)
{
    Samples s;
    const Extended count(steps);
    for (std::size_t i = 1; i < x.size(); ++i) {
        const Extended h = x[i] - x[i - 1];
        // Only the first width includes its left node, so a shared node is sampled once: 3 nodes
        // at 4 steps give 5 + 4 = 9 samples.
        for (int k = i == 1 ? 0 : 1; k <= steps; ++k) {
            // The last step takes the node itself, since x[i − 1] + h could miss it by a rounding.
            const Extended t = k == steps ? x[i] : x[i - 1] + h * Extended(k) / count;
            s.t.push_back(t);
            s.f.push_back(f(t));
        }
    }
    return s;
}

// The piece holding sample j of samplesOf with `steps` a width.
std::size_t pieceOf(std::size_t j, int steps)
{
    // With 16 steps, samples 0 to 16 belong to piece 0 and 17 to 32 to piece 1; an inner node
    // counts to the piece on its left. Sample 0 is handled apart because j − 1 would wrap round in
    // an unsigned type.
    return j == 0 ? 0 : (j - 1) / std::size_t(steps);
}

// s − f at the samples, and the largest |s − f|; value(j, t) is the curve at sample j.
template<typename Value>
FunctionError::Curve errorCurve(const Samples &s, Value value, bool keepSamples)
{
    FunctionError::Curve c;
    // Starting below zero lets an error of exactly 0 be recorded with its place. If no sample is
    // usable, largest and at keep their initial 0.
    Extended largest(-1);
    for (std::size_t j = 0; j < s.t.size(); ++j) {
        if (!s.f[j].isFinite())
            continue;
        const Extended e = value(j, s.t[j]) - s.f[j];
        // A curve value out of range is skipped like an undefined f, so neither can become the
        // largest error.
        if (!e.isFinite())
            continue;
        if (keepSamples)
            c.samples.push_back({s.t[j].toNearestDouble(), e.toNearestDouble()});
        const Extended m = core::magnitude(e);
        // The strict comparison keeps the first of several equal errors.
        if (m > largest) {
            largest = m;
            c.largest = m.toNearestDouble();
            c.at = s.t[j].toNearestDouble();
        }
    }
    return c;
}

std::optional<FunctionError::Curve> splineError(const Samples &s, const Pieces &pieces, int steps, bool keepSamples)
{
    if (pieces.empty())
        return std::nullopt;
    // The steps must be the ones samplesOf was called with, or pieceOf would pick the wrong piece.
    return errorCurve(s, [&](std::size_t j, Extended t) { return pieces[pieceOf(j, steps)].value(t); }, keepSamples);
}

std::optional<FunctionError::Curve> polynomialError(const Samples &s, const std::vector<Extended> &x,
                                                    const std::vector<Extended> &y, bool keepSamples)
{
    // The polynomial takes doubles. of() has rounded its nodes already, but the table's nodes lose
    // their extra digits here, and each sample's t is rounded for the evaluation too.
    std::vector<double> xd, yd;
    for (std::size_t i = 0; i < x.size(); ++i) {
        xd.push_back(x[i].toNearestDouble());
        yd.push_back(y[i].toNearestDouble());
    }
    const auto p = core::NewtonPolynomial::through(xd, yd);
    if (!p)
        return std::nullopt;
    return errorCurve(s, [&](std::size_t, Extended t) { return Extended((*p)(t.toNearestDouble())); }, keepSamples);
}

std::optional<double> largestOf(const std::optional<FunctionError::Curve> &c)
{
    return c ? std::optional<double>(c->largest) : std::nullopt;
}

} // namespace

std::optional<FunctionError> FunctionError::of(const FunctionSetting &function)
{
    auto parsed = core::Expression::parse(function.expression);
    if (!std::holds_alternative<core::Expression>(parsed))
        return std::nullopt;
    const core::Expression &f = std::get<core::Expression>(parsed);

    FunctionError r;
    std::vector<Extended> x, y;
    for (const Extended &node : core::functionNodes(function.a, function.b, function.n, function.spacing)) {
        // The abscissa is rounded first and f is taken at the rounded value, so the curves pass
        // through exactly the pairs stored in nodes.
        const double xd = node.toNearestDouble();
        const double yd = f(Extended(xd)).toNearestDouble();
        // One unusable node gives up the whole result. Testing after the conversion also catches a
        // value too large for a double.
        if (!std::isfinite(yd))
            return std::nullopt;
        x.push_back(Extended(xd));
        y.push_back(Extended(yd));
        r.nodes.push_back({xd, yd});
    }
    const auto [left, right] = endSlopes(f, x.front(), x.back());
    r.slopeLeft = left.toNearestDouble();
    r.slopeRight = right.toNearestDouble();
    // All the curves below share these samples, so f is not evaluated again for each and their
    // errors are comparable.
    const Samples s = samplesOf(f, x, SamplesPerPiece);
    r.natural = splineError(s, naturalPieces(x, y), SamplesPerPiece, true);
    r.notAKnot = splineError(s, endPieces(core::EndCondition::NotAKnot, x, y), SamplesPerPiece, true);
    // Without two finite end slopes there is no clamped spline to solve for, and the result stays
    // unset.
    if (left.isFinite() && right.isFinite())
        r.clamped = splineError(s, endPieces(core::EndCondition::Clamped, x, y, left, right), SamplesPerPiece, true);
    r.periodic = splineError(s, endPieces(core::EndCondition::Periodic, x, y), SamplesPerPiece, true);
    r.polynomial = polynomialError(s, x, y, true);
    // The table uses only the interval; the setting's own n and spacing play no part in it.
    r.convergence = convergenceTable(f, function.a, function.b);
    r.orders = fitOrders(r.convergence);
    return r;
}

std::vector<FunctionError::Row> FunctionError::convergenceTable(const core::Expression &f, double a, double b)
{
    std::vector<Row> rows;
    // Every row has the same two ends, so the slopes are computed once for all.
    const auto [left, right] = endSlopes(f, Extended(a), Extended(b));
    for (int n = TableFirst; n <= TableLast; ++n) {
        Row row;
        row.n = n;
        const std::vector<Extended> x = core::functionNodes(a, b, n, core::NodeSpacing::Equal);
        std::vector<Extended> y;
        bool defined = true;
        for (const Extended &t : x) {
            // Unlike in of(), the nodes and values stay in Extended here.
            y.push_back(f(t));
            defined = defined && y.back().isFinite();
        }
        // If f is undefined at a node, the row keeps its n and has no errors. It is still added,
        // so the table has 51 − 4 + 1 = 48 rows for any function.
        if (defined) {
            const Samples s = samplesOf(f, x, TableSamplesPerPiece);
            row.natural = largestOf(splineError(s, naturalPieces(x, y), TableSamplesPerPiece, false));
            row.notAKnot = largestOf(
                splineError(s, endPieces(core::EndCondition::NotAKnot, x, y), TableSamplesPerPiece, false));
            if (left.isFinite() && right.isFinite())
                row.clamped = largestOf(splineError(s, endPieces(core::EndCondition::Clamped, x, y, left, right),
                                                    TableSamplesPerPiece, false));
            row.polynomial = largestOf(polynomialError(s, x, y, false));
        }
        rows.push_back(row);
    }
    return rows;
}

// Least squares of log(error) on log(n − 1), in Extended with core::elementary's log (a
// library's log of a double may differ in its last bit from one system to another).
FunctionError::Orders FunctionError::fitOrders(const std::vector<Row> &rows)
{
    // The member pointer selects the column, so one routine fits all four curves.
    const auto fit = [&](std::optional<double> Row::*member) -> std::optional<double> {
        Extended su, sv, suu, suv;
        int count = 0;
        for (const Row &row : rows) {
            const std::optional<double> &e = row.*member;
            // A zero error has no logarithm, so such a row is left out of the fit; the negated
            // comparison drops a NaN as well.
            if (row.n < OrderFrom || !e || !(*e > 0))
                continue;
            // n − 1 is the number of widths, which is inversely proportional to h on equally
            // spaced nodes.
            const Extended u = core::elementary::log(Extended(row.n - 1));
            const Extended v = core::elementary::log(Extended(*e));
            su = su + u;
            sv = sv + v;
            suu = suu + u * u;
            suv = suv + u * v;
            ++count;
        }
        const Extended c(count);
        const Extended d = c * suu - su * su;
        // A slope needs two different abscissae; d is the denominator of the least squares formula
        // and would be 0 without them.
        if (count < 2 || !(d > 0))
            return std::nullopt;
        // Errors shrink as the widths grow in number, so the slope is negated to give a positive
        // order: an error falling to 1/16 when the widths double has slope −4 and order 4.
        return (-(c * suv - su * sv) / d).toNearestDouble();
    };
    return {fit(&Row::natural), fit(&Row::notAKnot), fit(&Row::clamped), fit(&Row::polynomial)};
}

} // namespace model
