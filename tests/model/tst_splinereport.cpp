#include "model/session.h"
#include "model/splinereport.h"

#include "core/extended.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>

using model::Session;
using model::SplineReport;

namespace {

const QList<QPoint> Arch{{50, 250}, {250, 125}, {450, 250}};

Session &clicked(Session &s, const QList<QPoint> &points)
{
    for (const QPoint &p : points)
        s.SetPoint(p.x(), p.y());
    return s;
}

// 51 points from left to right, a wave over the whole width.
QList<QPoint> fiftyOne()
{
    QList<QPoint> points;
    for (int i = 0; i < 51; ++i)
        points.append(QPoint(20 + 9 * i, 250 + int(std::lround(150 * std::sin(i * 0.37)))));
    return points;
}

std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// The sets of the Draw command's faults, one for each place a fault can strike.
struct FaultCase
{
    const char *name;
    QList<QPoint> clicks;
};
const FaultCase Faults[] = {
    {"equal neighbouring x", {{100, 200}, {100, 300}, {300, 250}}},
    {"widths that cancel", {{100, 200}, {300, 300}, {100, 250}}},
    {"moments beyond Real48", {{316, 350}, {150, 147}, {275, 463}, {155, 165}, {199, 419}}},
    {"pixel beyond int32", {{151, 409}, {333, 126}, {272, 354}, {328, 306}}},
    {"two points at one x", {{100, 200}, {100, 300}}},
};

} // namespace

class TestSplineReport : public QObject
{
    Q_OBJECT

private slots:
    // The arch by hand: h = 4, 4 and one free moment, 2·8·M_1 = 6·((0 − y_1)/4 − y_1/4),
    // so M_1 = −3·y_1/16, reached in the first sweep; the later sweeps change nothing.
    void arch()
    {
        Session s;
        clicked(s, Arch).Cubic_Spline();
        const SplineReport r = SplineReport::build(s);
        QVERIFY(r.draw);
        const SplineReport::Draw &d = *r.draw;
        QCOMPARE(d.pointCount, 3);
        QCOMPARE(d.nodes.size(), size_t(3));
        QCOMPARE(d.nodes[0].x, -4.0);
        QCOMPARE(d.nodes[2].x, 4.0);
        const double y1 = d.nodes[1].y;
        QVERIFY(std::abs(y1 - 3) < 1e-11);
        QCOMPARE(d.widths, (std::vector<double>{4, 4}));
        QCOMPARE(d.moments[0], 0.0);
        QCOMPARE(d.moments[2], 0.0);
        QVERIFY(std::abs(d.moments[1] - (-3 * y1 / 16)) < 1e-12);
        QCOMPARE(d.sweepChanges.size(), size_t(100));
        QCOMPARE(d.sweepChanges[0], -d.moments[1]);
        for (size_t i = 1; i < d.sweepChanges.size(); ++i)
            QCOMPARE(d.sweepChanges[i], 0.0);
        QVERIFY(d.exactMoments);
        QVERIFY(*d.maxMomentError < 1e-12);

        // The pieces meet at the nodes, with the moments as their curvature there.
        QCOMPARE(d.pieces.size(), size_t(2));
        for (int i = 0; i < 2; ++i) {
            const SplineReport::Piece &p = d.pieces[i];
            const double h = p.to - p.from;
            QCOMPARE(p.a, d.nodes[i].y);
            QVERIFY(std::abs(p.a + *p.b * h + p.c * h * h + *p.d * h * h * h - d.nodes[i + 1].y) < 1e-12);
            QCOMPARE(2 * p.c, d.moments[i]);
            QVERIFY(std::abs(2 * p.c + 6 * *p.d * h - d.moments[i + 1]) < 1e-12);
        }
        // T passes x_2 = 4 at the 200th step, so 200 samples are joined.
        QCOMPARE(d.samples, 200);
        QVERIFY(!d.fault);
        QCOMPARE(d.maxRowDifference, std::optional<int>(0));
        QVERIFY2(d.verdict.starts_with("Yes"), d.verdict.c_str());
    }

    // The replay reproduces what the Draw stored, to the bit, whether the Draw ran to its
    // end or faulted (and then with the moments stored before the fault).
    void replayReproducesTheStoredArrays_data()
    {
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::newRow("arch") << Arch;
        QTest::newRow("51 points") << fiftyOne();
        for (const FaultCase &f : Faults)
            QTest::newRow(f.name) << f.clicks;
    }

    void replayReproducesTheStoredArrays()
    {
        QFETCH(QList<QPoint>, clicks);
        Session s;
        clicked(s, clicks).Cubic_Spline();
        const SplineReport r = SplineReport::build(s);
        QVERIFY(r.draw);
        const core::NaturalSpline &stored = s.spline();
        const int n = int(clicks.size()) - 1;
        QCOMPARE(int(r.draw->moments.size()), n + 1);
        for (int i = 0; i <= n; ++i) {
            QCOMPARE(bits(r.draw->nodes[i].x), bits(stored.SplineX[i].toDouble()));
            QCOMPARE(bits(r.draw->nodes[i].y), bits(stored.SplineY[i].toDouble()));
            QCOMPARE(bits(r.draw->moments[i]), bits(stored.SplineM[i].toDouble()));
            if (i < n)
                QCOMPARE(bits(r.draw->widths[i]), bits(stored.SplineH[i].toDouble()));
        }
    }

    // 51 nodes: the direct solve satisfies every equation of the system (checked here in
    // long double, apart from the code), and 100 sweeps reach it up to the Real48 rounding.
    void fiftyPointsAgainstTheDirectSolve()
    {
        Session s;
        clicked(s, fiftyOne()).Cubic_Spline();
        const SplineReport r = SplineReport::build(s);
        const SplineReport::Draw &d = *r.draw;
        QVERIFY(d.exactMoments);
        const std::vector<double> &M = *d.exactMoments;
        QCOMPARE(M.size(), size_t(51));
        QCOMPARE(M.front(), 0.0);
        QCOMPARE(M.back(), 0.0);
        long double largest = 0;
        for (int j = 1; j < 50; ++j) {
            const long double h0 = d.widths[j - 1], h1 = d.widths[j];
            const long double y0 = d.nodes[j - 1].y, y1 = d.nodes[j].y, y2 = d.nodes[j + 1].y;
            const long double lhs = h0 * M[j - 1] + 2 * (h0 + h1) * M[j] + h1 * M[j + 1];
            const long double rhs = 6 * ((y2 - y1) / h1 - (y1 - y0) / h0);
            QVERIFY2(std::fabs(lhs - rhs) <= 1e-12L * (1 + std::fabs(rhs)), qPrintable(QString::number(j)));
            largest = std::max(largest, std::fabs(static_cast<long double>(M[j])));
        }
        QVERIFY(largest > 1);
        // Gauss–Seidel contracts by about 1/4 a sweep here: long converged, the moments
        // differ from the exact ones by their own 40-bit rounding.
        QVERIFY(*d.maxMomentError <= largest * 0x1p-38);
        QVERIFY(d.sweepChanges.back() <= largest * 0x1p-38);
        QVERIFY(d.sweepChanges.front() > 1);
        QCOMPARE(d.maxRowDifference, std::optional<int>(0));
    }

    void faultedDraw_data()
    {
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("sweep"); // −1: any sweep after the first
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("sample"); // −1: any sample after the first
        QTest::addColumn<QString>("why");

        const QString divisionByZero = QStringLiteral("Floating point division by zero.");
        QTest::newRow("equal neighbouring x")
            << Faults[0].clicks << divisionByZero << "sweeps" << 1 << 1 << 0
            << "Points 0 and 1 share x = -3, so the width h_0 is zero, and row 1 of the system divides by it.";
        QTest::newRow("widths that cancel")
            << Faults[1].clicks << divisionByZero << "sweeps" << 1 << 1 << 0
            << "Points 0 and 2 share x = -3, with point 1 off to one side of both, so the widths h_0 and h_1 "
               "cancel: row 1 of the system divides by their sum, zero.";
        QTest::newRow("moments beyond Real48")
            << Faults[2].clicks << "Floating point overflow." << "sweeps" << -1 << 2 << 0
            << "The points do not run from left to right (point 1 lies left of point 0, so h_0 = -3.32 is "
               "negative), and the sweeps grow instead of settling: in sweep %1 the moment M_2 passed the "
               "largest value the Real48 format holds, about 1.7·10^38.";
        QTest::newRow("pixel beyond int32")
            << Faults[3].clicks << "Invalid floating point operation." << "samples" << 0 << 0 << -1
            << "Sample %1 has the value y = ";
        QTest::newRow("two points at one x")
            << Faults[4].clicks << "Invalid floating point operation." << "samples" << 0 << 0 << 0
            << "Points 0 and 1 share x = -3, so the width h_0 is zero, and sample 0 on the interval between "
               "them divides by it.";
    }

    void faultedDraw()
    {
        QFETCH(QList<QPoint>, clicks);
        QFETCH(QString, stage);
        QFETCH(int, sweep);
        QFETCH(int, sample);
        QFETCH(QString, why);
        Session s;
        clicked(s, clicks);
        const model::Outcome outcome = s.Cubic_Spline();
        const SplineReport r = SplineReport::build(s);
        QVERIFY(r.draw && r.draw->fault);
        const SplineReport::Draw &d = *r.draw;
        const SplineReport::Fault &f = *d.fault;
        const QString message = QString::fromStdString(f.message);
        const QString fwhy = QString::fromStdString(f.why);
        QCOMPARE(f.message, outcome->text);
        QTEST(message, "message");
        QCOMPARE(f.stage == SplineReport::Fault::Stage::Sweeps ? QStringLiteral("sweeps") : QStringLiteral("samples"),
                 stage);
        if (stage == QLatin1String("sweeps")) {
            QVERIFY(sweep == -1 ? f.sweep > 1 : f.sweep == sweep);
            QTEST(f.row, "row");
            // Only the sweeps before the faulted one are complete; nothing is sampled.
            QCOMPARE(int(d.sweepChanges.size()), f.sweep - 1);
            QCOMPARE(d.samples, 0);
            QCOMPARE(fwhy, why.contains(QLatin1String("%1")) ? why.arg(f.sweep) : why);
        } else {
            QVERIFY(sample == -1 ? f.sample > 0 : f.sample == sample);
            QCOMPARE(d.sweepChanges.size(), size_t(100));
            QVERIFY2(fwhy.startsWith(why.contains(QLatin1String("%1")) ? why.arg(f.sample) : why), qPrintable(fwhy));
        }
        QVERIFY(!d.maxRowDifference);
    }

    // Every number reads back as the same double; the keys are those of the README.
    void jsonReadsBack_data()
    {
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::newRow("arch") << Arch;
        QTest::newRow("51 points") << fiftyOne();
        QTest::newRow("fault in the sweeps") << Faults[2].clicks;
        QTest::newRow("fault in a sample") << Faults[3].clicks;
    }

    void jsonReadsBack()
    {
        QFETCH(QList<QPoint>, clicks);
        Session s;
        clicked(s, clicks).Cubic_Spline();
        s.SetPoint(480, 20); // after the Draw: in the point list, not in the Draw
        const SplineReport r = SplineReport::build(s);
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(r.toJson()), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(root.keys(), (QStringList{"draw", "points"}));

        auto same = [](const QJsonValue &v, double x) {
            return v.isDouble() && bits(v.toDouble()) == bits(x);
        };
        auto samePairs = [&](const QJsonValue &v, const std::vector<core::TPoint3D> &points) {
            const QJsonArray a = v.toArray();
            if (a.size() != qsizetype(points.size()))
                return false;
            for (qsizetype i = 0; i < a.size(); ++i)
                if (!same(a[i].toArray()[0], points[i].x) || !same(a[i].toArray()[1], points[i].y))
                    return false;
            return true;
        };
        auto sameList = [&](const QJsonValue &v, const std::vector<double> &values) {
            const QJsonArray a = v.toArray();
            if (a.size() != qsizetype(values.size()))
                return false;
            for (qsizetype i = 0; i < a.size(); ++i)
                if (!same(a[i], values[i]))
                    return false;
            return true;
        };
        QVERIFY(samePairs(root["points"], r.points));
        QCOMPARE(r.points.size(), size_t(clicks.size() + 1));

        const SplineReport::Draw &d = *r.draw;
        const QJsonObject o = root["draw"].toObject();
        QCOMPARE(o.keys(), (QStringList{"exact_moments", "fault", "max_moment_error", "moments", "nodes",
                                        "pieces", "point_count", "samples", "sweep_changes", "widths"}));
        QCOMPARE(o["point_count"].toInt(), d.pointCount);
        QCOMPARE(o["samples"].toInt(), d.samples);
        QVERIFY(samePairs(o["nodes"], d.nodes));
        QVERIFY(sameList(o["widths"], d.widths));
        QVERIFY(sameList(o["moments"], d.moments));
        QVERIFY(sameList(o["sweep_changes"], d.sweepChanges));
        QCOMPARE(o["exact_moments"].isNull(), !d.exactMoments);
        if (d.exactMoments) {
            QVERIFY(sameList(o["exact_moments"], *d.exactMoments));
            QVERIFY(same(o["max_moment_error"], *d.maxMomentError));
        }
        const QJsonArray pieces = o["pieces"].toArray();
        QCOMPARE(pieces.size(), qsizetype(d.pieces.size()));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QJsonObject p = pieces[i].toObject();
            const SplineReport::Piece &q = d.pieces[i];
            QCOMPARE(p.keys(), (QStringList{"a", "b", "c", "d", "from", "to"}));
            QVERIFY(same(p["from"], q.from) && same(p["to"], q.to) && same(p["a"], q.a) && same(p["c"], q.c));
            QVERIFY(q.b ? same(p["b"], *q.b) : p["b"].isNull());
            QVERIFY(q.d ? same(p["d"], *q.d) : p["d"].isNull());
        }
        QCOMPARE(o["fault"].isNull(), !d.fault);
        if (d.fault) {
            const QJsonObject f = o["fault"].toObject();
            QCOMPARE(f.keys(), (QStringList{"message", "row", "sample", "stage", "sweep"}));
            QCOMPARE(f["message"].toString(), QString::fromStdString(d.fault->message));
            const bool sweeps = d.fault->stage == SplineReport::Fault::Stage::Sweeps;
            QCOMPARE(f["stage"].toString(), sweeps ? QStringLiteral("sweeps") : QStringLiteral("samples"));
            QCOMPARE(f["sweep"].toInt(-1), sweeps ? d.fault->sweep : -1);
            QCOMPARE(f["row"].toInt(-1), sweeps ? d.fault->row : -1);
            QCOMPARE(f["sample"].toInt(-1), sweeps ? -1 : d.fault->sample);
        }
    }

    // Only a Draw that computed counts: one refused with a hint leaves the last one in
    // place, and Clear forgets it.
    void whichDrawIsTheLast()
    {
        Session s;
        QVERIFY(!SplineReport::build(s).draw);
        clicked(s, Arch).Cubic_Spline();
        QCOMPARE(SplineReport::build(s).draw->pointCount, 3);
        s.ClearImage();
        QVERIFY(!SplineReport::build(s).draw);
        QVERIFY(QJsonDocument::fromJson(QByteArray::fromStdString(SplineReport::build(s).toJson())).object()["draw"].isNull());
        clicked(s, Arch).Cubic_Spline();
        for (int i = 0; i < 49; ++i)
            s.SetPoint(20 + 9 * i, 300);
        QVERIFY(s.Cubic_Spline()); // 52 points: refused
        QCOMPARE(SplineReport::build(s).draw->pointCount, 3);
        QCOMPARE(SplineReport::build(s).points.size(), size_t(52));
    }
};

QTEST_MAIN(TestSplineReport)
#include "tst_splinereport.moc"
