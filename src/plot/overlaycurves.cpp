/*
 * Computes the comparison curves as polylines in continuous pixel coordinates. A builder that fits
 * a curve splits the points into x and y, has core solve for it, then samples the result in equal
 * steps and maps each sample with toPixelF. The typed function is sampled the same way, and the
 * broken line maps its points directly. Absence comes back as nullopt, as a failure value beside
 * the lines or as an empty list, so a caller has to look before stroking.
 */
#include "overlaycurves.h"

#include "core/directspline.h"
#include "core/endconditions.h"
#include "core/monotone.h"
#include "core/expression.h"
#include "core/newtonpolynomial.h"
#include "core/parametric.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace plot {
namespace {

constexpr double SamplesPerPixel = 4; // along x

template<typename F>
Polyline sampled(const Viewport &view, double from, double to, F &&f)
{
    // fabs lets the range run backwards, as it does where x falls along the points. A range 2.5
    // wide at KX = 10 gives 2.5 · 10 · 4 = 100 steps, so 101 samples; the minimum of one step
    // gives a zero-width range two samples.
    const int steps = std::max(1, int(std::ceil(std::fabs(to - from) * view.KX * SamplesPerPixel)));
    Polyline line;
    line.reserve(steps + 1);
    for (int k = 0; k <= steps; ++k) {
        const double x = k == steps ? to : from + (to - from) * k / steps;
        line.push_back(toPixelF(view, x, f(x)));
    }
    return line;
}

struct Coordinates
{
    std::vector<double> x, y;
};

Coordinates coordinates(const std::vector<core::TPoint3D> &points)
{
    Coordinates c;
    for (const core::TPoint3D &p : points) {
        c.x.push_back(p.x);
        c.y.push_back(p.y);
    }
    return c;
}

Polyline sampledPiece(const Viewport &view, const core::PowerPiece<double> &piece)
{
    return sampled(view, piece.from, piece.to, [&](double t) { return piece.value(t); });
}

std::vector<Polyline> sampledPieces(const Viewport &view, const std::vector<core::PowerPiece<double>> &pieces)
{
    std::vector<Polyline> lines;
    for (const core::PowerPiece<double> &piece : pieces)
        lines.push_back(sampledPiece(view, piece));
    return lines;
}

// A parametric piece's steps: about a pixel along the curve each, its length measured on
// a coarse polyline of CoarseSteps chords (at least that many steps, so that a turn the
// coarse one cuts short is still followed). A chord of s pixels strays from an arc of
// radius r by about s²/(8·r): an eighth of a pixel where the curve turns within a pixel,
// far less elsewhere. At most MaxSteps: a piece that long runs far off the surface.
int parametricSteps(const Viewport &view, const core::PowerPiece<double> &x, const core::PowerPiece<double> &y)
{
    constexpr int CoarseSteps = 8;
    constexpr double MaxSteps = 1 << 16;
    double length = 0;
    PixelPointF last = toPixelF(view, x.a, y.a);
    for (int k = 1; k <= CoarseSteps; ++k) {
        const double t = x.from + (x.to - x.from) * k / CoarseSteps;
        const PixelPointF p = toPixelF(view, x.value(t), y.value(t));
        length += std::hypot(p.x - last.x, p.y - last.y);
        last = p;
    }
    // Clamped while still a double, since converting a value beyond int's range is undefined. A
    // measured length of 2.3 gives 8 steps, 300.2 gives 301 and a million gives 65536.
    return int(std::clamp(std::ceil(length), double(CoarseSteps), MaxSteps));
}

} // namespace

// y is subtracted because rows grow downwards. Nothing is rounded: with KX = 20 and QX = 100, x =
// 1.5 gives 130.5, the centre of column 130, and x = 1.52 gives 130.9.
PixelPointF toPixelF(const Viewport &view, double x, double y)
{
    return {view.KX * x + view.QX + 0.5, view.QY - view.KY * y + 0.5};
}

std::optional<std::vector<Polyline>> OverlayCurves::exactSpline(const Viewport &view,
                                                                const std::vector<core::TPoint3D> &points)
{
    const int n = int(points.size()) - 1;
    if (n < 1)
        return std::nullopt;
    const auto [x, y] = coordinates(points);
    std::vector<double> h;
    for (int i = 0; i < n; ++i)
        h.push_back(x[i + 1] - x[i]);
    const std::optional<std::vector<double>> M = core::directMoments(h, y);
    if (!M)
        return std::nullopt;
    std::vector<Polyline> pieces;
    // Pieces are counted from 1: three points make two steps in h and pieces 1 and 2.
    for (int i = 1; i <= n; ++i)
        pieces.push_back(sampledPiece(view, core::powerPiece(x, y, h, *M, i)));
    return pieces;
}

std::vector<Polyline> OverlayCurves::endCondition(const Viewport &view, const std::vector<core::TPoint3D> &points,
                                                  core::EndCondition condition, const core::EndSlopes &slopes,
                                                  core::EndFailure &failure)
{
    const auto [x, y] = coordinates(points);
    const core::EndSpline<double> s = core::endSpline(condition, x, y, slopes.left, slopes.right);
    // Written on success too, so a value left over from an earlier call can't be mistaken for this
    // one's.
    failure = s.failure;
    return sampledPieces(view, s.pieces);
}

std::vector<Polyline> OverlayCurves::hermite(const Viewport &view, const std::vector<core::TPoint3D> &points,
                                             core::Interpolant kind, core::EndFailure &failure)
{
    const auto [x, y] = coordinates(points);
    const core::HermiteSpline<double> s = core::hermiteSpline(kind, x, y);
    failure = s.failure;
    return sampledPieces(view, s.pieces);
}

std::vector<Polyline> OverlayCurves::parametric(const Viewport &view, const std::vector<core::TPoint3D> &points,
                                                core::Path path, core::EndFailure &failure)
{
    const auto [x, y] = coordinates(points);
    const core::ParametricSpline<double> s = core::parametricSpline(path, x, y);
    failure = s.failure;
    std::vector<Polyline> lines;
    for (std::size_t i = 0; i < s.xPieces.size(); ++i) {
        const core::PowerPiece<double> &px = s.xPieces[i], &py = s.yPieces[i];
        const int steps = parametricSteps(view, px, py);
        Polyline line;
        line.reserve(steps + 1);
        for (int k = 0; k <= steps; ++k) {
            const double t = px.from + (px.to - px.from) * k / steps;
            // The end is the spline's own knot i + 1, not an evaluation of the piece, so rounding
            // can't pull the line off it. s.x and s.y must therefore hold at least one entry more
            // than there are pieces.
            line.push_back(k == steps ? toPixelF(view, s.x[i + 1], s.y[i + 1]) : toPixelF(view, px.value(t), py.value(t)));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<Polyline> OverlayCurves::polynomial(const Viewport &view, const std::vector<core::TPoint3D> &points,
                                                  int &degree)
{
    const auto [x, y] = coordinates(points);
    const std::optional<core::NewtonPolynomial> p = core::NewtonPolynomial::through(x, y);
    if (!p || points.size() < 2)
        return std::nullopt;
    degree = p->degree();
    // The points may come in any order of x, so the ends are searched for; the size check above
    // keeps both iterators dereferenceable.
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    return sampled(view, *lo, *hi, *p);
}

std::vector<Polyline> OverlayCurves::function(const Viewport &view, std::string_view expression, double a, double b)
{
    constexpr double FunctionSamplesPerPixel = 2;
    std::vector<Polyline> lines;
    const auto parsed = core::Expression::parse(expression);
    // Written as !(a < b) so that a NaN bound is turned away along with an empty or reversed
    // interval.
    if (!std::holds_alternative<core::Expression>(parsed) || !(a < b))
        return lines;
    const core::Expression &f = std::get<core::Expression>(parsed);
    const int steps = std::max(1, int(std::ceil((b - a) * view.KX * FunctionSamplesPerPixel)));
    Polyline line;
    for (int k = 0; k <= steps; ++k) {
        const double x = k == steps ? b : a + (b - a) * k / steps;
        const double y = f.at(x);
        // Finite samples gather in line and a non-finite one closes it. On [−1, 1] with KX = 20
        // there are 80 steps; if f is undefined at 0 alone, sample 40 leaves two lines of 40
        // points each.
        if (std::isfinite(y)) {
            line.push_back(toPixelF(view, x, y));
        } else if (!line.empty()) {
            lines.push_back(std::move(line));
            // A moved-from vector has unspecified content, so it is emptied before the next run.
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

// Sets no minimum: no points give an empty line, one point a single-point line. brokenLineShape
// makes the check for two.
Polyline OverlayCurves::brokenLine(const Viewport &view, const std::vector<core::TPoint3D> &points)
{
    Polyline line;
    for (const core::TPoint3D &p : points)
        line.push_back(toPixelF(view, p.x, p.y));
    return line;
}

} // namespace plot
