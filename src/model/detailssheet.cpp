/*
 * Builds one standalone HTML page as a string from an already computed SplineDetails and a script
 * text. The page is appended strictly from top to bottom: head and style, verdict, the optional
 * fault and hint, the plots, the numbers, the optional error plots, and the script. Every plot
 * goes through one helper that scales the plot's points into a fixed box and returns inline SVG,
 * followed by a colour key if it has several curves. Plain texts are escaped as they are inserted,
 * but the members ending in Html go in as they are and must already be markup.
 */
#include "detailssheet.h"

#include "plot/rgb.h"
#include "texts/catalog.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <string>
#include <vector>

namespace model {
namespace {

// A plot's box, in CSS pixels, as the Details window lays one out: the sweeps' plot
// across the width of the two below it.
constexpr int PlotWidth = 300;
// Style repeats these 16 pixels as the margin and the gap between plots, so the two have to change
// together.
constexpr int PlotGap = 16;
// The whole box, margins included; the curves get what MarginTop and MarginBottom leave of it.
constexpr int PlotHeight = 170;
using Plot = SplineDetails::Plot;
constexpr int MarginLeft = Plot::MarginLeft;
constexpr int MarginRight = Plot::MarginRight;
constexpr int MarginTop = Plot::MarginTop;
constexpr int MarginBottom = Plot::MarginBottom;
constexpr double MarkRadius = Plot::MarkRadius;

// Every computed coordinate is written with two decimals, so 46.5 becomes 46.50. fmt ignores the
// locale here, which keeps the decimal point that SVG requires.
std::string at(double v)
{
    return fmt::format("{:.2f}", v);
}

// Each channel is padded to two digits, as CSS needs: (0, 128, 255) gives #0080ff.
std::string hexColor(plot::Rgb c)
{
    return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
}

// A plot as SVG: its lines in the default curve's colour, or each in its curve's.
std::string plotSvg(const SplineDetails::Plot &plot, int boxWidth)
{
    const std::string single = hexColor(plot::colors::DefaultCurve);
    const double left = MarginLeft, top = MarginTop, width = boxWidth - MarginLeft - MarginRight,
                 height = PlotHeight - MarginTop - MarginBottom;
    // The viewBox has the same size as the element, so one SVG unit is one CSS pixel and the
    // coordinates below need no further scaling.
    std::string svg = fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" "
                                  "viewBox=\"0 0 {} {}\" font-size=\"11\">\n",
                                  boxWidth, PlotHeight, boxWidth, PlotHeight);
    svg += fmt::format("<text x=\"{}\" y=\"14\">{}</text>\n", MarginLeft, escapeHtml(plot.title));
    // The frame lies half a pixel outside the drawing area. Its one-pixel stroke then fills the
    // pixels just beyond the edge and covers none of the area: with a left of 40, x = 39.5 and the
    // stroke spans 39 to 40.
    svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#a0a0a0\"/>\n",
                       at(left - 0.5), at(top - 0.5), at(width + 1), at(height + 1));
    const SplineDetails::Plot::Axes axes = plot.axes();
    // An empty plot shows its note centred in the frame. It returns before the scaling below,
    // which divides by the ranges of the axes, and so gets no curve key either.
    if (axes.empty)
        return svg
             + fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\" dominant-baseline=\"middle\">{}</text>\n",
                           at(left + width / 2), at(top + height / 2), escapeHtml(plot.note))
             + "</svg>\n";
    // Takes a raw x and applies drawnX itself, whereas toY expects a y that has already been
    // through drawnY. Passing a raw y of a curve to toY would misplace it wherever drawnY changes
    // the value.
    auto toX = [&](double x) { return left + (plot.drawnX(x) - axes.xMin) / (axes.xMax - axes.xMin) * width; };
    // SVG's y grows downwards, so yMin lands on the bottom edge and yMax on the top one.
    auto toY = [&](double y) { return top + height - (y - axes.yMin) / (axes.yMax - axes.yMin) * height; };
    svg += fmt::format("<text x=\"{}\" y=\"{}\">{}</text>\n", at(left), at(top + height + 13), escapeHtml(axes.xMinLabel));
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}</text>\n", at(left + width), at(top + height + 13),
                       escapeHtml(axes.xMaxLabel));
    // The tick values go to toY directly, being in drawn units already. SVG paints in document
    // order, so these grid lines come first and lie beneath the curves.
    for (const auto &[y, text] : axes.yTicks) {
        svg += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"#e0e0e0\"/>\n", at(left), at(toY(y)),
                           at(left + width));
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\" dominant-baseline=\"middle\">{}</text>\n",
                           MarginLeft - 4, at(toY(y)), escapeHtml(text));
    }
    for (std::size_t k = 0; k < plot.lines.size(); ++k) {
        const auto &line = plot.lines[k];
        // With several curves, curveOf must hold a valid index into curves for every line; nothing
        // checks it here.
        const std::string color = plot.curves.empty() ? single : hexColor(plot.curves[plot.curveOf[k]].color);
        std::string path;
        // Whether the path has a point to continue from: M starts a stretch, L extends it.
        bool open = false;
        for (const auto &p : line) {
            // A point that cannot be drawn breaks the line instead of being bridged: A, B, bad, C,
            // D become M A L B M C L D.
            if (!plot.drawable(p)) {
                open = false;
                continue;
            }
            path += fmt::format("{}{} {} ", open ? 'L' : 'M', at(toX(p[0])), at(toY(plot.drawnY(p[1]))));
            open = true;
        }
        // A line without one drawable point gets no path element; otherwise the last separator
        // space is cut off.
        if (!path.empty()) {
            path.pop_back();
            svg += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\"/>\n", path, color);
        }
        // A second pass, so that the marks are painted over the path. Points whose x has no place
        // on the axis are skipped, which leaves below only those undrawable because of their y.
        for (const auto &p : line) {
            if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || (plot.logX && p[0] <= 0))
                continue;
            // These marks appear even when markers is off, and are half a pixel larger in radius
            // than the filled ones.
            if (!plot.drawable(p)) // no logarithm: a hollow mark on the bottom edge
                svg += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"white\" stroke=\"{}\"/>\n", at(toX(p[0])),
                                   at(top + height), at(MarkRadius + 0.5), color);
            else if (plot.markers)
                svg += fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>\n", at(toX(p[0])),
                                   at(toY(plot.drawnY(p[1]))), at(MarkRadius), color);
        }
    }
    if (axes.zeros)
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}</text>\n", at(left + width - 4),
                           at(top + height - 6), escapeHtml(texts::tr(texts::Id::DetailsPlotZeros)));
    svg += "</svg>\n";
    // The key to a plot of several curves, under it.
    if (!plot.curves.empty()) {
        // The key is HTML after the closing svg tag, so such a plot yields two sibling elements;
        // the figure around each error plot keeps them together.
        std::vector<std::string> items;
        for (const SplineDetails::Plot::Curve &c : plot.curves)
            items.push_back(fmt::format("<span style=\"border-top: 2px solid {}\">&nbsp;&nbsp;&nbsp;&nbsp;</span> {}",
                                        hexColor(c.color), escapeHtml(c.name)));
        svg += fmt::format("<p class=\"curve-key\">{}</p>\n", fmt::join(items, " "));
    }
    return svg;
}

// The selectors must match the ids and classes written by plotSvg and detailsSheet. The page-break
// rules act in print, keeping headings with what follows and rows and plots in one piece.
constexpr std::string_view Style = R"(body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; margin: 1.5em; }
#details-fault { border: 1px solid #c00000; padding: 4px; background: #fff0f0; }
#details-plots svg { margin: 0 16px 16px 0; }
#details-error-plots { display: flex; flex-wrap: wrap; gap: 0 16px; }
#details-error-plots figure { margin: 0 0 16px; }
.curve-key { margin: 2px 0 0; font-size: 9pt; }
#details-script { border-top: 1px solid #a0a0a0; padding-top: 0.5em; white-space: pre-wrap; }
h3, h4 { page-break-after: avoid; }
tr, svg { page-break-inside: avoid; }
)";

} // namespace

std::string detailsSheet(const SplineDetails &details, std::string_view script)
{
    const std::string title = escapeHtml(texts::tr(texts::Id::DetailsTitle));
    std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + "</title>\n<style>\n";
    html += Style;
    html += "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n";
    html += "<p id=\"details-verdict\">" + escapeHtml(details.verdict) + "</p>\n";
    // Inserted unescaped, since it is markup; without a fault the paragraph is left out
    // altogether.
    if (details.faultHtml)
        html += "<p id=\"details-fault\">" + *details.faultHtml + "</p>\n";
    if (details.hint)
        html += "<p id=\"details-hint\">" + escapeHtml(*details.hint) + "</p>\n";
    html += "<div id=\"details-plots\">\n";
    // The first plot is 2 · 300 + 16 = 616 pixels wide, the others 300 each.
    for (std::size_t k = 0; k < details.plots.size(); ++k)
        html += plotSvg(details.plots[k], k == 0 ? 2 * PlotWidth + PlotGap : PlotWidth);
    html += "</div>\n<div id=\"details-numbers\">" + details.numbersHtml + "</div>\n";
    if (!details.errorPlots.empty()) {
        html += "<div id=\"details-error-plots\">\n";
        for (const SplineDetails::Plot &plot : details.errorPlots)
            html += "<figure>" + plotSvg(plot, PlotWidth) + "</figure>\n";
        html += "</div>\n";
    }
    html += "<h2>" + escapeHtml(texts::tr(texts::Id::DetailsScriptHeading)) + "</h2>\n<p>"
          + escapeHtml(texts::tr(texts::Id::DetailsScriptNote)) + "</p>\n";
    // The pre element keeps the script's line breaks, and escaping lets characters such as < and &
    // show as they were typed.
    html += "<pre id=\"details-script\">" + escapeHtml(script) + "</pre>\n</body>\n</html>\n";
    return html;
}

} // namespace model
