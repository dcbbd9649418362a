/*
 * Writes the pieces of the last Draw as plain text, LaTeX, HTML or CSV. SplineFormula::of takes a
 * copy of the report's pieces, or leaves a sentence saying why there are none, and the writers
 * work from that copy alone. Text, LaTeX and HTML run through the same expression() and
 * interval(), which take their spellings from a Markup, so signs and dropped terms agree between
 * them. CSV goes past both and writes the raw coefficients. Without pieces, text and HTML are
 * empty, while CSV keeps its header and LaTeX its document frame.
 */
#include "splineformula.h"

#include "numbertext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace model {
namespace {

// How each markup spells the parts of a formula.
struct Markup
{
    const char *x; // the variable
    const char *times; // coefficient times power
    const char *minus; // the operator and a negative number's sign
    const char *lessEqual;
    std::string (*power)(int k); // the exponent of (x − x0)^k
    std::string (*tenTo)(const std::string &exponent); // ·10^e of a number in scientific form
};

const Markup TextMarkup{"x", "*", "-", "<=", [](int k) { return "^" + std::to_string(k); },
                        [](const std::string &e) { return "e" + e; }};
// The braces keep an exponent of several characters, such as -12, raised as a whole; without them
// TeX would raise only its first character.
const Markup LatexMarkup{"x", "\\,", "-", "\\le",
                         [](int k) { return "^{" + std::to_string(k) + "}"; },
                         [](const std::string &e) { return "\\cdot 10^{" + e + "}"; }};
const Markup HtmlMarkup{"<i>x</i>", "&#8239;", "&minus;", "&le;",
                        [](int k) { return "<sup>" + std::to_string(k) + "</sup>"; },
                        [](const std::string &e) { return "&middot;10<sup>" + e + "</sup>"; }};

// |x| to 13 significant digits: "0.5625", "1.5e-5" in text, 1.5·10⁻⁵ in the others.
std::string magnitude(double x, const Markup &m)
{
    const std::string digits = displayNumber(std::fabs(x));
    const std::size_t e = digits.find('e');
    if (e == std::string::npos)
        return digits;
    // stoi reads the sign and skips leading zeros, so an exponent spelt "-05" becomes -5 and is
    // rebuilt as 5 behind the markup's own minus.
    const int exponent = std::stoi(digits.substr(e + 1));
    const std::string sign = exponent < 0 ? std::string(m.minus) : std::string();
    return digits.substr(0, e) + m.tenTo(sign + std::to_string(std::abs(exponent)));
}

std::string signedNumber(double x, const Markup &m)
{
    return (x < 0 ? std::string(m.minus) : std::string()) + magnitude(x, m);
}

// a + b·(x − x0) + c·(x − x0)² + d·(x − x0)³ without its zero terms.
std::string expression(const SplineReport::Piece &p, const Markup &m)
{
    const double x0 = p.from;
    const std::string shift = x0 == 0 ? std::string(m.x)
                                      : "(" + std::string(m.x) + " " + (x0 < 0 ? "+" : m.minus) + " " + magnitude(x0, m) + ")";
    // An unset b or d counts as 0, so its term drops out like any other zero term.
    const double coefficients[] = {p.a, p.b.value_or(0), p.c, p.d.value_or(0)};
    std::string out;
    for (int k = 0; k < 4; ++k) {
        const double c = coefficients[k];
        if (c == 0)
            continue;
        // The first term written carries its minus directly in front and no plus; later ones get a
        // spaced operator. That term need not be a, which may itself be zero, hence the test on
        // out and not on k.
        if (out.empty())
            out = c < 0 ? std::string(m.minus) : std::string();
        else
            out += c < 0 ? " " + std::string(m.minus) + " " : std::string(" + ");
        out += magnitude(c, m);
        if (k > 0)
            out += m.times + shift + (k > 1 ? m.power(k) : std::string());
    }
    // If all four coefficients are zero, nothing was written, and the piece still needs a
    // right-hand side.
    return out.empty() ? "0" : out;
}

// "lo <= x <= hi" (the ends in increasing order), or "x = x0" for a zero width.
std::string interval(const SplineReport::Piece &p, const Markup &m)
{
    if (!p.b || !p.d)
        return std::string(m.x) + " = " + signedNumber(p.from, m);
    // The points need not be in order, so from can exceed to. Only the printed range is sorted:
    // from = 4, to = 1 gives "1 <= x <= 4" while expression() still measures from 4.
    const double lo = std::min(p.from, p.to), hi = std::max(p.from, p.to);
    return signedNumber(lo, m) + " " + m.lessEqual + " " + m.x + " " + m.lessEqual + " " + signedNumber(hi, m);
}

// Rows of one cases environment: a display is never broken across pages, so longer
// formulas go on in a further display.
constexpr std::size_t LatexRowsPerDisplay = 30;

} // namespace

SplineFormula SplineFormula::of(const SplineReport &report)
{
    // Only a fault in the sweeps withholds the pieces, because it leaves the moments half done. A
    // fault in the samples comes after the sweeps have finished, so its pieces are kept.
    SplineFormula f;
    if (!report.draw)
        f.m_problem = "There is no Draw to write as a formula: set at least two points and press Draw.";
    else if (report.draw->fault && report.draw->fault->stage == SplineReport::Fault::Stage::Sweeps)
        f.m_problem = "The last Draw stopped at a fault in its sweeps, so it has no spline to write as a formula.";
    else
        f.m_pieces = report.draw->pieces;
    return f;
}

std::string SplineFormula::text() const
{
    std::string out;
    for (const SplineReport::Piece &p : m_pieces)
        out += "s(x) = " + expression(p, TextMarkup) + ",  " + interval(p, TextMarkup) + "\n";
    return out;
}

std::string SplineFormula::latex() const
{
    // TeX places the page origin one inch in from the left and top edges; 1cm-1in cancels that and
    // leaves a margin of 1cm. The pdfpagewidth lengths are set only if the engine defines them, as
    // an unknown command would be an error.
    std::string out = "\\documentclass[a4paper,landscape]{article}\n"
                      "\\usepackage{amsmath}\n"
                      "\\setlength{\\textwidth}{\\dimexpr\\paperwidth-2cm\\relax}\n"
                      "\\setlength{\\textheight}{\\dimexpr\\paperheight-3cm\\relax}\n"
                      "\\setlength{\\oddsidemargin}{\\dimexpr1cm-1in\\relax}\n"
                      "\\setlength{\\topmargin}{\\dimexpr1cm-1in\\relax}\n"
                      "\\setlength{\\headheight}{0pt}\n"
                      "\\setlength{\\headsep}{0pt}\n"
                      "\\ifdefined\\pdfpagewidth\n"
                      "  \\setlength{\\pdfpagewidth}{\\paperwidth}\n"
                      "  \\setlength{\\pdfpageheight}{\\paperheight}\n"
                      "\\fi\n"
                      "\\pagestyle{empty}\n"
                      "\\begin{document}\n"
                      "\\footnotesize\n"
                      "The natural cubic spline of the last Draw, piece by piece:\n";
    // 65 pieces give displays that start at 0, 30 and 60, with 30, 30 and 5 rows.
    for (std::size_t first = 0; first < m_pieces.size(); first += LatexRowsPerDisplay) {
        out += "\\[\n s(x) = \\begin{cases}\n";
        const std::size_t last = std::min(m_pieces.size(), first + LatexRowsPerDisplay);
        // A row break goes only between rows of the same display. The last row of a display ends
        // in a comma if more displays follow, and in a full stop if it is the last piece.
        for (std::size_t i = first; i < last; ++i)
            out += "  " + expression(m_pieces[i], LatexMarkup) + ", & " + interval(m_pieces[i], LatexMarkup)
                + (i + 1 < last ? ",\\\\\n" : (last == m_pieces.size() ? ".\n" : ",\n"));
        out += " \\end{cases}\n\\]\n";
    }
    return out + "\\end{document}\n";
}

std::string SplineFormula::csv() const
{
    std::string out = "piece,from,to,a,b,c,d\n";
    // An unset coefficient becomes an empty field, not a 0, and its commas stay, so each row has
    // seven fields: a zero width ends like "5,,0.5,".
    auto optional = [](const std::optional<double> &x) { return x ? numberText(*x) : std::string(); };
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        const SplineReport::Piece &p = m_pieces[i];
        out += fmt::format("{},{},{},{},{},{},{}\n", i + 1, numberText(p.from), numberText(p.to), numberText(p.a),
                           optional(p.b), numberText(p.c), optional(p.d));
    }
    return out;
}

std::string SplineFormula::html() const
{
    std::string out;
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        out += fmt::format("<i>s</i><sub>{}</sub>(<i>x</i>) = {}, &nbsp; {}<br>\n", i + 1,
                           expression(m_pieces[i], HtmlMarkup), interval(m_pieces[i], HtmlMarkup));
    return out;
}

std::string SplineFormula::format(Format format) const
{
    switch (format) {
    case Format::Text: return text();
    case Format::Latex: return latex();
    case Format::Csv: return csv();
    }
    // Reached only by a value outside the enumeration. HTML has no enumerator and is had from
    // html() directly.
    return {};
}

} // namespace model
