#pragma once

#include "splinereport.h"

#include "plot/rgb.h"

#include <array>
#include <utility>
#include <optional>
#include <string>
#include <vector>

namespace model {

// What the Spline Details window, the page's Details panel and the --details sheet
// show of the last Draw, built once from its report: every front end shows all of it and
// words nothing of its own. Numbers are spelled by displayNumber (stored values) and
// numberText (clicked points), words come from the text catalog (texts::tr).
//
// Texts ending in "Html" are HTML fragments (escaped, with <sub>, <b>, tables); the
// others are plain text.
struct SplineDetails
{
    // One of the three plots: a title, the note shown in place of an empty plot, and
    // polylines of (x, y) in one colour, each its own piece.
    struct Plot
    {
        std::string title;
        std::string note;
        bool log = false; // y on a log scale, zeros as hollow marks on the bottom edge
        bool markers = false; // a dot on every vertex
        std::vector<std::vector<std::array<double, 2>>> lines;
        std::string xName, yName; // what x and y are, as the data table's columns name them
        bool logX = false; // x on a log scale too (a log–log plot); x ≤ 0 is not drawn
        // A plot of several curves (the Error section's): each curve's name and colour,
        // and for lines[i] its curve, curveOf[i]; with none, every line is the one curve
        // in the plots' colour of the curve colour, each line a piece of it.
        struct Curve
        {
            std::string name;
            plot::Rgb color;
        };
        std::vector<Curve> curves;
        std::vector<std::size_t> curveOf;

        // How every painter lays a plot out, in pixels: the frame's margins (the y
        // labels left of it, the title's band and a gap above, the x labels below) and
        // a dot's radius. A painter that sets the title apart from the plot (the page,
        // in an element above its canvas) leaves the title's band out.
        static constexpr int MarginLeft = 62;
        static constexpr int MarginRight = 10;
        static constexpr int TitleHeight = 12;
        static constexpr int MarginTop = TitleHeight + 8;
        static constexpr int MarginBottom = 18;
        static constexpr int MarkRadius = 2;

        // Where the lines go: the ranges of x and of the drawn y (log10 y on a log
        // scale, whole decades), and the labels of the axes, which every painter of a
        // plot draws alike.
        struct Axes
        {
            bool empty = true; // no finite point: the note stands in the frame instead
            bool zeros = false; // a log plot with values ≤ 0 (hollow marks on the bottom edge)
            double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
            std::string xMinLabel, xMaxLabel;
            std::vector<std::pair<double, std::string>> yTicks; // drawn y, label
        };
        Axes axes() const;
        // Whether the point is drawn as a vertex of its line (finite, and positive on a
        // log scale), and its drawn y.
        bool drawable(const std::array<double, 2> &p) const;
        double drawnX(double x) const;
        double drawnY(double y) const;
    };

    std::string verdict; // were 100 sweeps enough, to the pixel? Or that there is no Draw
    std::optional<std::string> faultHtml; // the fault's message, where it struck and why
    std::optional<std::string> hint; // the points do not run from left to right
    std::array<Plot, 3> plots; // the sweeps' largest changes, s′ (sampled), s″ through the moments
    // The numbers: the points; the last Draw's nodes, widths, moments, exact moments and
    // their differences; its pieces; its formula; the other end conditions.
    std::string numbersHtml;
    // After a function command (the Error section, whose tables are their numbers): the
    // splines' s − f, the polynomial's p − f, and the convergence of the largest error
    // with n (log–log); none otherwise.
    std::vector<Plot> errorPlots;

    static constexpr int SlopeSamplesPerPiece = 32;

    static SplineDetails of(const SplineReport &report);
};

// A plot as text, for screen readers (the desktop plot's accessible description, the
// page's figure): its title, how many values, the range of x, and the highest, lowest
// and last y with their x, at 4 digits; or its note when it is empty.
std::string plotSummary(const SplineDetails::Plot &plot);
// A plot's data as an HTML table: a row for every vertex with a finite x and y (x, y at
// the stored values' digits), and the piece it belongs to where the plot has several.
std::string plotTableHtml(const SplineDetails::Plot &plot);

// Text with &, <, > and " escaped for HTML.
std::string escapeHtml(std::string_view text);

} // namespace model
