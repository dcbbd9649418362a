#pragma once

#include "core/curve.h"
#include "core/expression.h"
#include "core/knownfunction.h"

#include <optional>
#include <string>
#include <vector>

namespace model {

struct FunctionSetting;

// How well the curves through a known function's nodes approximate it: what the Details
// window's Error section shows and the report's "function" holds.
//
// On the function's own nodes (x_k, f(x_k)), in Extended: the natural spline and the
// not-a-knot, clamped and periodic ones by their direct solves, and the interpolating
// polynomial (core::NewtonPolynomial, in double). The clamped spline's end slopes are
// f′ at the ends by the one-sided difference of order 2 inside the interval,
//
//   f′(x_0) ≈ (−3·f(x_0) + 4·f(x_0 + η) − f(x_0 + 2η))/(2η),  η = (x_n − x_0)·2^−20,
//
// and its mirror at x_n: its error, about η²·|f‴|/3, and the rounding's, about
// 2^−64·|f|/η, both lie far below the spline's own.
//
// Each error is sampled at 16 equal steps of every piece, nodes included; the largest
// |s − f| and where it falls. Where f is undefined at a sample (1/x between two nodes
// about 0), the sample is left out.
//
// The convergence table: for n = 4 … 51 equally spaced nodes on [A, B], the largest
// error of the natural, not-a-knot and clamped splines and of the polynomial, sampled at 8
// steps a piece, from the exact solves (not the Draw's 100 sweeps, whose own error would
// hide the method's), and the observed order of each: the slope of log(error) against
// log(1/h) fitted by least squares over the rows with n − 1 ≥ 16, the last doublings of the
// number of widths (16 to 50), where the error of each spline has come near its asymptote.
struct FunctionError
{
    struct Curve
    {
        std::vector<core::TPoint3D> samples; // (x, s(x) − f(x))
        double largest = 0; // the largest |s − f|
        double at = 0; // where it falls
    };

    struct Row
    {
        int n = 0;
        std::optional<double> natural, notAKnot, clamped, polynomial;
    };

    struct Orders
    {
        std::optional<double> natural, notAKnot, clamped, polynomial;
    };

    std::vector<core::TPoint3D> nodes; // (x_k, f(x_k)) as set
    double slopeLeft = 0; // the clamped spline's f′ at x_0 and x_n
    double slopeRight = 0;
    // Unset where the curve cannot be made (periodic with f(x_0) ≠ f(x_n), a value beyond
    // the range).
    std::optional<Curve> natural, notAKnot, clamped, periodic, polynomial;
    std::vector<Row> convergence;
    Orders orders;

    static constexpr int SamplesPerPiece = 16;
    static constexpr int TableSamplesPerPiece = 8;
    static constexpr int TableFirst = 4;
    static constexpr int TableLast = 51;
    static constexpr int OrderFrom = 17; // the fit's first n

    // Nothing for a text that does not parse or a function undefined at a node (which
    // the Function command refuses).
    static std::optional<FunctionError> of(const FunctionSetting &function);
    // The table alone, for its benchmark.
    static std::vector<Row> convergenceTable(const core::Expression &f, double a, double b);
    static Orders fitOrders(const std::vector<Row> &rows);
};

} // namespace model
