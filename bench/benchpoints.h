#pragma once

#include "model/session.h"

#include <cmath>

// The clicks of the Draw benchmarks: N points from left to right across the surface,
// columns 25 … 475 evenly spread (9 pixels apart for N = 51), rows on a wave around the
// x axis, so that every interval is curved and the samples climb and fall.
namespace bench {

struct Click
{
    int col;
    int row;
};

inline Click clickAt(int i, int N)
{
    const int col = 25 + (450 * i) / (N - 1);
    const int row = 250 - int(std::lround(150.0 * std::sin(0.37 * i + 0.5)));
    return {col, row};
}

// Clicks the N points into a session.
inline void clickPoints(model::Session &session, int N)
{
    for (int i = 0; i < N; ++i) {
        const Click c = clickAt(i, N);
        session.SetPoint(c.col, c.row);
    }
}

} // namespace bench
