// A known function: the Function command (what it refuses, leaving the session as it
// was, and what it sets, as one step of the log), and the errors of the curves through
// its nodes (the convergence orders, Runge's polynomial at equal and Chebyshev nodes).
#include "model/commandlog.h"
#include "model/functionerror.h"
#include "model/session.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

#include <string>

using model::FunctionError;
using model::FunctionSetting;

namespace {

FunctionError errorOf(const std::string &f, double a, double b, int n, core::NodeSpacing spacing)
{
    const auto e = FunctionError::of({f, a, b, n, spacing});
    EXPECT_TRUE(e.has_value()) << f;
    return e ? *e : FunctionError{};
}

// The textbook orders on sin over [−4, 4] (f″ ≠ 0 at the ends, so the natural spline's
// error near them is O(h²)); not-a-knot is still below its asymptote at 51 nodes.
TEST(FunctionError, ConvergenceOrdersOfTheSplines)
{
    const FunctionError e = errorOf("sin(x)", -4, 4, 11, core::NodeSpacing::Equal);
    ASSERT_EQ(e.convergence.size(), std::size_t(FunctionError::TableLast - FunctionError::TableFirst + 1));
    EXPECT_EQ(e.convergence.front().n, 4);
    ASSERT_TRUE(e.orders.natural && e.orders.notAKnot && e.orders.clamped);
    EXPECT_NEAR(*e.orders.natural, 2.0, 0.3);
    EXPECT_NEAR(*e.orders.notAKnot, 4.0, 0.7);
    EXPECT_NEAR(*e.orders.clamped, 4.0, 0.3);
    // The clamped slopes are cos(∓4) to well within the spline's error.
    EXPECT_NEAR(e.slopeLeft, std::cos(-4.0), 1e-9);
    EXPECT_NEAR(e.slopeRight, std::cos(4.0), 1e-9);
    // An odd f whose ends differ: no periodic spline.
    EXPECT_FALSE(e.periodic.has_value());
}

// Runge's function: the polynomial's largest error grows with n at equal spacing and
// falls at Chebyshev nodes; the splines' falls either way.
TEST(FunctionError, ChebyshevNodesTameRunge)
{
    const std::string runge = "1/(1+x^2)";
    double equalBefore = 0;
    double chebyshevBefore = 1e9;
    double splineBefore = 1e9;
    for (const int n : {6, 11, 21, 41}) {
        const FunctionError equal = errorOf(runge, -5, 5, n, core::NodeSpacing::Equal);
        const FunctionError chebyshev = errorOf(runge, -5, 5, n, core::NodeSpacing::Chebyshev);
        ASSERT_TRUE(equal.polynomial && chebyshev.polynomial && equal.natural);
        EXPECT_GT(equal.polynomial->largest, equalBefore) << n;
        EXPECT_LT(chebyshev.polynomial->largest, chebyshevBefore) << n;
        equalBefore = equal.polynomial->largest;
        chebyshevBefore = chebyshev.polynomial->largest;
        EXPECT_LT(equal.natural->largest, splineBefore) << n;
        splineBefore = equal.natural->largest;
    }
    EXPECT_GT(equalBefore, 100.0);
    EXPECT_LT(chebyshevBefore, 1e-3);
}

// Every refusal leaves the points, the last Draw and the function as they were.
TEST(FunctionCommand, RefusesChangingNothing)
{
    struct Case
    {
        FunctionSetting function;
        texts::Id message;
    };
    const Case cases[] = {
        {{"x", -5, 5, 1, core::NodeSpacing::Equal}, texts::Id::FunctionCountOutOfRange},
        {{"x", -5, 5, 52, core::NodeSpacing::Equal}, texts::Id::FunctionCountOutOfRange},
        {{"x", 1, 1, 5, core::NodeSpacing::Equal}, texts::Id::FunctionIntervalOutOfRange},
        {{"x", -5, 5.5, 5, core::NodeSpacing::Equal}, texts::Id::FunctionIntervalOutOfRange},
        {{"1+", -5, 5, 5, core::NodeSpacing::Equal}, texts::Id::FunctionUnreadable},
        {{"log(x)", -1, 1, 5, core::NodeSpacing::Equal}, texts::Id::FunctionUndefined},
        {{"1/x", -1, 1, 3, core::NodeSpacing::Equal}, texts::Id::FunctionUndefined},
        {{"exp(1000*x)", 0, 1, 3, core::NodeSpacing::Equal}, texts::Id::FunctionUndefined}, // beyond a double
    };
    for (const Case &c : cases) {
        model::Session s;
        s.SetWorldPoint(1, 2);
        s.SetWorldPoint(3, 4);
        s.Cubic_Spline();
        const model::Outcome o = s.SetFunction(c.function);
        ASSERT_TRUE(o.has_value()) << c.function.expression;
        EXPECT_EQ(o->id, c.message) << c.function.expression;
        EXPECT_EQ(s.PointCount(), 2);
        EXPECT_EQ(s.lastDrawPointCount(), 2);
        EXPECT_FALSE(s.function().has_value());
    }
    model::Session s;
    const model::Outcome o = s.SetFunction({"1/x", -1, 1, 3, core::NodeSpacing::Equal});
    EXPECT_EQ(o->english(), "f(x) is undefined or not finite at x = 0 (node 2 of 3), so no points were set.");
}

// A function that cannot be read is said wholly in the user's language, the
// expression's own error included, and wholly in English where English is kept.
TEST(FunctionCommand, UnreadableInTheUsersLanguage)
{
    const core::Expression::Error error = std::get<core::Expression::Error>(core::Expression::parse("1+"));
    for (const std::string_view code : texts::languages()) {
        texts::setLanguage(code);
        model::Session s;
        const model::Outcome o = s.SetFunction({"1+", -5, 5, 5, core::NodeSpacing::Equal});
        EXPECT_EQ(o->text(), texts::tr(texts::Id::FunctionUnreadable, {{"why", error.text()}})) << code;
        EXPECT_EQ(o->english(), texts::english(texts::Id::FunctionUnreadable, {{"why", error.english()}})) << code;
    }
    texts::setLanguage("en");
}

// It clears, sets the nodes and draws, in one step of the log; Clear forgets it.
TEST(FunctionCommand, SetsTheNodesInOneStep)
{
    model::CommandLog log;
    model::Command point;
    point.kind = model::Command::Kind::Point;
    point.x = 4.5;
    point.y = 1;
    log.run(point);
    EXPECT_FALSE(log.run(model::functionCommand(-5, 5, 11, core::NodeSpacing::Chebyshev, "1/(1+x^2)")));
    const model::Session &s = log.session();
    ASSERT_EQ(s.PointCount(), 11);
    EXPECT_EQ(s.lastDrawPointCount(), 11);
    ASSERT_TRUE(s.function().has_value());
    EXPECT_EQ(s.function()->expression, "1/(1+x^2)");
    for (int k = 1; k < 11; ++k) {
        EXPECT_LT(s.Points()[k - 1].x, s.Points()[k].x);
        EXPECT_DOUBLE_EQ(s.Points()[k].y, 1 / (1 + s.Points()[k].x * s.Points()[k].x));
    }
    EXPECT_NEAR(s.Points()[0].x, -5 * std::cos(std::acos(-1.0) / 22), 1e-15);
    log.undo();
    EXPECT_EQ(log.session().PointCount(), 1);
    EXPECT_FALSE(log.session().function().has_value());
    log.redo();
    EXPECT_EQ(log.session().PointCount(), 11);
    model::Command clear;
    clear.kind = model::Command::Kind::Clear;
    log.run(clear);
    EXPECT_FALSE(log.session().function().has_value());
}

} // namespace
