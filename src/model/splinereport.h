#pragma once

#include "core/curve.h"
#include "core/endconditions.h"
#include "core/fault.h"
#include "core/monotone.h"
#include "core/parametric.h"
#include "functionerror.h"
#include "session.h"

#include <optional>
#include <string>
#include <vector>

namespace model {

// The numbers behind the last Draw: what the Details window shows and what
// `splinepad-render --report` writes. Built on demand from the session by replaying
// that Draw (core::SplineDraw, the routine the Draw runs, with a SweepRecorder watching
// the sweeps, then the pixel conversions of its samples), so that Draw itself keeps
// nothing beyond the point count it took. The replay reproduces the stored nodes,
// widths and moments to the bit.
//
// Numbers are doubles; Real48 values are doubles exactly. Indices follow the formulas:
// point i is node i (x_i, y_i), counted from 0; h_i = x_(i+1) − x_i; piece i covers
// [x_(i−1), x_i], i = 1 … n; sweeps count from 1; row j is the equation of M_j.
struct SplineReport
{
    struct Piece // s_i(t) = a + b·(t − from) + c·(t − from)² + d·(t − from)³
    {
        double from = 0;
        double to = 0;
        double a = 0;
        std::optional<double> b; // unset for a zero width, or beyond double's range
        double c = 0;
        std::optional<double> d;
    };

    struct Fault
    {
        enum class Stage { Sweeps, Samples };
        std::string message; // as the message box shows it, with its full stop, in English (UTF-8 here and below)
        core::FaultKind kind = core::FaultKind::DivisionByZero; // which, for the message in the user's language
        Stage stage = Stage::Sweeps;
        int sweep = 0; // Sweeps: where it struck
        int row = 0;
        int sample = -1; // Samples: the sample that faulted (its value, or its pixel)
        std::string why; // the cause in the user's terms, one or two sentences
    };

    // A curve other than the natural spline on the Draw's stored nodes, computed in
    // Extended (a spline with another end condition, core/endconditions.h, or a monotone
    // interpolant, core/monotone.h), set beside the exact natural spline.
    struct EndSpline
    {
        std::vector<Piece> pieces; // on the natural pieces' intervals; empty when there is none
        core::EndFailure failure = core::EndFailure::None; // OutOfRange also when a coefficient exceeds double
        // Its largest distance from the exact natural spline along y, in surface pixels,
        // and the x where it falls; unset without an exact natural spline.
        std::optional<double> maxPixelDistance;
        double distanceAt = 0;
    };

    struct EndConditions
    {
        core::EndSlopes slopes; // the clamped spline's, as given to build()
        EndSpline notAKnot;
        EndSpline clamped;
        EndSpline periodic;
    };

    struct Interpolants
    {
        EndSpline pchip;
        EndSpline makima;
    };

    // A curve through the Draw's stored nodes in their order, whatever their x
    // (core/parametric.h), computed in Extended: x(t) and y(t), t the distance along the
    // nodes kept (a node equal to the one before it is skipped; closed: the first node
    // again at the end). Piece i covers [t_(i−1), t_i], its a the coordinate at t_(i−1).
    struct Parametric
    {
        std::vector<double> t; // t_0 = 0 … t_n; empty when there is none
        std::vector<core::TPoint3D> nodes; // the nodes kept, at t_0 … t_n
        std::vector<Piece> x, y;
        core::EndFailure failure = core::EndFailure::None; // OutOfRange also when a number exceeds double
    };

    struct Draw
    {
        int pointCount = 0;
        std::vector<core::TPoint3D> nodes; // x_i, y_i as stored
        std::vector<double> widths; // h_0 … h_(n−1) as stored
        std::vector<double> moments; // M_0 … M_n as stored after the sweeps, or when a fault struck
        std::vector<double> sweepChanges; // the largest |change| of a moment in each sweep
        std::optional<std::vector<double>> exactMoments; // direct solve in Extended; unset if singular
        std::optional<double> maxMomentError; // max |M_i − exact_i|
        std::vector<Piece> pieces; // from the stored moments
        int samples = 0; // how many samples were computed (and joined, without a fault)
        std::vector<core::TPoint3D> curve; // those samples: (abscissa, value)
        std::optional<Fault> fault;

        bool pointsInOrder = true; // x strictly increasing
        // The drawn samples against the exact natural spline at the same abscissae, on
        // the surface's pixel rows: the largest difference of rows, and of the
        // unrounded pixel positions. Unset after a fault or without an exact solution.
        std::optional<int> maxRowDifference;
        std::optional<double> maxPixelGap;
        std::string verdict; // one sentence: were 100 sweeps enough, to the pixel?
        // The other end conditions; unset when the stored x do not strictly increase.
        std::optional<EndConditions> endConditions;
        // The monotone interpolants; unset, as the end conditions, when the stored x do
        // not strictly increase.
        std::optional<Interpolants> interpolants;
        // The open and closed parametric splines, whether or not the x increase.
        Parametric parametric;
        Parametric closed;
    };

    std::vector<core::TPoint3D> points; // the whole point list
    std::optional<Draw> draw; // the last Draw that computed; unset after Clear or if none did

    // The function the Function command set, and its errors (functionerror.h); unset
    // without one.
    struct Function
    {
        FunctionSetting setting;
        FunctionError error;
    };
    std::optional<Function> function;

    // slopes: the clamped spline's end slopes (a setting, not part of the session).
    static SplineReport build(const Session &session, const core::EndSlopes &slopes = {});

    // The report as JSON (keys as README's "--report" section lists them), keys in
    // alphabetical order, indented by four spaces, a line end after the last brace. Every
    // number is written by numberText, in the shortest form that reads back as the same
    // double.
    std::string toJson() const;
};

} // namespace model
