// The Details window shows the model's Details content whole: for every script in
// tests/data, its verdict, fault, hint and numbers are the content's, and its plots the
// content's series.
#include "app/lineplot.h"
#include "app/splinedetails.h"

#include "model/commandlog.h"
#include "model/splinedetails.h"
#include "model/splinereport.h"
#include "script/script.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

// Each script becomes one data row, and its commands are replayed into a log that feeds both sides
// of the comparison: the window under test, and a content object built directly from the same
// session. The expected values are therefore computed at run time, and a change in the model's
// wording or numbers needs no edit here. What is checked is that the window passes the content on
// unchanged.
class TestDetailsWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheModelsContent_data();
    void showsTheModelsContent();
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
    // A child widget counts as visible only while its window is shown, so show() must come before
    // this.
    QCOMPARE(fault->isVisible(), content.faultHtml.has_value());
    if (content.faultHtml)
        QCOMPARE(fault->text(), QString::fromStdString(*content.faultHtml));
    const auto *hint = window.findChild<QLabel *>(QStringLiteral("hint"));
    QCOMPARE(hint->isVisible(), content.hint.has_value());
    if (content.hint)
        QCOMPARE(hint->text(), QString::fromStdString(*content.hint));
    // The browser gives back text without markup, so the expected HTML goes through a document of
    // its own to be reduced the same way.
    QTextDocument numbers;
    numbers.setHtml(QString::fromStdString(content.numbersHtml));
    QCOMPARE(window.findChild<QTextBrowser *>(QStringLiteral("numbers"))->toPlainText(), numbers.toPlainText());
    const QList<app::LinePlot *> plots = window.findChildren<app::LinePlot *>();
    // Plots are matched by index, so the window must hold them in the content's order; checking
    // the count first keeps k in range.
    QCOMPARE(plots.size(), qsizetype(content.plots.size()));
    for (qsizetype k = 0; k < plots.size(); ++k) {
        QCOMPARE(plots[k]->plot().title, content.plots[std::size_t(k)].title);
        QCOMPARE(plots[k]->plot().lines, content.plots[std::size_t(k)].lines);
    }
}

QTEST_MAIN(TestDetailsWindow)
#include "tst_detailswindow.moc"
