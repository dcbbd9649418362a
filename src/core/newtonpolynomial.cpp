#include "newtonpolynomial.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace core {

std::optional<NewtonPolynomial> NewtonPolynomial::through(const std::vector<double> &x, const std::vector<double> &y)
{
    const size_t count = x.size();
    if (count == 0 || y.size() != count)
        return std::nullopt;
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            if (x[i] == x[j])
                return std::nullopt;

    // Leja order: start at the node of largest magnitude, then always take the one that
    // maximises the product of distances to the nodes taken (in logarithms, so that 51
    // factors cannot overflow).
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    for (size_t k = 0; k < count; ++k) {
        size_t best = k;
        double bestScore = -INFINITY;
        for (size_t m = k; m < count; ++m) {
            double score = 0;
            if (k == 0)
                score = std::fabs(x[order[m]]);
            else
                for (size_t taken = 0; taken < k; ++taken)
                    score += std::log(std::fabs(x[order[m]] - x[order[taken]]));
            if (score > bestScore) {
                bestScore = score;
                best = m;
            }
        }
        std::swap(order[k], order[best]);
    }

    NewtonPolynomial p;
    for (size_t i : order) {
        p.m_nodes.push_back(x[i]);
        p.m_coefficients.push_back(y[i]);
    }
    // Divided differences in place: after step k, c_i holds f[x_(i−k) … x_i].
    std::vector<double> &c = p.m_coefficients;
    const std::vector<double> &z = p.m_nodes;
    for (size_t k = 1; k < count; ++k)
        for (size_t i = count - 1; i >= k; --i)
            c[i] = (c[i] - c[i - 1]) / (z[i] - z[i - k]);
    return p;
}

double NewtonPolynomial::operator()(double t) const
{
    double v = m_coefficients.back();
    for (size_t k = m_coefficients.size() - 1; k-- > 0;)
        v = v * (t - m_nodes[k]) + m_coefficients[k];
    return v;
}

} // namespace core
