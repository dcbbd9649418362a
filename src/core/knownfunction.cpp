/*
 * Builds the sample abscissas on [a, b], returning early for equal spacing and otherwise falling
 * through to the cosine formula.
 */
#include "knownfunction.h"

#include "elementary.h"

namespace core {

std::vector<Extended> functionNodes(Extended a, Extended b, int n, NodeSpacing spacing)
{
    std::vector<Extended> x;
    x.reserve(std::size_t(n));
    if (n < 2)
        return x;
    const Extended width = b - a;
    if (spacing == NodeSpacing::Equal) {
        const Extended steps(n - 1);
        for (int k = 0; k < n - 1; ++k)
            x.push_back(a + width * Extended(k) / steps);
        // Pushed directly, since a + (b − a) may round away from b.
        x.push_back(b);
        return x;
    }
    const Extended half = Extended::fromSignificand(1, -1);
    const Extended middle = (a + b) * half;
    const Extended radius = width * half;
    const Extended angle = elementary::pi() / Extended(2 * n);
    // Subtracting the falling cosine gives ascending nodes when a < b: n = 2 on [0, 2] yields
    // about 0.293, 1.707.
    for (int k = 0; k < n; ++k)
        x.push_back(middle - radius * elementary::cos(Extended(2 * k + 1) * angle));
    return x;
}

} // namespace core
