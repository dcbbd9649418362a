#include "detailstext.h"

#include "model/numbertext.h"
#include "model/splineformula.h"
#include "model/splinereport.h"

#include <QStringList>

#include <cmath>

namespace app {
namespace {

// The room left of every column's text, in ems: the numbers are right-aligned, so with
// less a minus sign would sit against the number before it and read as a dash.
constexpr double ColumnGap = 1.2;

// A cell never wraps, and the table grows wider than the window (which then scrolls)
// rather than squeezing a column under its text.
QString cell(const QString &text, const char *tag = "td")
{
    return QStringLiteral("<%1 align=\"right\" style=\"white-space: nowrap; padding-left: %2em\">%3</%1>")
        .arg(QLatin1String(tag))
        .arg(ColumnGap)
        .arg(text);
}

QString head(const QStringList &titles)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &t : titles)
        row += cell(t, "th");
    return row + QStringLiteral("</tr>");
}

// a + b·u + c·u² + d·u³ with u = t − x, the signs folded in.
QString polynomial(const model::SplineReport::Piece &p)
{
    auto term = [](std::optional<double> v, const QString &power) {
        if (!v)
            return QStringLiteral(" + ?") + power;
        const QString sign = *v < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ");
        return sign + detailsNumber(std::fabs(*v)) + power;
    };
    const QString u = QStringLiteral("(t − %1)").arg(detailsNumber(p.from));
    return detailsNumber(p.a) + term(p.b, QStringLiteral("·") + u) + term(p.c, QStringLiteral("·") + u + QStringLiteral("²"))
         + term(p.d, QStringLiteral("·") + u + QStringLiteral("³"));
}

QString piecesHtml(const std::vector<model::SplineReport::Piece> &pieces)
{
    QString html;
    for (size_t i = 0; i < pieces.size(); ++i)
        html += QStringLiteral("<p>s<sub>%1</sub>(t) = %2 &nbsp; on [%3, %4]</p>")
                    .arg(i + 1)
                    .arg(polynomial(pieces[i]), detailsNumber(pieces[i].from), detailsNumber(pieces[i].to));
    return html;
}

// The not-a-knot, clamped and periodic splines on the same nodes, each with how far it
// strays from the exact natural spline, or why there is none.
QString endConditionsHtml(const model::SplineReport::Draw &d)
{
    QString html = QStringLiteral("<h3>Other end conditions</h3>");
    if (!d.endConditions)
        return html + QStringLiteral("<p>None: the nodes' x do not increase from node to node, and each of "
                                     "them needs that.</p>");
    const model::SplineReport::EndConditions &e = *d.endConditions;
    html += QStringLiteral("<p>The same nodes with other conditions at the ends, solved directly in extended "
                           "precision, set against the exact natural spline (s″ = 0 at both ends).</p>");
    const struct
    {
        QString title;
        QString meaning;
        const model::SplineReport::EndSpline &spline;
    } rows[] = {
        {QStringLiteral("Not-a-knot"),
         QStringLiteral("s‴ is continuous at x<sub>1</sub> and x<sub>n−1</sub>: the first two pieces are one cubic, "
                        "and so are the last two."),
         e.notAKnot},
        {QStringLiteral("Clamped"),
         QStringLiteral("The slopes at the ends are given: s′(x<sub>0</sub>) = %1, s′(x<sub>n</sub>) = %2.")
             .arg(fullNumber(e.slopes.left), fullNumber(e.slopes.right)),
         e.clamped},
        {QStringLiteral("Periodic"),
         QStringLiteral("s′ and s″ agree at both ends, for y<sub>0</sub> = y<sub>n</sub>."), e.periodic},
    };
    for (const auto &row : rows) {
        html += QStringLiteral("<h4>%1</h4><p>%2</p>").arg(row.title, row.meaning);
        if (row.spline.failure != core::EndFailure::None) {
            const std::string_view why = core::endFailureText(row.spline.failure);
            html += QStringLiteral("<p><b>None:</b> %1.</p>")
                        .arg(QString::fromUtf8(why.data(), qsizetype(why.size())).toHtmlEscaped());
            continue;
        }
        if (row.spline.maxPixelDistance)
            html += QStringLiteral("<p>Largest distance from the exact natural spline: %1 pixels, at x = %2.</p>")
                        .arg(QString::fromStdString(model::displayNumber(*row.spline.maxPixelDistance, 3)), detailsNumber(row.spline.distanceAt));
        html += piecesHtml(row.spline.pieces);
    }
    return html;
}

} // namespace

QString fullNumber(double x)
{
    return QString::fromStdString(model::numberText(x));
}

QString detailsNumber(double x)
{
    return QString::fromStdString(model::displayNumber(x));
}

QString detailsHtml(const model::SplineReport &report)
{
    QString html;
    html += QStringLiteral("<h3>Points (%1)</h3>").arg(report.points.size());
    if (report.points.empty())
        html += QStringLiteral("<p>No points yet: click on the drawing window.</p>");
    else {
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">") + head({"i", "x", "y"});
        for (size_t i = 0; i < report.points.size(); ++i)
            html += QStringLiteral("<tr>") + cell(QString::number(i)) + cell(fullNumber(report.points[i].x))
                  + cell(fullNumber(report.points[i].y)) + QStringLiteral("</tr>");
        html += QStringLiteral("</table>");
    }

    if (!report.draw) {
        html += QStringLiteral("<h3>Last Draw</h3><p>None since the start or the last Clear.</p>");
        return html;
    }
    const model::SplineReport::Draw &d = *report.draw;
    const bool faulted = d.fault.has_value();
    html += QStringLiteral("<h3>Last Draw: %1 points, n = %2</h3>").arg(d.pointCount).arg(d.pointCount - 1);
    if (faulted)
        html += QStringLiteral("<p><b>Stored before the fault:</b> the moments below are those the sweeps had stored "
                               "when the fault struck; the Draw went no further.</p>");
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">")
          + head({"i", "x<sub>i</sub>", "y<sub>i</sub>", "h<sub>i</sub>",
                  faulted ? "M<sub>i</sub> (before the fault)" : "M<sub>i</sub>", "exact M<sub>i</sub>",
                  "M<sub>i</sub> − exact"});
    for (int i = 0; i < int(d.nodes.size()); ++i) {
        html += QStringLiteral("<tr>") + cell(QString::number(i)) + cell(detailsNumber(d.nodes[i].x))
              + cell(detailsNumber(d.nodes[i].y))
              + cell(i < int(d.widths.size()) ? detailsNumber(d.widths[i]) : QString())
              + cell(detailsNumber(d.moments[i]));
        if (d.exactMoments)
            html += cell(detailsNumber((*d.exactMoments)[i]))
                  + cell(QString::fromStdString(model::displayNumber(d.moments[i] - (*d.exactMoments)[i], 3)));
        else
            html += cell(QStringLiteral("—")) + cell(QStringLiteral("—"));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    if (d.maxMomentError)
        html += QStringLiteral("<p>Largest |M<sub>i</sub> − exact<sub>i</sub>| = %1 (exact: the Thomas solve of the "
                               "same system in extended precision).</p>")
                    .arg(QString::fromStdString(model::displayNumber(*d.maxMomentError, 3)));
    else
        html += QStringLiteral("<p>No exact moments: the direct solve of the system meets a zero pivot (the system "
                               "is singular, or not solvable without pivoting).</p>");
    if (!d.sweepChanges.empty())
        html += QStringLiteral("<p>The last of %1 sweeps changed a moment by at most %2.</p>")
                    .arg(d.sweepChanges.size())
                    .arg(QString::fromStdString(model::displayNumber(d.sweepChanges.back(), 3)));
    html += QStringLiteral("<p>Samples computed: %1.</p>").arg(d.samples);

    html += QStringLiteral("<h3>Pieces%1</h3><p>s<sub>i</sub>(t) = a<sub>i</sub> + b<sub>i</sub>·(t − x<sub>i−1</sub>)"
                           " + c<sub>i</sub>·(t − x<sub>i−1</sub>)² + d<sub>i</sub>·(t − x<sub>i−1</sub>)³ on "
                           "[x<sub>i−1</sub>, x<sub>i</sub>]:</p>")
                .arg(faulted ? QStringLiteral(" (from the moments stored before the fault)") : QString());
    html += piecesHtml(d.pieces);

    const model::SplineFormula formula = model::SplineFormula::of(report);
    html += QStringLiteral("<h3>Formula</h3>");
    // One line a piece, however long: the browser scrolls sideways rather than break one.
    html += formula.exists() ? QStringLiteral("<p style=\"white-space: nowrap\">") + QString::fromStdString(formula.html())
                                   + QStringLiteral("</p>")
                             : QStringLiteral("<p>%1</p>").arg(QString::fromStdString(formula.problem()).toHtmlEscaped());
    return html + endConditionsHtml(d);
}

} // namespace app
