#pragma once

#include "splinereport.h"

#include <string>
#include <vector>

namespace model {

// The last Draw's natural spline written out as a piecewise definition, one line a piece
// on the report's intervals, from the report's pieces (the stored moments):
//
//   s(x) = a + b·(x − x_(i−1)) + c·(x − x_(i−1))² + d·(x − x_(i−1))³   for x_(i−1) ≤ x ≤ x_i.
//
// Terms whose coefficient is exactly zero are left out; (x − 0) is written x. Read by
// people (text, LaTeX, the Details window's rich text), each number has 13 significant
// digits: enough to tell apart the 40-bit significands of the stored values, few enough
// not to show their binary tail. The CSV is for programs: each number in the shortest
// form that reads back as the same double (numberText).
class SplineFormula
{
public:
    enum class Format { Text, Latex, Csv };

    // The formula of the report's last Draw; none, with problem() saying why, when there
    // is no Draw or its sweeps stopped at a fault (its moments then are no spline's).
    static SplineFormula of(const SplineReport &report);

    bool exists() const { return !m_pieces.empty(); }
    const std::string &problem() const { return m_problem; } // one sentence, UTF-8
    const std::vector<SplineReport::Piece> &pieces() const { return m_pieces; }

    // One line a piece, "s(x) = 3 + 0.5625 (x + 4) - 0.01171875 (x + 4)^3,  -4 <= x <= 0",
    // in ASCII.
    std::string text() const;
    // A complete LaTeX document (amsmath only) with the pieces in a cases environment,
    // on a landscape page.
    std::string latex() const;
    // "piece,from,to,a,b,c,d", then one row a piece; b and d empty for a zero width.
    std::string csv() const;
    // One line a piece as HTML (sub- and superscripts, entities), for a rich-text label.
    std::string html() const;

    std::string format(Format format) const;

private:
    std::vector<SplineReport::Piece> m_pieces;
    std::string m_problem;
};

} // namespace model
