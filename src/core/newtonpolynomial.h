#pragma once

#include <optional>
#include <vector>

namespace core {

// The polynomial of degree ≤ n through n + 1 points with distinct x, in Newton form,
//
//   p(t) = c_0 + c_1·(t − x_0) + c_2·(t − x_0)(t − x_1) + … + c_n·(t − x_0)…(t − x_(n−1)),
//
// the c_k the divided differences, evaluated by nested multiplication. In double: it is
// drawn, not stored. The nodes are taken in Leja order (each next node the one farthest,
// by the product of distances, from those already taken), which keeps the divided
// differences and the nested evaluation well conditioned for the 51 nodes a curve may
// have; in the order of the clicks, the products of equally spaced nodes grow and cancel.
class NewtonPolynomial
{
public:
    // nullopt when two points share their x (no such polynomial) or when none is given.
    static std::optional<NewtonPolynomial> through(const std::vector<double> &x, const std::vector<double> &y);

    double operator()(double t) const;
    int degree() const { return int(m_nodes.size()) - 1; }

private:
    std::vector<double> m_nodes; // in Leja order
    std::vector<double> m_coefficients; // c_0 … c_n
};

} // namespace core
