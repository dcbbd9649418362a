// The Details window's geometry: the tables of numbers as Qt lays them out, read back
// from the text layout of every cell, at 2, 11 and 51 points, in every style Qt has here
// and in every language, with no caption cut off;
// the Error section's plots with their titles and keys whole in every language, and
// contents no wider than the window at 1366 x 768;
// where the window goes on small and scaled screens, and when its contents scroll.
#include "app/lineplot.h"
#include "app/splinedetails.h"

#include "model/commandlog.h"
#include "script/script.h"
#include "texts/languages.h"
#include "ui/form.h"

#include <QAbstractButton>
#include <QLabel>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <string>

namespace {

// N clicks from left to right on a wave around the x axis, so that the numbers take
// both signs and every width the table has to hold.
void clickWave(model::CommandLog &log, int N)
{
    for (int i = 0; i < N; ++i) {
        model::Command click;
        click.kind = model::Command::Kind::Click;
        click.col = 25 + (450 * i) / (N - 1);
        click.row = 250 - int(std::lround(150.0 * std::sin(0.37 * i + 0.5)));
        log.run(click);
    }
    log.run(model::Command{});
}

// Where the text of a table cell is drawn, from the left of its first character to the
// right of its last, in document coordinates; and how many lines it took.
struct CellText
{
    qreal left = 0;
    qreal right = 0;
    int lines = 0;
};

CellText cellText(const QTextDocument &document, const QTextTableCell &cell)
{
    CellText text{1e9, -1e9, 0};
    for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid() && b.position() <= cell.lastCursorPosition().position();
         b = b.next()) {
        const QRectF block = document.documentLayout()->blockBoundingRect(b);
        const QTextLayout *layout = b.layout();
        for (int l = 0; l < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            if (line.textLength() == 0)
                continue;
            text.left = std::min(text.left, block.left() + line.cursorToX(line.textStart()));
            text.right = std::max(text.right, block.left() + line.cursorToX(line.textStart() + line.textLength()));
            ++text.lines;
        }
    }
    return text;
}

QRect toQRect(ui::form::Rect r)
{
    return {r.left, r.top, r.width, r.height};
}

// A window's client area with the frame the window manager may add around it.
QRect framed(QRect client, double scale)
{
    const int caption = int(std::ceil(ui::form::FrameCaption / scale));
    const int border = int(std::ceil(ui::form::FrameBorder / scale));
    return client.adjusted(-border, -caption, border, border);
}

} // namespace

class TestDetailsLayout : public QObject
{
    Q_OBJECT

private slots:
    void tableColumnsDoNotOverlap_data();
    void tableColumnsDoNotOverlap();
    void errorPlotsWhole_data();
    void errorPlotsWhole();
    void placement_data();
    void placement();
};

void TestDetailsLayout::tableColumnsDoNotOverlap_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("language");
    for (const std::string_view code : texts::languages()) {
        const QString language = QString::fromUtf8(code.data(), qsizetype(code.size()));
        for (const QString &style : QStyleFactory::keys())
            for (int points : {2, 11, 51})
                QTest::addRow("%s, %d points, %s", qPrintable(style), points, qPrintable(language))
                    << style << points << language;
    }
}

// Every cell's text on one line, and in every row of every table the text of a cell
// ends at least two spaces before the text of the next begins: closer, a minus sign
// reads as a dash joining two numbers. Every button's and label's caption has the room
// its size hint asks for.
void TestDetailsLayout::tableColumnsDoNotOverlap()
{
    QFETCH(QString, style);
    QFETCH(int, points);
    QFETCH(QString, language);
    QApplication::setStyle(style);
    texts::setLanguage(language.toStdString());
    model::CommandLog log;
    clickWave(log, points);
    app::SplineDetails details(log);
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    details.refresh();

    const QTextDocument &document = *details.findChild<QTextBrowser *>(QStringLiteral("numbers"))->document();
    const qreal gap = QFontMetricsF(document.defaultFont()).horizontalAdvance(QStringLiteral("  "));
    int tables = 0;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        ++tables;
        for (int r = 0; r < table->rows(); ++r) {
            CellText previous;
            for (int c = 0; c < table->columns(); ++c) {
                const CellText text = cellText(document, table->cellAt(r, c));
                if (text.lines == 0)
                    continue; // an empty cell (no width after the last node)
                QVERIFY2(text.lines == 1, qPrintable(QStringLiteral("table %1, row %2, column %3 wraps").arg(tables).arg(r).arg(c)));
                if (c > 0 && previous.lines > 0)
                    QVERIFY2(previous.right + gap <= text.left,
                             qPrintable(QStringLiteral("table %1, row %2: column %3 ends at %4, column %5 starts at %6")
                                            .arg(tables).arg(r).arg(c - 1).arg(previous.right).arg(c).arg(text.left)));
                previous = text;
            }
        }
    }
    // The points, the last Draw, and the nodes of each parametric spline (the closed one
    // needs three points).
    QCOMPARE(tables, points > 2 ? 4 : 3);

    for (const QAbstractButton *b : details.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&details) && !b->text().isEmpty())
            QVERIFY2(b->width() >= b->minimumSizeHint().width(), qPrintable(b->text()));
    for (const QLabel *l : details.findChildren<QLabel *>())
        if (l->isVisibleTo(&details) && !l->text().isEmpty() && !l->wordWrap())
            QVERIFY2(l->width() >= l->minimumSizeHint().width(), qPrintable(l->text()));
    texts::setLanguage("en");
}

void TestDetailsLayout::errorPlotsWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const std::string_view code : texts::languages())
        QTest::newRow(std::string(code).c_str()) << QString::fromUtf8(code.data(), qsizetype(code.size()));
}

// After a function command at the window's size on a 1366 x 768 screen: the contents
// fit the window's width (no sideways scroll), each of the Error section's plots has its
// title whole above its frame, each key under a plot the height its wrapped lines need,
// and no part of the window lower than its least height.
void TestDetailsLayout::errorPlotsWhole()
{
    using Plot = model::SplineDetails::Plot;
    QFETCH(QString, language);
    texts::setLanguage(language.toStdString());
    model::CommandLog log;
    log.restart(script::parseScript("function -5 5 11 equal 1/(1+x^2)\n").commands);
    app::SplineDetails details(log);
    details.resize(toQRect(ui::form::detailsPlacement({0, 0, 1366, 768}, 1)).size());
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    details.refresh();
    QTest::qWait(50); // the plots' new sizes laid out, level by level

    const auto *area = details.findChild<QScrollArea *>();
    QVERIFY2(area->horizontalScrollBar()->maximum() == 0,
             qPrintable(QStringLiteral("contents %1 px wide, viewport %2 px")
                            .arg(area->widget()->width()).arg(area->viewport()->width())));
    // The copy row's label wraps only where a language's words leave it no room.
    if (language == QLatin1String("en")) {
        const auto *copyLabel = details.findChild<QLabel *>(QStringLiteral("copyLabel"));
        QVERIFY(copyLabel->width() >= QLabel(copyLabel->text()).sizeHint().width());
    }
    int plots = 0;
    for (const app::LinePlot *plot : details.findChildren<app::LinePlot *>()) {
        if (!plot->isVisible() || plot->plot().curves.empty())
            continue;
        ++plots;
        const QString title = QString::fromStdString(plot->plot().title);
        QVERIFY2(plot->fontMetrics().horizontalAdvance(title) <= plot->width() - Plot::MarginLeft - Plot::MarginRight,
                 qPrintable(title));
    }
    QCOMPARE(plots, 3);
    for (const QLabel *key : details.findChild<QWidget *>(QStringLiteral("errorPlots"))->findChildren<QLabel *>())
        QVERIFY2(key->height() >= key->heightForWidth(key->width()), qPrintable(key->text()));
    // Nothing squeezed below its least height to make room for wrapped lines.
    for (const QWidget *w : area->widget()->findChildren<QWidget *>())
        if (w->isVisible())
            QVERIFY2(w->height() >= w->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1 %2: %3 px high, at least %4")
                                    .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                                    .arg(w->height()).arg(w->minimumSizeHint().height())));
    texts::setLanguage("en");
}

void TestDetailsLayout::placement_data()
{
    QTest::addColumn<QRect>("available"); // in logical pixels
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("scrolls");
    QTest::addRow("1366 x 768") << QRect(0, 0, 1366, 768) << 1.0 << false;
    QTest::addRow("1366 x 768, panel below") << QRect(0, 0, 1366, 736) << 1.0 << false;
    QTest::addRow("1366 x 768, panel above") << QRect(0, 27, 1366, 741) << 1.0 << false;
    QTest::addRow("1366 x 768 at 1.5") << QRect(0, 0, 911, 512) << 1.5 << true;
    QTest::addRow("1366 x 768 at 2") << QRect(0, 0, 683, 384) << 2.0 << true;
    QTest::addRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 1.0 << false;
    QTest::addRow("1920 x 1080 at 2") << QRect(0, 0, 960, 540) << 2.0 << true;
}

// The window and its frame stay on the screen; at scale 1 they keep clear of the other
// two windows' frames, and a screen with room gets the window's own size and place.
// Its contents scroll on the scaled screens only.
void TestDetailsLayout::placement()
{
    QFETCH(QRect, available);
    QFETCH(double, scale);
    QFETCH(bool, scrolls);
    const QRect place = toQRect(ui::form::detailsPlacement({available.left(), available.top(), available.width(),
                                                             available.height()}, scale));
    QVERIFY2(available.contains(framed(place, scale)), qPrintable(QStringLiteral("%1, %2, %3 x %4")
                                                                     .arg(place.left()).arg(place.top())
                                                                     .arg(place.width()).arg(place.height())));
    if (scale == 1) {
        QVERIFY(!framed(place, 1).intersects(framed(toQRect(ui::form::Draw2D), 1)));
        QVERIFY(!framed(place, 1).intersects(framed(toQRect(ui::form::Control_Panel), 1)));
    }
    if (available.contains(framed(toQRect(ui::form::Details), scale)))
        QCOMPARE(place, toQRect(ui::form::Details));

    model::CommandLog log;
    clickWave(log, 11);
    app::SplineDetails details(log);
    details.resize(place.size());
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    const auto *area = details.findChild<QScrollArea *>();
    QVERIFY(area);
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
}

QTEST_MAIN(TestDetailsLayout)
#include "tst_detailslayout.moc"
