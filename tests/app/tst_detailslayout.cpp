// The Details window's geometry: the tables of numbers as Qt lays them out, read back
// from the text layout of every cell, at 2, 11 and 51 points, in every style Qt has here.
#include "app/splinedetails.h"

#include "model/commandlog.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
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

} // namespace

class TestDetailsLayout : public QObject
{
    Q_OBJECT

private slots:
    void tableColumnsDoNotOverlap_data();
    void tableColumnsDoNotOverlap();
};

void TestDetailsLayout::tableColumnsDoNotOverlap_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("points");
    for (const QString &style : QStyleFactory::keys())
        for (int points : {2, 11, 51})
            QTest::addRow("%s, %d points", qPrintable(style), points) << style << points;
}

// Every cell's text on one line, and in every row of every table the text of a cell
// ends at least two spaces before the text of the next begins: closer, a minus sign
// reads as a dash joining two numbers.
void TestDetailsLayout::tableColumnsDoNotOverlap()
{
    QFETCH(QString, style);
    QFETCH(int, points);
    QApplication::setStyle(style);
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
    QCOMPARE(tables, 2); // the points and the last Draw
}

QTEST_MAIN(TestDetailsLayout)
#include "tst_detailslayout.moc"
