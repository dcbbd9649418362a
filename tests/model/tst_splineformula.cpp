/*
 * Checks the formula of a drawn spline in its plain text, LaTeX, HTML and CSV forms. A
 * SplineReport comes either from withPieces(), with coefficients set by hand, or from a real draw
 * on a Session through SplineReport::build; SplineFormula::of turns it into the formula. Where
 * there is none, exists() is false and problem() says why. One test runs pdflatex in a temporary
 * directory, so it depends on the machine's tools.
 */
#include "model/numbertext.h"
#include "model/session.h"
#include "model/splineformula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

using model::SplineFormula;
using model::SplineReport;

namespace {

// A report whose last Draw has the given pieces.
SplineReport withPieces(std::vector<SplineReport::Piece> pieces)
{
    // The draw is optional in a report and must be created before its pieces can be assigned.
    SplineReport r;
    r.draw.emplace();
    r.draw->pieces = std::move(pieces);
    return r;
}

// The arch through (−4, 0), (0, 3), (4, 0) with M_1 = −0.5625, and a piece with numbers
// that need all 13 digits and an exponent.
const std::vector<SplineReport::Piece> Arch{
    {-4, 0, 0, 0.9375, 0, -0.0234375},
    {0, 4, 3, 0, -0.28125, 0.0234375},
    {4, 5.5, 1.0 / 3, -1.5e-7, 0, 2},
};

// The pieces are chosen for their spelling: terms with a zero coefficient vanish, a start of −4
// turns x − (−4) into x + 4, and a start of 0 leaves a bare x without brackets.
TEST(SplineFormulaTest, EachMarkupSpellsThePieces)
{
    const SplineFormula f = SplineFormula::of(withPieces(Arch));
    ASSERT_TRUE(f.exists());
    EXPECT_EQ(f.text(), "s(x) = 0.9375*(x + 4) - 0.0234375*(x + 4)^3,  -4 <= x <= 0\n"
                        "s(x) = 3 - 0.28125*x^2 + 0.0234375*x^3,  0 <= x <= 4\n"
                        "s(x) = 0.3333333333333 - 1.5e-7*(x - 4) + 2*(x - 4)^3,  4 <= x <= 5.5\n");
    EXPECT_NE(f.latex().find("  0.3333333333333 - 1.5\\cdot 10^{-7}\\,(x - 4) + 2\\,(x - 4)^{3}, & 4 \\le x \\le 5.5.\n"),
              std::string::npos)
        << f.latex();
    EXPECT_NE(f.html().find("<i>s</i><sub>2</sub>(<i>x</i>) = 3 &minus; 0.28125&#8239;<i>x</i><sup>2</sup>"),
              std::string::npos)
        << f.html();
    EXPECT_NE(f.html().find("1.5&middot;10<sup>&minus;7</sup>"), std::string::npos) << f.html();
}

// The CSV of a real Draw (51 points of a wave) gives back every coefficient's bits.
TEST(SplineFormulaTest, CsvReadsBackToTheSameBits)
{
    // 51 points are the most a curve takes. The columns run from 20 to 470 and the rows stay
    // within 250 ± 150, so every press is on the surface.
    model::Session s;
    for (int i = 0; i < 51; ++i)
        s.SetPoint(20 + 9 * i, 250 + int(std::lround(150 * std::sin(i * 0.37))));
    s.Cubic_Spline();
    const SplineReport report = SplineReport::build(s);
    const SplineFormula f = SplineFormula::of(report);
    ASSERT_TRUE(f.exists());

    std::istringstream csv(f.csv());
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "piece,from,to,a,b,c,d");
    size_t rows = 0;
    for (; std::getline(csv, line); ++rows) {
        // Stops before an extra CSV line would index past the pieces.
        ASSERT_LT(rows, report.draw->pieces.size());
        const SplineReport::Piece &p = report.draw->pieces[rows];
        std::vector<std::string> fields;
        std::istringstream row(line);
        // getline yields no field after a final comma, so an empty last coefficient shows up as
        // six fields and fails the count below.
        for (std::string field; std::getline(row, field, ',');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 7u) << line;
        EXPECT_EQ(fields[0], std::to_string(rows + 1));
        // Reading *p.b and *p.d requires both optional coefficients to be set in every piece of
        // this draw.
        const double expected[] = {p.from, p.to, p.a, *p.b, p.c, *p.d};
        for (int k = 0; k < 6; ++k) {
            const model::NumberRead read = model::readNumber(fields[k + 1]);
            ASSERT_EQ(read.status, model::NumberRead::Status::Ok) << fields[k + 1];
            // Bits are compared because == takes −0 and 0 for equal, and a lost sign would pass.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(expected[k]))
                << "piece " << rows + 1 << ", field " << k + 1;
        }
    }
    // The loop catches surplus lines only; this catches missing ones.
    EXPECT_EQ(rows, report.draw->pieces.size());
}

// The document compiles as it is, the longest formula (50 pieces, in two displays)
// included. scripts/install-deps.sh installs pdflatex; where it is missing the test is
// skipped, except in CI, where it fails.
TEST(SplineFormulaTest, LatexCompiles)
{
    if (std::system("command -v pdflatex > /dev/null 2>&1") != 0) {
        const char *ci = std::getenv("CI");
        if (ci && std::string_view(ci) == "true")
            FAIL() << "pdflatex is not installed (scripts/install-deps.sh)";
        GTEST_SKIP() << "pdflatex is not installed (scripts/install-deps.sh)";
    }
    std::vector<SplineReport::Piece> pieces;
    // Fifty pieces from −5 to 5 with coefficients from about 1e-3 up to 4.9e13, so that long
    // decimals and exponents both reach LaTeX.
    for (int i = 0; i < 50; ++i)
        pieces.push_back({-5 + 0.2 * i, -4.8 + 0.2 * i, std::sin(i) * 1e-3, -std::cos(i), 1.0 / (i + 3), 1e12 * i});
    // One more piece, of no width and without b and d, so that missing coefficients have to
    // compile too.
    pieces.push_back({1, 1, 2, std::nullopt, 0, std::nullopt});
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("splinepad-formula-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before pdflatex reads it.
    std::ofstream(dir / "formula.tex") << SplineFormula::of(withPieces(pieces)).latex();
    // The cd puts everything pdflatex writes into the directory removed below, and nonstopmode
    // keeps an error from waiting for input.
    const std::string command = "cd '" + dir.string()
        + "' && pdflatex -interaction=nonstopmode -halt-on-error formula.tex > formula.out 2>&1";
    const int status = std::system(command.c_str());
    const bool pdf = std::filesystem::exists(dir / "formula.pdf");
    std::ifstream log(dir / "formula.out");
    // Read before the directory is removed, since the output is the only explanation left when the
    // status is not 0.
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(pdf);
}

TEST(SplineFormulaTest, NoneWithoutADrawOrAfterAFaultInTheSweeps)
{
    EXPECT_FALSE(SplineFormula::of(SplineReport{}).exists());
    EXPECT_NE(SplineFormula::of(SplineReport{}).problem().find("no Draw"), std::string::npos);

    model::Session s;
    // Column 100 twice gives x = −3 twice, so the first width is 0.
    for (const auto &[col, row] : {std::pair{100, 200}, {100, 300}, {300, 250}}) // equal x: a division by zero
        s.SetPoint(col, row);
    s.Cubic_Spline();
    const SplineFormula f = SplineFormula::of(SplineReport::build(s));
    EXPECT_FALSE(f.exists());
    EXPECT_NE(f.problem().find("fault"), std::string::npos);
}

} // namespace
