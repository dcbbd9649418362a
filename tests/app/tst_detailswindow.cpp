// The Details window shows the model's Details content whole: for every script in
// tests/data, its verdict, fault, hint and numbers are the content's, and its plots (the
// Error section's too, after a function command) the
// content's series, titles and text alternatives; and its fault box stays readable under a dark palette.
#include "app/lineplot.h"
#include "app/splinedetails.h"

#include "model/commandlog.h"
#include "model/splinedetails.h"
#include "model/splinereport.h"
#include "script/script.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

class TestDetailsWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheModelsContent_data();
    void showsTheModelsContent();
    void faultReadableInADarkPalette();
    void paintsSeveralCurvesOnLogLogAxes();
};

void TestDetailsWindow::showsTheModelsContent_data()
{
    QTest::addColumn<QString>("path");
    const QDir data(QStringLiteral(SPLINEPAD_SOURCE_DIR "/tests/data"));
    const QStringList scripts = data.entryList({QStringLiteral("*.script")}, QDir::Files, QDir::Name);
    // A wrong directory yields an empty list, which fails here instead of leaving nothing to
    // compare.
    QVERIFY(!scripts.isEmpty());
    for (const QString &name : scripts)
        QTest::newRow(qPrintable(name)) << data.filePath(name);
}

void TestDetailsWindow::showsTheModelsContent()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    model::CommandLog log;
    log.restart(script::parseScript(file.readAll().toStdString()).commands);
    app::SplineDetails window(log);
    window.show();
    const model::SplineDetails content = model::SplineDetails::of(model::SplineReport::build(log.session()));

    QCOMPARE(window.verdictText(), QString::fromStdString(content.verdict));
    const auto *fault = window.findChild<QLabel *>(QStringLiteral("fault"));
    QCOMPARE(fault->isVisible(), content.faultHtml.has_value());
    if (content.faultHtml)
        QCOMPARE(fault->text(), QString::fromStdString(*content.faultHtml));
    const auto *hint = window.findChild<QLabel *>(QStringLiteral("hint"));
    QCOMPARE(hint->isVisible(), content.hint.has_value());
    if (content.hint)
        QCOMPARE(hint->text(), QString::fromStdString(*content.hint));
    QTextDocument numbers;
    numbers.setHtml(QString::fromStdString(content.numbersHtml));
    QCOMPARE(window.findChild<QTextBrowser *>(QStringLiteral("numbers"))->toPlainText(), numbers.toPlainText());
    // The three plots, and the Error section's after a function command.
    const auto shownPlots = [&] {
        QList<app::LinePlot *> shown;
        for (app::LinePlot *p : window.findChildren<app::LinePlot *>())
            if (p->isVisible())
                shown << p;
        return shown;
    };
    const QList<app::LinePlot *> plots = shownPlots();
    std::vector<model::SplineDetails::Plot> expected(content.plots.begin(), content.plots.end());
    expected.insert(expected.end(), content.errorPlots.begin(), content.errorPlots.end());
    QCOMPARE(plots.size(), qsizetype(expected.size()));
    for (qsizetype k = 0; k < plots.size(); ++k) {
        QCOMPARE(plots[k]->plot().title, expected[std::size_t(k)].title);
        QCOMPARE(plots[k]->plot().lines, expected[std::size_t(k)].lines);
        // Its text alternative, and Enter to its data as a table, in a window that
        // follows the session.
        const model::SplineDetails::Plot &plot = expected[std::size_t(k)];
        QCOMPARE(plots[k]->accessibleName(), QString::fromStdString(plot.title));
        QVERIFY(plots[k]->accessibleDescription().startsWith(QString::fromStdString(model::plotSummary(plot))));
        QCOMPARE(plots[k]->focusPolicy(), Qt::StrongFocus);
        QTest::keyClick(plots[k], Qt::Key_Return);
        QTextBrowser *table = plots[k]->tableWindow();
        QVERIFY(table && table->isVisible() && table->isWindow());
        QTextDocument data;
        data.setHtml(QString::fromStdString(model::plotTableHtml(plot)));
        QCOMPARE(table->toPlainText(), data.toPlainText());
        if (k == 0) { // Escape closes it, and it opens again
            QTest::keyClick(table, Qt::Key_Escape);
            QVERIFY(!table->isVisible());
            QTest::keyClick(plots[k], Qt::Key_Space);
            QVERIFY(table->isVisible());
        }
    }
    log.restart({});
    window.refresh();
    // The Error section's plots go with the function, their tables too.
    QCOMPARE(shownPlots().size(), qsizetype(content.plots.size()));
    for (qsizetype k = qsizetype(content.plots.size()); k < plots.size(); ++k)
        QVERIFY(!plots[k]->tableWindow()->isVisible());
    for (app::LinePlot *plot : plots.mid(0, qsizetype(content.plots.size()))) {
        QVERIFY(plot->plot().lines.empty());
        QTextDocument data;
        data.setHtml(QString::fromStdString(model::plotTableHtml(plot->plot())));
        QCOMPARE(plot->tableWindow()->toPlainText(), data.toPlainText());
    }
}

// WCAG's relative luminance of an sRGB colour.
static double luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The fault's box has a light background of its own; under a dark system palette (light
// text) its text must still stand out from it by 4.5:1.
void TestDetailsWindow::faultReadableInADarkPalette()
{
    const QPalette normal = QApplication::palette();
    QPalette dark = normal;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    QApplication::setPalette(dark);

    // Two points with equal x: the Draw divides by zero.
    model::CommandLog log;
    log.restart(script::parseScript("click 250 250\nclick 250 100\nclick 350 200\ndraw\n").commands);
    app::SplineDetails window(log);
    window.show();
    auto *fault = window.findChild<QLabel *>(QStringLiteral("fault"));
    QVERIFY(fault->isVisible());
    QTRY_VERIFY(fault->height() >= fault->minimumSizeHint().height()); // laid out, whole
    const QImage shown = fault->grab().toImage();
    QApplication::setPalette(normal);

    // Inside the border: the background is the box's corner, the text its farthest pixel.
    const QColor background = shown.pixelColor(3, 3);
    double best = 1;
    for (int y = 3; y < shown.height() - 3; ++y)
        for (int x = 3; x < shown.width() - 3; ++x) {
            const double a = luminance(shown.pixelColor(x, y)), b = luminance(background);
            best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
}

// A plot of two curves on log–log axes: each line in its curve's colour, where log x and
// log y place it (a power law is straight: at the geometric mean of its ends' x it passes
// through the geometric mean of their y), and the labels at the ends of the x axis and at
// every decade of y.
void TestDetailsWindow::paintsSeveralCurvesOnLogLogAxes()
{
    using Plot = model::SplineDetails::Plot;
    Plot plot;
    plot.title = "convergence";
    plot.log = plot.logX = true;
    const QColor red(200, 0, 0), blue(0, 0, 200);
    plot.curves = {{"falls", {200, 0, 0}}, {"flat", {0, 0, 200}}};
    plot.lines = {{{4, 1e-1}, {64, 1e-5}}, {{4, 1e-2}, {64, 1e-2}}};
    plot.curveOf = {0, 1};
    app::LinePlot painter;
    painter.setPlot(plot);
    painter.resize(400, 200);
    const QImage shown = painter.grab().toImage();
    const QRectF frame(Plot::MarginLeft, Plot::MarginTop, painter.width() - Plot::MarginLeft - Plot::MarginRight,
                       painter.height() - Plot::MarginTop - Plot::MarginBottom);
    const Plot::Axes axes = plot.axes();
    const auto at = [&](double x, double y) {
        return QPoint(int(std::lround(frame.left() + (std::log10(x) - axes.xMin) / (axes.xMax - axes.xMin) * frame.width())),
                      int(std::lround(frame.bottom() - (std::log10(y) - axes.yMin) / (axes.yMax - axes.yMin) * frame.height())));
    };
    // Whether a pixel within a pixel of p has colour c.
    const auto near = [&](QPoint p, const QColor &c) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor s = shown.pixelColor(p + QPoint(dx, dy));
                if (std::abs(s.red() - c.red()) + std::abs(s.green() - c.green()) + std::abs(s.blue() - c.blue()) < 60)
                    return true;
            }
        return false;
    };
    QVERIFY(near(at(16, 1e-3), red));
    QVERIFY(!near(at(16, 1e-3), blue));
    QVERIFY(near(at(16, 1e-2), blue));
    QVERIFY(!near(at(16, 1e-2), red));

    // Text: dark grey pixels in a band outside the frame.
    const auto text = [&](const QRect &band) {
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                const QColor s = shown.pixelColor(x, y);
                if (qGray(s.rgb()) < 128 && std::abs(s.red() - s.blue()) < 30 && std::abs(s.red() - s.green()) < 30)
                    return true;
            }
        return false;
    };
    const int below = int(frame.bottom()) + 2, quarter = int(frame.width() / 4);
    QVERIFY(text(QRect(int(frame.left()), below, quarter, Plot::MarginBottom - 3))); // 4
    QVERIFY(text(QRect(int(frame.right()) - quarter, below, quarter, Plot::MarginBottom - 3))); // 64
    QCOMPARE(axes.yTicks.size(), std::size_t(5)); // 10⁻⁵ … 10⁻¹
    for (const auto &[y, label] : axes.yTicks) {
        const int row = at(4, std::pow(10.0, y)).y();
        QVERIFY2(text(QRect(0, row - 3, Plot::MarginLeft - 6, 7)), label.c_str());
    }
}

QTEST_MAIN(TestDetailsWindow)
#include "tst_detailswindow.moc"
