#include "core/fault.h"
#include "plot/viewport.h"

#include <QTest>

using plot::Viewport;

// The mapping of the program's default window: [−5, 5] × [−6, 6] on 500 × 500 pixels.
class TestViewport : public QObject
{
    Q_OBJECT

private:
    static Viewport defaults()
    {
        Viewport v;
        v.SetWindow(500, 500, -5, 5, -6, 6);
        return v;
    }

private slots:
    void coefficients()
    {
        const Viewport v = defaults();
        QCOMPARE(v.KX, 50.0);
        QCOMPARE(v.QX, 250.0);
        QCOMPARE(v.KY, 41.666666666666664); // 500/12 as a double
        QCOMPARE(v.QY, 250.0);
    }

    void toPixel_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("origin") << 0.0 << 0.0 << 250 << 250;
        QTest::newRow("top-left corner") << -5.0 << 6.0 << 0 << 0;
        QTest::newRow("one past bottom-right") << 5.0 << -6.0 << 500 << 500;
        QTest::newRow("half rounds down to even") << 0.25 << 3.0 << 262 << 125;
        QTest::newRow("half rounds up to even") << 0.75 << -3.0 << 288 << 375;
    }

    void toPixel()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        const Viewport v = defaults();
        QTEST(v.ToPixelX(x), "col");
        QTEST(v.ToPixelY(y), "row");
    }

    void roundTripEveryColumnAndRow()
    {
        const Viewport v = defaults();
        QCOMPARE(v.ToWorldX(300), 1.0);
        for (int i = 0; i < 500; ++i) {
            QCOMPARE(v.ToPixelX(v.ToWorldX(i)), i);
            QCOMPARE(v.ToPixelY(v.ToWorldY(i)), i);
        }
    }

    void faults()
    {
        const Viewport v = defaults();
        QVERIFY_THROWS_EXCEPTION(core::Fault, v.ToPixelX(1e8)); // 5e9 pixels: beyond int32
        QVERIFY_THROWS_EXCEPTION(core::Fault, v.ToPixelY(-1e300));
        Viewport empty;
        QVERIFY_THROWS_EXCEPTION(core::Fault, empty.SetWindow(500, 500, 1, 1, -6, 6));
    }
};

QTEST_GUILESS_MAIN(TestViewport)
#include "tst_viewport.moc"
