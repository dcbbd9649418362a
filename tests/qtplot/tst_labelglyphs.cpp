// The plot layer's baked label glyphs against Qt: the committed table is what the baker
// makes from this Qt and this font today, and every label drawn from it has Qt's pixels.
#include "glyphbaker.h"

#include "plot/canvas.h"
#include "qtplot/labelfont.h"
#include "qtplot/surfaceimage.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <climits>

namespace {

constexpr plot::Rgb Background{90, 160, 30};
constexpr plot::Rgb Brush{250, 240, 230};
constexpr plot::Rgb Ink{200, 0, 0};

QColor qColor(plot::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Every text of one to three label characters: every glyph after every other one, at
// every running advance they make.
QStringList shortTexts()
{
    const QString chars = QString::fromLatin1(glyphbaker::LabelCharacters);
    QStringList texts;
    for (const QChar a : chars) {
        texts << QString(a);
        for (const QChar b : chars) {
            texts << QString(a) + b;
            for (const QChar c : chars)
                texts << QString(a) + b + c;
        }
    }
    return texts;
}

} // namespace

class TestLabelGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void bakedSourceIsCurrent()
    {
        QFile committed(QStringLiteral(SPLINEPAD_BAKED_GLYPHS));
        QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.fileName()));
        // On a difference: regenerate with splinepad-bake-label-glyphs and look at the diff.
        QCOMPARE(glyphbaker::bakedSource(), committed.readAll());
    }

    void labelsAsQtDrawsThem_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QPoint>("at");
        QStringList ticks;
        for (int i = -1000; i <= 1000; ++i)
            ticks << QString::number(i);
        for (const int i : {INT_MIN, INT_MIN + 1, -99999, 12345, 99999, INT_MAX - 1, INT_MAX})
            ticks << QString::number(i);
        const QStringList axes{QStringLiteral("*10"), QStringLiteral("    "), QString()};
        QTest::newRow("up to three characters") << shortTexts() << QPoint(3, 4);
        QTest::newRow("tick numbers") << ticks << QPoint(3, 4);
        QTest::newRow("axis texts") << axes << QPoint(3, 4);
        QTest::newRow("cut at the top left") << shortTexts() << QPoint(-4, -6);
        QTest::newRow("cut at the bottom right") << (ticks + axes) << QPoint(96, 12);
    }

    // Drawn on a 100 × 20 image over a background neither colour, so that the box shows.
    void labelsAsQtDrawsThem()
    {
        QFETCH(QStringList, texts);
        QFETCH(QPoint, at);
        const QFontMetrics metrics(qtplot::labelFont());
        for (const QString &text : texts) {
            const std::string label = text.toStdString();
            const plot::Rect box = plot::Canvas::textBox(at.x(), at.y(), label);
            QCOMPARE(box.width, metrics.horizontalAdvance(text));
            QCOMPARE(box.height, metrics.height());

            QImage byQt(100, 20, QImage::Format_BGR888);
            byQt.fill(qColor(Background));
            glyphbaker::drawLabel(byQt, at.x(), at.y(), text, qColor(Brush), qColor(Ink));

            plot::Raster raster(100, 20);
            plot::Canvas canvas(raster);
            canvas.penColor = canvas.brushColor = Background;
            canvas.Rectangle(0, 0, raster.width(), raster.height());
            canvas.brushColor = Brush;
            canvas.fontColor = Ink;
            canvas.TextOut(at.x(), at.y(), label);

            QVERIFY2(qtplot::surfaceImage(raster) == byQt, qPrintable(QLatin1Char('"') + text + QLatin1Char('"')));
        }
    }
};

QTEST_MAIN(TestLabelGlyphs)
#include "tst_labelglyphs.moc"
