#include "model/session.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using model::Message;
using model::Outcome;
using model::Session;
using plot::Rgb;

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(std::optional<Rgb>)

// Readable failures.
namespace plot {
char *toString(const Rgb &c)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}
} // namespace plot
namespace model {
char *toString(const Outcome &o)
{
    return QTest::toString(o ? QString::fromStdString(o->text) : QStringLiteral("(nothing)"));
}
} // namespace model

namespace {

constexpr Rgb Blue = plot::colors::DefaultCurve;
constexpr Rgb Red{255, 0, 0};

Rgb pixel(const Session &s, int col, int row)
{
    const uchar *p = s.Draw2D().surface().scanLine(row) + 3 * col;
    return {p[2], p[1], p[0]};
}

QList<QPoint> pixelsOf(const Session &s, Rgb colour)
{
    QList<QPoint> out;
    for (int row = 0; row < 500; ++row)
        for (int col = 0; col < 500; ++col)
            if (pixel(s, col, row) == colour)
                out.append(QPoint(col, row));
    return out;
}

void click(Session &s, const QList<QPoint> &points)
{
    for (const QPoint &p : points)
        QCOMPARE(s.SetPoint(p.x(), p.y()), Outcome());
}

Outcome error(const char *text)
{
    return Message{Message::Kind::Error, text};
}

Outcome information(const std::string &text)
{
    return Message{Message::Kind::Information, text};
}

const QList<QPoint> Arch{{50, 250}, {250, 125}, {450, 250}};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void startUp()
    {
        const Session s;
        QCOMPARE(s.PointCount(), 0);
        QCOMPARE(s.curveColor(), Blue);
        QCOMPARE(s.Draw2D().surface().width(), 500);
        QCOMPARE(s.Draw2D().surface().height(), 500);
        QCOMPARE(pixel(s, 250, 250), plot::colors::Axes);
        QCOMPARE(pixel(s, 0, 0), plot::colors::Surface);
    }

    void pointEntry()
    {
        Session s;
        click(s, {{250, 250}, {5, 5}, {489, 10}});
        QCOMPARE(s.PointCount(), 3);
        QCOMPARE(s.Points()[0].x, 0.0);
        QCOMPARE(s.Points()[0].y, 0.0);
        QCOMPARE(s.Points()[1].x, -4.9);
        QCOMPARE(pixel(s, 240, 250), plot::colors::Marker);
        QCOMPARE(pixel(s, 250, 260), plot::colors::Marker);
        QCOMPARE(pixel(s, 5, 5), plot::colors::Surface); // recorded, but no cross fits there
        QCOMPARE(pixel(s, 489, 20), plot::colors::Marker);
    }

    // A point typed in world coordinates: the cross sits on its pixel (rounded half to
    // even) when it fits whole, and the doubles are kept as given.
    void worldPoint_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("cross"); // (-1, -1): none drawn
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("origin") << 0.0 << 0.0 << QPoint(250, 250) << Outcome();
        QTest::newRow("halves to even") << 0.25 << 0.0 << QPoint(262, 250) << Outcome();
        QTest::newRow("Runge node") << 0.2 << 0.5 << QPoint(260, 229) << Outcome();
        QTest::newRow("arm off the surface") << 4.9 << 0.0 << QPoint(-1, -1) << Outcome();
        QTest::newRow("far outside the window") << -1e6 << 1e6 << QPoint(-1, -1) << Outcome();
        QTest::newRow("pixel beyond int32") << 1e300 << 0.0 << QPoint(-1, -1)
                                            << error("Invalid floating point operation.");
        QTest::newRow("row beyond int32") << 0.0 << -1e12 << QPoint(-1, -1)
                                          << error("Invalid floating point operation.");
    }

    void worldPoint()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, cross);
        Session s;
        const plot::Raster before = s.Draw2D().surface();
        QTEST(s.SetWorldPoint(x, y), "outcome");
        QFETCH(Outcome, outcome);
        QCOMPARE(s.PointCount(), outcome ? 0 : 1);
        if (!outcome) {
            QCOMPARE(s.Points()[0].x, x);
            QCOMPARE(s.Points()[0].y, y);
        }
        const QList<QPoint> marker = pixelsOf(s, plot::colors::Marker);
        if (cross == QPoint(-1, -1)) {
            QCOMPARE(s.Draw2D().surface(), before);
        } else {
            QCOMPARE(marker.size(), 41);
            for (const QPoint &p : marker)
                QVERIFY((p.y() == cross.y() && std::abs(p.x() - cross.x()) <= 10)
                        || (p.x() == cross.x() && std::abs(p.y() - cross.y()) <= 10));
        }
    }

    // A press is the world point of its pixel: both ways give the same surface and list.
    void worldPointOfAPressIsThePress()
    {
        Session pressed, typed;
        for (const QPoint &p : Arch) {
            pressed.SetPoint(p.x(), p.y());
            const plot::Viewport &v = typed.Draw2D().viewport();
            typed.SetWorldPoint(v.ToWorldX(p.x()), v.ToWorldY(p.y()));
        }
        QCOMPARE(pressed.Cubic_Spline(), Outcome());
        QCOMPARE(typed.Cubic_Spline(), Outcome());
        QCOMPARE(typed.Draw2D().surface(), pressed.Draw2D().surface());
        QCOMPARE(typed.PointCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(typed.Points()[i].x, pressed.Points()[i].x);
            QCOMPARE(typed.Points()[i].y, pressed.Points()[i].y);
        }
    }

    void pointListFull()
    {
        Session s;
        for (int i = 0; i < core::CurveCapacity; ++i)
            QCOMPARE(s.SetPoint(5, 5), Outcome());
        const plot::Raster before = s.Draw2D().surface();
        QCOMPARE(s.SetPoint(250, 250), information(model::messages::PointListFull));
        QCOMPARE(s.SetWorldPoint(0, 0), information(model::messages::PointListFull));
        QCOMPARE(s.PointCount(), core::CurveCapacity);
        QCOMPARE(s.Draw2D().surface(), before);
    }

    // Three clicks make an arch: Step = 0.04 is stored as 0.040000000000020464, so the
    // running sum passes x = 4 at the 200th step and 200 samples (0 … 199) are joined.
    void arch()
    {
        Session s;
        click(s, Arch);
        QCOMPARE(s.Cubic_Spline(), Outcome());
        const QList<QPoint> curve = pixelsOf(s, Blue);
        const auto [left, right] = std::minmax_element(curve.cbegin(), curve.cend(),
                                                       [](QPoint a, QPoint b) { return a.x() < b.x(); });
        QCOMPARE(left->x(), 50);
        QCOMPARE(right->x(), 448);
        QCOMPARE(pixel(s, 250, 125), Blue);
        QCOMPARE(s.spline().SplineX[2].toDouble(), 4.0);

        const plot::Raster once = s.Draw2D().surface();
        QCOMPARE(s.Cubic_Spline(), Outcome());
        QCOMPARE(s.Draw2D().surface(), once);
    }

    void clickBetweenDraws()
    {
        Session s;
        click(s, Arch);
        s.Cubic_Spline();
        const QList<QPoint> first = pixelsOf(s, Blue);
        click(s, {{470, 100}});
        QCOMPARE(s.Cubic_Spline(), Outcome());
        const QList<QPoint> both = pixelsOf(s, Blue);
        for (const QPoint &p : first)
            QVERIFY(both.contains(p) || pixel(s, p.x(), p.y()) == plot::colors::Marker);
        QVERIFY(std::any_of(both.cbegin(), both.cend(), [](QPoint p) { return p.x() > 460; }));
    }

    void faults_data()
    {
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("drawsNothing");
        QTest::newRow("equal neighbouring x") << QList<QPoint>{{100, 200}, {100, 300}, {300, 250}}
                                              << error("Floating point division by zero.") << true;
        QTest::newRow("widths that cancel") << QList<QPoint>{{100, 200}, {300, 300}, {100, 250}}
                                            << error("Floating point division by zero.") << true;
        QTest::newRow("x decreasing: one sample") << QList<QPoint>{{450, 250}, {250, 125}, {50, 250}}
                                                  << information(model::messages::PointsOutOfOrder) << true;
        QTest::newRow("moments beyond Real48")
            << QList<QPoint>{{316, 350}, {150, 147}, {275, 463}, {155, 165}, {199, 419}}
            << error("Floating point overflow.") << true;
        QTest::newRow("pixel beyond int32")
            << QList<QPoint>{{151, 409}, {333, 126}, {272, 354}, {328, 306}}
            << error("Invalid floating point operation.") << false;
        QTest::newRow("two points at one x") << QList<QPoint>{{100, 200}, {100, 300}}
                                             << error("Invalid floating point operation.") << true;
    }

    void faults()
    {
        QFETCH(QList<QPoint>, clicks);
        QFETCH(bool, drawsNothing);
        Session s;
        click(s, clicks);
        const plot::Raster before = s.Draw2D().surface();
        QTEST(s.Cubic_Spline(), "outcome");
        if (drawsNothing)
            QCOMPARE(s.Draw2D().surface(), before);
        // What the command stored before it stopped stays: the nodes, and the points.
        QCOMPARE(s.PointCount(), int(clicks.size()));
        QCOMPARE(s.spline().SplineX[0].toDouble(), core::Real48(s.Points()[0].x).toDouble());
        // The program goes on: the next command works.
        QCOMPARE(s.ClearImage(), Outcome());
    }

    void pointCountOutsideTheCurveRange_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("none") << 0 << information(model::messages::TooFewPoints);
        QTest::newRow("one") << 1 << information(model::messages::TooFewPoints);
        QTest::newRow("52") << 52 << information(model::messages::TooManyPoints);
        QTest::newRow("51 draws") << 51 << Outcome();
    }

    void pointCountOutsideTheCurveRange()
    {
        QFETCH(int, count);
        Session s;
        for (int i = 0; i < count; ++i)
            s.SetPoint(20 + 9 * i, 250 + ((i * 37) % 90) - 45);
        const plot::Raster before = s.Draw2D().surface();
        QTEST(s.Cubic_Spline(), "outcome");
        const bool drawn = s.Draw2D().surface() != before;
        QCOMPARE(drawn, count == 51);
        if (!drawn) // the node arrays are untouched
            QCOMPARE(s.spline().SplineX[0].toDouble(), 0.0);
    }

    void twoPointsDrawAStraightSegment()
    {
        Session s;
        click(s, {{100, 100}, {400, 250}});
        QCOMPARE(s.Cubic_Spline(), Outcome());
        const QList<QPoint> line = pixelsOf(s, Blue);
        QVERIFY(line.size() >= 290);
        for (const QPoint &p : line) // on the line row = 100 + (col − 100)/2, to a pixel
            QVERIFY(std::abs(2 * (p.y() - 100) - (p.x() - 100)) <= 2);
    }

    // The first and last node share their x, so Step is zero and T never passes x_n: the
    // sampling stops once every abscissa in the buffer has its value.
    void zeroStepEnds()
    {
        Session s;
        click(s, {{100, 250}, {150, 200}, {250, 300}, {100, 260}});
        QCOMPARE(s.Cubic_Spline(), information(model::messages::PointsOutOfOrder));
    }

    // A Draw that runs to its end over points whose x does not strictly increase draws
    // what it draws and then says so; a Draw that faults says only its fault.
    void outOfOrderHint_data()
    {
        QTest::addColumn<QList<QPoint>>("before"); // clicked and drawn first
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<Outcome>("outcome");
        const Outcome hint = information(model::messages::PointsOutOfOrder);
        QTest::newRow("left to right") << QList<QPoint>{} << Arch << Outcome();
        QTest::newRow("right to left") << QList<QPoint>{} << QList<QPoint>{{450, 250}, {250, 125}, {50, 250}} << hint;
        QTest::newRow("a point added between two others")
            << QList<QPoint>{{50, 250}, {450, 250}} << QList<QPoint>{{250, 125}} << hint;
        QTest::newRow("two points, right to left") << QList<QPoint>{} << QList<QPoint>{{400, 250}, {100, 200}} << hint;
        QTest::newRow("equal neighbouring x: the fault only")
            << QList<QPoint>{} << QList<QPoint>{{100, 200}, {100, 300}, {300, 250}} << error("Floating point division by zero.");
        QTest::newRow("two points at one x: the fault only")
            << QList<QPoint>{} << QList<QPoint>{{100, 200}, {100, 300}} << error("Invalid floating point operation.");
    }

    void outOfOrderHint()
    {
        QFETCH(QList<QPoint>, before);
        QFETCH(QList<QPoint>, clicks);
        Session s;
        click(s, before);
        if (!before.isEmpty())
            QCOMPARE(s.Cubic_Spline(), Outcome());
        click(s, clicks);
        QTEST(s.Cubic_Spline(), "outcome");
    }

    void clearRestoresTheStartUpSurface()
    {
        Session s;
        click(s, Arch);
        s.ChangeColor(Red);
        s.Cubic_Spline();
        const core::Real48 moment = s.spline().SplineM[1];
        QCOMPARE(s.ClearImage(), Outcome());
        QCOMPARE(s.Draw2D().surface(), Session().Draw2D().surface());
        QCOMPARE(s.PointCount(), 0);
        QCOMPARE(s.curveColor(), Red);
        QCOMPARE(s.spline().SplineM[1].toDouble(), moment.toDouble());
        QCOMPARE(s.Cubic_Spline(), information(model::messages::TooFewPoints));
    }

    void curveColor_data()
    {
        QTest::addColumn<QList<std::optional<Rgb>>>("answers");
        QTest::addColumn<Rgb>("curve");
        using Answers = QList<std::optional<Rgb>>;
        QTest::newRow("accept red") << Answers{Red} << Red;
        QTest::newRow("cancel first") << Answers{std::nullopt} << Blue;
        QTest::newRow("cancel after red") << Answers{Red, std::nullopt} << Red;
        QTest::newRow("red then green") << Answers{Red, Rgb{0, 255, 0}} << Rgb{0, 255, 0};
    }

    void curveColor()
    {
        QFETCH(QList<std::optional<Rgb>>, answers);
        QFETCH(Rgb, curve);
        Session s;
        for (const auto &answer : answers)
            QCOMPARE(s.ChangeColor(answer), Outcome());
        QCOMPARE(s.curveColor(), curve);
        click(s, Arch);
        s.Cubic_Spline();
        QCOMPARE(pixel(s, 250, 125), curve);
        QCOMPARE(pixel(s, 50, 240), plot::colors::Marker); // markers stay green
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
