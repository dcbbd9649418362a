#include "surfacefixture.h"

#include <QTest>

using plot::Rgb;

namespace {
constexpr Rgb Ink{1, 2, 3}; // distinct bytes, so a swapped channel shows
}

class TestRaster : public QObject
{
    Q_OBJECT

private slots:
    void pixelLine_data()
    {
        QTest::addColumn<QPoint>("p1");
        QTest::addColumn<QPoint>("p2");
        QTest::addColumn<QList<QPoint>>("pixels");

        QList<QPoint> column, row, diagonal;
        for (int y = 20; y <= 30; ++y)
            column << QPoint(7, y);
        for (int x = 10; x <= 20; ++x)
            row << QPoint(x, 5);
        for (int k = 0; k <= 3; ++k)
            diagonal << QPoint(3 + k, 3 + k);

        QTest::newRow("single pixel") << QPoint(10, 10) << QPoint(10, 10) << QList<QPoint>{{10, 10}};
        QTest::newRow("vertical down") << QPoint(7, 20) << QPoint(7, 30) << column;
        QTest::newRow("vertical up") << QPoint(7, 30) << QPoint(7, 20) << column;
        QTest::newRow("horizontal") << QPoint(10, 5) << QPoint(20, 5) << row;
        QTest::newRow("horizontal leftwards") << QPoint(20, 5) << QPoint(10, 5) << row;
        QTest::newRow("diagonal down") << QPoint(3, 3) << QPoint(6, 6) << diagonal;
        QTest::newRow("diagonal down leftwards") << QPoint(6, 6) << QPoint(3, 3) << diagonal;
        QTest::newRow("diagonal up") << QPoint(3, 6) << QPoint(6, 3)
                                     << QList<QPoint>{{6, 3}, {5, 4}, {4, 5}, {3, 6}};
        // Midpoint loops: the minor coordinate moves only when the decision value is > 0.
        const QList<QPoint> shallowDown{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
        const QList<QPoint> shallowUp{{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}};
        const QList<QPoint> steepDown{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}};
        const QList<QPoint> steepUp{{0, 4}, {0, 3}, {1, 2}, {1, 1}, {2, 0}};
        QTest::newRow("shallow down") << QPoint(0, 0) << QPoint(4, 2) << shallowDown;
        QTest::newRow("shallow down leftwards") << QPoint(4, 2) << QPoint(0, 0) << shallowDown;
        QTest::newRow("shallow up") << QPoint(0, 2) << QPoint(4, 0) << shallowUp;
        QTest::newRow("steep down") << QPoint(0, 0) << QPoint(2, 4) << steepDown;
        QTest::newRow("steep up") << QPoint(0, 4) << QPoint(2, 0) << steepUp;
        // Drawn left to right, a leftward steep line becomes the other steep case.
        QTest::newRow("steep down leftwards is steep up") << QPoint(2, 0) << QPoint(0, 4) << steepUp;
        QTest::newRow("steep up leftwards is steep down") << QPoint(2, 4) << QPoint(0, 0) << steepDown;
        QTest::newRow("shallow up leftwards") << QPoint(4, 0) << QPoint(0, 2) << shallowUp;
        QTest::newRow("corner to corner") << QPoint(499, 0) << QPoint(0, 499) << QList<QPoint>();
        // Dropped whole: one end off the surface.
        QTest::newRow("left of the surface") << QPoint(-1, 0) << QPoint(10, 10) << QList<QPoint>();
        QTest::newRow("below the surface") << QPoint(0, 0) << QPoint(10, 500) << QList<QPoint>();
        QTest::newRow("right of the surface") << QPoint(499, 3) << QPoint(500, 3) << QList<QPoint>();
        QTest::newRow("far away") << QPoint(INT32_MIN, 0) << QPoint(INT32_MAX, 0) << QList<QPoint>();
    }

    void pixelLine()
    {
        QFETCH(QPoint, p1);
        QFETCH(QPoint, p2);
        QFETCH(QList<QPoint>, pixels);
        SurfaceFixture s;
        s.image.PixelLine(p1, p2, Ink);
        const QList<QPoint> painted = s.painted();
        if (QTest::currentDataTag() == QByteArray("corner to corner")) {
            QCOMPARE(painted.size(), 500); // one pixel a row, both ends included
            QCOMPARE(painted.first(), QPoint(499, 0));
            QCOMPARE(painted.last(), QPoint(0, 499));
            return;
        }
        QCOMPARE(painted, SurfaceFixture::sorted(pixels));
        for (const QPoint &p : painted)
            QCOMPARE(s.pixel(p.x(), p.y()), Ink);
    }

    void crossOnlyWhereItFits_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("left edge") << QPoint(9, 100) << false;
        QTest::newRow("just inside left") << QPoint(10, 100) << true;
        QTest::newRow("just inside right") << QPoint(489, 100) << true;
        QTest::newRow("right edge") << QPoint(490, 100) << false;
        QTest::newRow("top edge") << QPoint(100, 9) << false;
        QTest::newRow("just inside top") << QPoint(100, 10) << true;
        QTest::newRow("just inside bottom") << QPoint(100, 489) << true;
        QTest::newRow("bottom edge") << QPoint(100, 490) << false;
    }

    void crossOnlyWhereItFits()
    {
        QFETCH(QPoint, centre);
        QFETCH(bool, drawn);
        SurfaceFixture s;
        const plot::Viewport &v = s.image.viewport();
        s.image.DrawCross({v.ToWorldX(centre.x()), v.ToWorldY(centre.y()), 0}, 10, Ink);
        QList<QPoint> expected;
        if (drawn) {
            for (int d = -10; d <= 10; ++d)
                expected << centre + QPoint(d, 0);
            for (int d = -10; d <= 10; ++d)
                if (d != 0)
                    expected << centre + QPoint(0, d);
        }
        QCOMPARE(s.painted(), SurfaceFixture::sorted(expected));
    }

    void curveDropsSegmentsOffTheSurface()
    {
        SurfaceFixture s;
        core::TCurve curve{};
        // Pixels (50, 250), (250, 600) — below the surface — and (450, 250).
        curve[0] = {-4, 0, 0};
        curve[1] = {0, -8.4, 0};
        curve[2] = {4, 0, 0};
        s.image.DrawCurve(curve, 3, Ink);
        QVERIFY(s.painted().isEmpty());

        curve[1] = {0, 3, 0}; // pixel (250, 125)
        s.image.DrawCurve(curve, 1, Ink);
        QVERIFY(s.painted().isEmpty());
        s.image.DrawCurve(curve, 0, Ink);
        QVERIFY(s.painted().isEmpty());

        s.image.DrawCurve(curve, 3, Ink);
        const QList<QPoint> painted = s.painted();
        QCOMPARE(painted.size(), 201 + 201 - 1); // two shallow segments sharing (250, 125)
        QVERIFY(painted.contains(QPoint(50, 250)) && painted.contains(QPoint(450, 250)));
        QCOMPARE(painted.first(), QPoint(250, 125));
    }
};

QTEST_GUILESS_MAIN(TestRaster)
#include "tst_raster.moc"
