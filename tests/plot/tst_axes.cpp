#include "surfacefixture.h"

#include "core/fault.h"
#include "plot/axisscale.h"
#include "plot/canvas.h"

#include <QTest>

#include <cmath>

using plot::AxisScale;

namespace {

constexpr plot::Rgb Red = plot::colors::Axes;

struct Label
{
    QPoint at;
    QString text;
};

// Where the axes of the default window put their labels (top-left corners).
QList<Label> defaultLabels()
{
    QList<Label> labels;
    for (int i = -4; i <= 3; ++i)
        labels.append({QPoint(250 + 50 * i + 3, 255), QString::number(i)});
    labels.append({QPoint(460, 255), QStringLiteral("*10")});
    labels.append({QPoint(480, 251), QStringLiteral("0")});
    const int tickRows[] = {458, 417, 375, 333, 292, 250, 208, 167, 125, 83};
    for (int i = -5; i <= 4; ++i)
        labels.append({QPoint(225, tickRows[i + 5] - 15), QString::number(i)});
    labels.append({QPoint(255, 10), QStringLiteral("    ")});
    labels.append({QPoint(255, 10), QStringLiteral("*10")});
    labels.append({QPoint(275, 3), QStringLiteral("0")});
    return labels;
}

} // namespace

class TestAxes : public QObject
{
    Q_OBJECT

private slots:
    void scale_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("firstTick");
        QTest::newRow("default x") << -5.0 << 5.0 << 1.0000000000000004 << 0 << -4;
        QTest::newRow("default y") << -6.0 << 6.0 << 1.0000000000000004 << 0 << -5;
        QTest::newRow("from zero starts at one") << 0.0 << 10.0 << 1.0000000000000004 << 0 << 1;
        QTest::newRow("first tick left of lo") << 2.5 << 10.0 << 1.0000000000000004 << 0 << 2;
        QTest::newRow("wider than 3e30 keeps 1e30") << 0.0 << 4e30 << 1e30 << 30 << 1;
        QTest::newRow("exactly 3e30 steps down") << 0.0 << 3e30 << -1.0 << 29 << 1;
    }

    void scale()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, step);
        QFETCH(int, exponent);
        const AxisScale s = AxisScale::forRange(lo, hi);
        if (step > 0)
            QCOMPARE(s.step, step);
        else
            QVERIFY(s.step > 1e29 && s.step < 1e29 * (1 + 1e-15));
        QCOMPARE(s.exponent, exponent);
        QTEST(s.firstTick(lo), "firstTick");
    }

    void emptyRangeFaults()
    {
        QVERIFY_THROWS_EXCEPTION(core::Fault, AxisScale::forRange(1, 1));
        QVERIFY_THROWS_EXCEPTION(core::Fault, AxisScale::forRange(1, -1));
    }

    // The default axes, pixel by pixel outside the text, and every label at its place.
    void defaultAxes()
    {
        SurfaceFixture s;
        s.image.XAxis(-5, 5, 0, Red);
        s.image.YAxis(-6, 6, 0, Red);

        for (int col = 0; col < 500; ++col)
            QCOMPARE(s.pixel(col, 250), Red);
        for (int row = 1; row < 500; ++row)
            QCOMPARE(s.pixel(250, row), Red);
        QCOMPARE(s.pixel(250, 0), plot::colors::Surface); // the final point of a line is not set

        QList<QRect> allowed{QRect(0, 250, 500, 1), QRect(250, 1, 1, 499)};
        for (int col = 50; col <= 400; col += 50) {
            for (int row = 247; row <= 252; ++row)
                QCOMPARE(s.pixel(col, row), Red);
            if (col != 250) // elsewhere the tick ends where it should
                QCOMPARE(s.pixel(col, 253), plot::colors::Surface);
            allowed << QRect(col, 247, 1, 6);
        }
        for (int row : {458, 417, 375, 333, 292, 250, 208, 167, 125, 83}) {
            for (int col = 247; col <= 252; ++col)
                QCOMPARE(s.pixel(col, row), Red);
            if (row != 250)
                QCOMPARE(s.pixel(253, row), plot::colors::Surface);
            allowed << QRect(247, row, 6, 1);
        }

        for (const Label &label : defaultLabels()) {
            const QRect box = plot::Canvas::textBox(label.at.x(), label.at.y(), label.text);
            allowed << box;
            if (label.text.trimmed().isEmpty())
                continue;
            bool inked = false;
            for (int row = box.top(); row <= box.bottom(); ++row)
                for (int col = box.left(); col <= box.right(); ++col)
                    inked = inked || s.pixel(col, row) == Red;
            QVERIFY2(inked, qPrintable(QStringLiteral("no ink for label \"%1\"").arg(label.text)));
        }

        for (const QPoint &p : s.painted()) {
            QVERIFY2(s.pixel(p.x(), p.y()) == Red, "a pixel neither white nor red");
            const bool expected = std::any_of(allowed.cbegin(), allowed.cend(),
                                              [p](const QRect &r) { return r.contains(p); });
            QVERIFY2(expected, qPrintable(QStringLiteral("stray pixel at (%1, %2)").arg(p.x()).arg(p.y())));
        }
    }
};

QTEST_MAIN(TestAxes)
#include "tst_axes.moc"
