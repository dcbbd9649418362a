// The windows over the session: mouse presses, the real buttons, and what reaches the
// platform (messages, the colour dialog, the end of the program). The arithmetic and the
// pixels of each command are the model's own tests; here the wiring is checked.

#include "app/controlpanel.h"
#include "app/drawingwindow.h"
#include "app/splinedetails.h"

#include "model/message.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTextBrowser>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using app::TControl_Panel;
using app::TDraw2D;
using model::Message;

namespace {

const QList<QPoint> Arch = {{50, 250}, {250, 125}, {450, 250}};
const QPoint ArchTop(250, 125);
const QColor DefaultCurve(0, 0, 200);
const QColor Marker(0, 150, 0);

QColor toColor(plot::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

} // namespace

namespace model {
// How QCOMPARE prints a message that differs.
char *toString(const Message &message)
{
    const char *kind = message.kind == Message::Kind::Error ? "Error" : "Information";
    return QTest::toString(QStringLiteral("%1: %2").arg(QLatin1String(kind), message.text));
}
} // namespace model

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void pressRecordsPoint_data();
    void pressRecordsPoint();
    void doubleClickRecordsTwoPoints();
    void fullPointListIsReported();
    void drawArch();
    void drawReports_data();
    void drawReports();
    void clearRestoresStartUp();
    void curveColor_data();
    void curveColor();
    void exitHidesAndTerminates();
    void closingWindows();
    void detailsOpenWithF2AndFollowTheSession();
    void detailsFromThePanelMenu();
    void overlaysPaintOverTheSurface();

private:
    app::Platform fakePlatform();
    QPushButton *button(const char *name) const;
    const QImage &surface() const { return m_panel->session().Draw2D().surface(); }
    QImage shown() const;
    QColor indicatorShown() const;
    void press(QPoint pixel, Qt::MouseButton button = Qt::LeftButton);

    std::unique_ptr<TControl_Panel> m_panel;
    TDraw2D *m_draw2D = nullptr;
    QList<Message> m_messages;
    QList<QColor> m_colorAnswers; // an invalid colour cancels the dialog
    QList<QColor> m_dialogOpenedAt;
    QList<int> m_exitCodes;
};

app::Platform TestApp::fakePlatform()
{
    app::Platform platform;
    platform.showMessage = [this](QWidget *, const Message &message) { m_messages.append(message); };
    platform.chooseColor = [this](QWidget *, plot::Rgb initial) -> std::optional<plot::Rgb> {
        m_dialogOpenedAt.append(toColor(initial));
        const QColor answer = m_colorAnswers.isEmpty() ? QColor() : m_colorAnswers.takeFirst();
        if (!answer.isValid())
            return std::nullopt;
        return plot::Rgb{std::uint8_t(answer.red()), std::uint8_t(answer.green()), std::uint8_t(answer.blue())};
    };
    platform.terminate = [this](int exitCode) { m_exitCodes.append(exitCode); };
    return platform;
}

void TestApp::init()
{
    m_messages.clear();
    m_colorAnswers.clear();
    m_dialogOpenedAt.clear();
    m_exitCodes.clear();
    m_panel = std::make_unique<TControl_Panel>(fakePlatform());
    m_draw2D = m_panel->draw2D();
    m_panel->show();
}

void TestApp::cleanup()
{
    m_panel.reset();
}

QPushButton *TestApp::button(const char *name) const
{
    auto *b = m_panel->findChild<QPushButton *>(QLatin1String(name));
    Q_ASSERT(b);
    return b;
}

// What the drawing window paints, in the surface's format.
QImage TestApp::shown() const
{
    return m_draw2D->grab().toImage().convertToFormat(QImage::Format_BGR888);
}

QColor TestApp::indicatorShown() const
{
    auto *indicator = m_panel->findChild<QLabel *>(QStringLiteral("ColorIndicator"));
    const QImage image = indicator->grab().toImage();
    // Pen and brush share the colour: the corner and the middle agree.
    return image.pixelColor(0, 0) == image.pixelColor(image.rect().center()) ? image.pixelColor(0, 0) : QColor();
}

void TestApp::press(QPoint pixel, Qt::MouseButton button)
{
    QTest::mouseClick(m_draw2D, button, {}, pixel);
}

void TestApp::startUp()
{
    QCOMPARE(m_draw2D->windowTitle(), QStringLiteral("Interpolation"));
    QCOMPARE(m_panel->windowTitle(), QStringLiteral("Control Panel"));
    QVERIFY(m_draw2D->isVisible());
    QCOMPARE(m_draw2D->pos(), QPoint(263, 107));
    QCOMPARE(m_panel->pos(), QPoint(84, 93));
    QCOMPARE(m_draw2D->size(), QSize(500, 500));
    QCOMPARE(m_draw2D->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(shown(), surface());
    QCOMPARE(m_panel->session().PointCount(), 0);
    QCOMPARE(indicatorShown(), DefaultCurve);

    QCOMPARE(button("Button2")->text(), QStringLiteral("Draw"));
    QCOMPARE(button("Button1")->text(), QStringLiteral("Clear"));
    QCOMPARE(button("Button3")->text(), QStringLiteral("Exit"));
    QCOMPARE(button("Button4")->text(), QStringLiteral("Curve Color"));
    // Controls widened for their text must neither overlap nor leave the panel.
    const QList<QWidget *> controls = m_panel->findChildren<QWidget *>();
    for (const QWidget *a : controls) {
        QVERIFY2(m_panel->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (const QWidget *b : controls)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + QLatin1Char('/') + b->objectName()));
    }
}

void TestApp::pressRecordsPoint_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("left at the origin") << Qt::LeftButton << QPoint(250, 250);
    QTest::newRow("right") << Qt::RightButton << QPoint(100, 60);
    QTest::newRow("middle") << Qt::MiddleButton << QPoint(420, 480);
}

void TestApp::pressRecordsPoint()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, pixel);
    press(pixel, mouseButton);

    const model::Session &s = m_panel->session();
    QCOMPARE(s.PointCount(), 1);
    QCOMPARE(s.Points()[0].x, s.Draw2D().viewport().ToWorldX(pixel.x()));
    QCOMPARE(s.Points()[0].y, s.Draw2D().viewport().ToWorldY(pixel.y()));
    QCOMPARE(surface().pixelColor(pixel + QPoint(10, 0)), Marker);
    QCOMPARE(surface().pixelColor(pixel - QPoint(0, 10)), Marker);
    QCOMPARE(shown(), surface());
    QVERIFY(m_messages.isEmpty());
}

// Through the window system, where the second press of a double click arrives as a
// double-click event only.
void TestApp::doubleClickRecordsTwoPoints()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_draw2D));
    QTest::mouseDClick(m_draw2D->windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
    QTRY_COMPARE(m_panel->session().PointCount(), 2);
    const core::TCurve &P = m_panel->session().Points();
    QCOMPARE(P[1].x, P[0].x);
    QCOMPARE(P[1].y, P[0].y);
    QCOMPARE(P[0].x, 1.0);
}

void TestApp::fullPointListIsReported()
{
    for (int i = 0; i < core::CurveCapacity; ++i)
        press(QPoint(i % 500, i / 500 * 100 + 5));
    QVERIFY(m_messages.isEmpty());
    const QImage before = surface();

    press(QPoint(250, 250));
    QCOMPARE(m_panel->session().PointCount(), core::CurveCapacity);
    QCOMPARE(m_messages, QList<Message>({{Message::Kind::Information, model::messages::PointListFull}}));
    QCOMPARE(surface(), before);
}

void TestApp::drawArch()
{
    for (const QPoint &p : Arch)
        press(p);
    const QImage before = surface();

    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(surface() != before);
    QCOMPARE(surface().pixelColor(ArchTop), DefaultCurve);
    QCOMPARE(shown(), surface());
}

void TestApp::drawReports_data()
{
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    const int error = int(Message::Kind::Error);
    const int information = int(Message::Kind::Information);
    QTest::newRow("equal x") << QList<QPoint>{{100, 100}, {100, 300}, {300, 200}} << error
                             << QStringLiteral("Floating point division by zero.");
    QTest::newRow("one point") << QList<QPoint>{{100, 100}} << information << model::messages::TooFewPoints;
    QTest::newRow("no point") << QList<QPoint>{} << information << model::messages::TooFewPoints;
}

// A Draw the session refuses or a fault interrupts reaches the user as one message, and
// draws nothing.
void TestApp::drawReports()
{
    QFETCH(QList<QPoint>, clicks);
    QFETCH(int, kind);
    QFETCH(QString, text);
    for (const QPoint &p : clicks)
        press(p);
    const QImage before = surface();

    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QCOMPARE(m_messages, QList<Message>({{Message::Kind(kind), text}}));
    QCOMPARE(surface(), before);
}

void TestApp::clearRestoresStartUp()
{
    const QImage startUp = surface();
    for (const QPoint &p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QVERIFY(surface() != startUp);

    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QCOMPARE(surface(), startUp);
    QCOMPARE(shown(), startUp);
    QCOMPARE(m_panel->session().PointCount(), 0);
    QVERIFY(m_messages.isEmpty());
}

void TestApp::curveColor_data()
{
    QTest::addColumn<QList<QColor>>("answers");
    QTest::addColumn<QList<QColor>>("openedAt");
    QTest::addColumn<QColor>("curve");
    QTest::addColumn<QColor>("indicator");
    const QColor red(255, 0, 0), green(0, 160, 0), cancel;
    // The dialog opens on the curve colour, and the indicator always shows it: a cancel
    // changes nothing, even before any colour was accepted.
    QTest::newRow("accept red") << QList<QColor>{red} << QList<QColor>{DefaultCurve} << red << red;
    QTest::newRow("cancel first") << QList<QColor>{cancel} << QList<QColor>{DefaultCurve} << DefaultCurve
                                  << DefaultCurve;
    QTest::newRow("cancel after accepting") << QList<QColor>{green, cancel} << QList<QColor>{DefaultCurve, green}
                                            << green << green;
}

void TestApp::curveColor()
{
    QFETCH(QList<QColor>, answers);
    QFETCH(QList<QColor>, openedAt);
    QFETCH(QColor, curve);
    QFETCH(QColor, indicator);
    m_colorAnswers = answers;
    for (qsizetype i = 0; i < answers.size(); ++i)
        QTest::mouseClick(button("Button4"), Qt::LeftButton);
    QCOMPARE(m_dialogOpenedAt, openedAt);
    QCOMPARE(indicatorShown(), indicator);

    for (const QPoint &p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QCOMPARE(surface().pixelColor(ArchTop), curve);
    QVERIFY(m_messages.isEmpty());
}

void TestApp::exitHidesAndTerminates()
{
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    QCOMPARE(m_exitCodes, QList<int>{0});
    QVERIFY(!m_draw2D->isVisible());
}

// The drawing window is the main window: closing the panel only hides it, closing the
// drawing window announces the end of the program.
void TestApp::closingWindows()
{
    QSignalSpy closed(m_draw2D, &TDraw2D::closed);
    QVERIFY(m_panel->close());
    QVERIFY(!m_panel->isVisible());
    QVERIFY(m_draw2D->isVisible());
    QCOMPARE(closed.count(), 0);

    QVERIFY(m_draw2D->close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(m_exitCodes.isEmpty());
}

// F2 in the drawing window opens "Spline Details", which then follows the clicks, Draw,
// the out-of-order hint, Clear and the pointer; the pointer's moves add no points.
void TestApp::detailsOpenWithF2AndFollowTheSession()
{
    QVERIFY(!m_panel->details());
    m_draw2D->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_draw2D));
    QTest::keyClick(m_draw2D, Qt::Key_F2);
    app::SplineDetails *details = m_panel->details();
    QVERIFY(details);
    QVERIFY(details->isVisible());
    QCOMPARE(details->windowTitle(), QStringLiteral("Spline Details"));
    auto numbers = [details] { return details->findChild<QTextBrowser *>(QStringLiteral("numbers"))->toPlainText(); };
    QVERIFY(numbers().contains(QStringLiteral("Points (0)")));

    for (QPoint p : Arch)
        press(p);
    QVERIFY(numbers().contains(QStringLiteral("Points (3)")));
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QVERIFY(numbers().contains(QStringLiteral("Last Draw: 3 points")));
    QVERIFY2(details->verdictText().startsWith(QStringLiteral("Yes")), qPrintable(details->verdictText()));

    // One more point, left of the last: Draw draws, then hints, and the window follows.
    press(QPoint(300, 100));
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QCOMPARE(m_messages.last().text, model::messages::PointsOutOfOrder);
    QVERIFY(numbers().contains(QStringLiteral("Last Draw: 4 points")));

    QTest::mouseMove(m_draw2D, QPoint(300, 250));
    QCOMPARE(details->pointerText(), QStringLiteral("Pointer: x = 1, y = 0 (column 300, row 250)"));
    QCOMPARE(m_panel->session().PointCount(), 4);

    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QVERIFY(numbers().contains(QStringLiteral("None since the start or the last Clear")));

    // Closed, it is kept, and F2 in the panel brings the same window back.
    QVERIFY(details->close());
    m_panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
    QTest::keyClick(m_panel.get(), Qt::Key_F2);
    QCOMPARE(m_panel->details(), details);
    QVERIFY(details->isVisible());
}

void TestApp::detailsFromThePanelMenu()
{
    QCOMPARE(m_panel->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction *entry = nullptr;
    for (QAction *a : m_panel->actions())
        if (a->text() == QLatin1String("Spline Details"))
            entry = a;
    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F2));
    entry->trigger();
    QVERIFY(m_panel->details() && m_panel->details()->isVisible());
}

// The overlays are painted by the drawing window over the image: the surface stays as
// it is, and they go when the box is cleared or the Details window closes.
void TestApp::overlaysPaintOverTheSurface()
{
    for (QPoint p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    const QImage surfaceBefore = surface();
    QCOMPARE(shown(), surfaceBefore);

    m_panel->showDetails();
    app::SplineDetails *details = m_panel->details();
    const QList<QCheckBox *> boxes = details->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 3);
    for (QCheckBox *box : boxes)
        QVERIFY(!box->isChecked());
    QCOMPARE(shown(), surfaceBefore);

    for (QCheckBox *box : boxes) {
        box->setChecked(true);
        QVERIFY2(shown() != surfaceBefore, qPrintable(box->text()));
        QCOMPARE(surface(), surfaceBefore);
        box->setChecked(false);
        QCOMPARE(shown(), surfaceBefore);
    }
    boxes.first()->setChecked(true);
    details->close();
    QCOMPARE(shown(), surfaceBefore);
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
