#include "plot/canvas.h"

#include <QTest>

using plot::Canvas;
using plot::Rgb;

namespace {

constexpr Rgb Pen{1, 2, 3};
constexpr Rgb Brush{9, 8, 7};
constexpr Rgb Blank{255, 255, 255};

// A small surface drawn as text, one letter a pixel: p pen, b brush, . untouched.
QStringList picture(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const uchar *p = image.constScanLine(y) + 3 * x;
            const Rgb c{p[2], p[1], p[0]};
            row += c == Pen ? QLatin1Char('p') : c == Brush ? QLatin1Char('b') : QLatin1Char('.');
        }
        rows << row;
    }
    return rows;
}

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_BGR888);
    image.fill(Qt::white);
    return image;
}

} // namespace

class TestCanvas : public QObject
{
    Q_OBJECT

private slots:
    void rectangleIsOutlinedAndFilled()
    {
        QImage image = blank(7, 5);
        Canvas canvas(image);
        canvas.penColor = Pen;
        canvas.brushColor = Brush;
        canvas.Rectangle(1, 0, 6, 4); // right and bottom edges excluded
        QCOMPARE(picture(image), QStringList({".ppppp.", ".pbbbp.", ".pbbbp.", ".ppppp.", "......."}));
        canvas.Rectangle(-2, 3, 3, 9); // clipped: only what lies on the surface
        QCOMPARE(picture(image).mid(3), QStringList({"pppppp.", "bbp...."}));
    }

    void lineLeavesOutItsLastPixelAndClips()
    {
        QImage image = blank(6, 3);
        Canvas canvas(image);
        canvas.penColor = Pen;
        canvas.MoveTo(1, 1);
        canvas.LineTo(4, 1);
        QCOMPARE(picture(image), QStringList({"......", ".ppp..", "......"}));
        QCOMPARE(canvas.penPosition(), QPoint(4, 1));
        canvas.MoveTo(5, 7); // from below the surface up to row 0, which is not set
        canvas.LineTo(5, 0);
        QCOMPARE(picture(image), QStringList({"......", ".ppp.p", ".....p"}));
    }

    void textSitsInAnOpaqueBox()
    {
        QImage image = blank(60, 30);
        Canvas canvas(image);
        canvas.fontColor = Pen;
        canvas.brushColor = Brush;
        canvas.TextOut(5, 4, QStringLiteral("-42"));
        const QRect box = Canvas::textBox(5, 4, QStringLiteral("-42"));
        QCOMPARE(box.topLeft(), QPoint(5, 4));
        QVERIFY(box.height() >= 11 && box.height() <= 16);
        const QStringList drawn = picture(image);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const char c = drawn[y][x].toLatin1();
                QCOMPARE(c != '.', box.contains(x, y)); // only the box is touched, all of it
                ink += c == 'p';
            }
        }
        QVERIFY(ink > 10); // glyphs in the font colour, one colour: no antialiasing
    }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
