#include "core/newtonpolynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using core::NewtonPolynomial;

namespace {

double runge(double x)
{
    return 1 / (1 + x * x);
}

} // namespace

// A polynomial of degree ≤ n is its own interpolant; the nodes may come in any order.
TEST(NewtonPolynomialTest, ReproducesACubic)
{
    auto cubic = [](double x) { return 0.5 * x * x * x - 2 * x + 1; };
    const std::vector<double> x{3, -1, 0.5, -4, 2, 4.5};
    std::vector<double> y;
    for (double v : x)
        y.push_back(cubic(v));
    const auto p = NewtonPolynomial::through(x, y);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->degree(), 5);
    for (double t = -5; t <= 5; t += 0.25)
        EXPECT_NEAR((*p)(t), cubic(t), 1e-11) << t;
}

// Runge's function on 11 equally spaced nodes in [−5, 5]: the polynomial hits every node
// and swings to about 1.9 between the outermost ones, where the function is below 0.04.
TEST(NewtonPolynomialTest, RungesPhenomenon)
{
    std::vector<double> x, y;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(-5 + i);
        y.push_back(runge(x.back()));
    }
    const auto p = NewtonPolynomial::through(x, y);
    ASSERT_TRUE(p);
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR((*p)(x[i]), y[i], 1e-13);
    EXPECT_NEAR((*p)(4.8), 1.80438, 1e-4);
    EXPECT_NEAR((*p)(-4.8), 1.80438, 1e-4);
}

TEST(NewtonPolynomialTest, NoneThroughPointsSharingX)
{
    EXPECT_FALSE(NewtonPolynomial::through({0, 1, 0}, {1, 2, 3}));
    EXPECT_FALSE(NewtonPolynomial::through({}, {}));
    const auto constant = NewtonPolynomial::through({2}, {7});
    ASSERT_TRUE(constant);
    EXPECT_EQ((*constant)(-3), 7);
}
