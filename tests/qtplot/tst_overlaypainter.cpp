// The overlay painter against the overlay table: every row, painted alone over a blank
// surface, strokes its curve with its own pen and names itself in the legend; a row whose
// curve does not exist leaves its pen colour off the image but still has its legend line.
// The legend looks as plot::Legend says, which the web edition's painters read too.
#include "qtplot/labelfont.h"
#include "qtplot/overlaypainter.h"

#include "plot/overlays.h"
#include "plot/viewport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Size = 500;
// The legend sits in the top-left corner; below this row only curves are painted.
constexpr int BelowLegend = 60;

struct Painted
{
    QImage image;

    bool anyPixel(int fromRow, const std::function<bool(QRgb)> &test) const
    {
        for (int row = fromRow; row < image.height(); ++row)
            for (int col = 0; col < image.width(); ++col)
                if (test(image.pixel(col, row)))
                    return true;
        return false;
    }
};

Painted paint(const std::vector<core::TPoint3D> &points, plot::Overlays which, QColor surface = Qt::white)
{
    plot::Viewport view;
    view.SetWindow(Size, Size, -5, 5, -6, 6);
    Painted p{QImage(Size, Size, QImage::Format_RGB32)};
    p.image.fill(surface);
    QPainter painter(&p.image);
    qtplot::OverlayPainter::paint(painter, view, p.image.size(), points, which);
    return p;
}

} // namespace

class TestOverlayPainter : public QObject
{
    Q_OBJECT

private slots:
    void eachRowPaintsWithItsPen_data();
    void eachRowPaintsWithItsPen();
    void legendAsStyled();
    void aLegendInChineseHasItsGlyphs();
};

void TestOverlayPainter::eachRowPaintsWithItsPen_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("exists");
    for (std::size_t row = 0; row < plot::OverlayCount; ++row) {
        const std::string name(plot::OverlayTable[row].name);
        QTest::addRow("%s", name.c_str()) << int(row) << true;
        QTest::addRow("%s, one point", name.c_str()) << int(row) << false;
    }
}

void TestOverlayPainter::eachRowPaintsWithItsPen()
{
    QFETCH(int, row);
    QFETCH(bool, exists);
    const std::vector<core::TPoint3D> points = exists
        ? std::vector<core::TPoint3D>{{-4, 0, 0}, {0, 3, 0}, {4, 0, 0}}
        : std::vector<core::TPoint3D>{{1, 1, 0}};
    plot::Overlays which;
    which.shown[std::size_t(row)] = true;
    if (exists) // the function row draws the session's function, and none without one
        which.settings.function = plot::FunctionCurve{"x^2/4", -4, 4};
    const Painted p = paint(points, which);

    const plot::Rgb pen = plot::OverlayTable[row].pen.color;
    // The legend's sample line is drawn without antialiasing: its colour is the pen's.
    const QRgb penColor = qRgb(pen.r, pen.g, pen.b);
    QCOMPARE(p.anyPixel(0, [&](QRgb c) { return c == penColor; }), exists);
    // The curve itself, below the legend, antialiased.
    QCOMPARE(p.anyPixel(BelowLegend, [](QRgb c) { return c != qRgb(255, 255, 255); }), exists);
    // The legend's text, black, whether or not the curve exists.
    QVERIFY(p.anyPixel(0, [](QRgb c) { return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64; }));
}

void TestOverlayPainter::legendAsStyled()
{
    const plot::LegendStyle &style = plot::Legend;
    QFont font = qtplot::labelFont();
    font.setPixelSize(style.pixelSize);
    QCOMPARE(QFontMetrics(font).height() + 2, style.lineHeight); // the font's height and 2

    // Two rows over a black surface: a box two lines high, its border in one grey, its
    // fill the white of its alpha over black.
    plot::Overlays which;
    which.shown[0] = which.shown[1] = true;
    const Painted p = paint({{-4, 0, 0}, {0, 3, 0}, {4, 0, 0}}, which, Qt::black);
    const int bottom = style.inset + 2 * style.padding + 2 * style.lineHeight - 1;
    const QRgb border = qRgb(style.border.r, style.border.g, style.border.b);
    for (const int row : {style.inset, style.inset + style.lineHeight, bottom})
        QCOMPARE(p.image.pixel(style.inset, row), border);
    QCOMPARE(p.image.pixel(style.inset, bottom + 1), qRgb(0, 0, 0));
    const QRgb fill = p.image.pixel(style.inset + 2, style.inset + 2);
    QVERIFY2(std::abs(qRed(fill) - style.fillAlpha) <= 1 && qRed(fill) == qGreen(fill) && qGreen(fill) == qBlue(fill),
             qPrintable(QString::number(qRed(fill))));
}

// Two Chinese legends, one character apart: drawn from a font that has their glyphs, not
// as the same empty box.
void TestOverlayPainter::aLegendInChineseHasItsGlyphs()
{
    const auto legendOf = [](const char *text) {
        plot::OverlayShapes shapes;
        shapes[0] = plot::OverlayShape{{}, text};
        QImage image(Size, Size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        qtplot::OverlayPainter::paint(painter, image.size(), shapes);
        return image.copy(0, 0, Size, BelowLegend);
    };
    QVERIFY(legendOf("\u6837") != legendOf("\u6761")); // 样, 条
}

QTEST_MAIN(TestOverlayPainter)
#include "tst_overlaypainter.moc"
