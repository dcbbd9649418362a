// The windows over the session: mouse presses, the real buttons, and what reaches the
// platform (messages, the colour dialog, the end of the program). The arithmetic and the
// pixels of each command are the model's own tests; here the wiring is checked.

#include "app/appicon.h"
#include "app/controlpanel.h"
#include "app/drawingwindow.h"
#include "app/explorepanel.h"
#include "app/exploreplot.h"
#include "app/keys.h"
#include "app/language.h"
#include "app/lessonnote.h"
#include "app/functiondialog.h"
#include "app/pointdialog.h"
#include "app/splinedetails.h"
#include "app/surfacescaling.h"
#include "plot/overlays.h"
#include "qtplot/surfaceimage.h"

#include "model/message.h"
#include "model/surfacedescription.h"
#include "model/tonesequence.h"
#include "model/splineformula.h"
#include "ui/form.h"
#include "ui/tracestepper.h"
#include "model/splinereport.h"
#include "script/examples.h"
#include "script/linkdeflate.h"
#include "script/sessionfile.h"
#include "texts/languages.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QClipboard>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointingDevice>
#include <QProcess>
#include <QTextBrowser>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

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

namespace {
// A message as its box shows it.
struct Shown
{
    Message::Kind kind;
    std::string text;
    friend bool operator==(const Shown &, const Shown &) = default;
};

// How QCOMPARE prints a message that differs.
[[maybe_unused]] char *toString(const Shown &message)
{
    const char *kind = message.kind == Message::Kind::Error ? "Error" : "Information";
    return QTest::toString(QStringLiteral("%1: %2").arg(QLatin1String(kind), QString::fromStdString(message.text)));
}
} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp();
    void largerFontGrowsThePanel();
    void panelInEveryLanguage();
    void languageMenuKeepsTheChoice();
    void qtDialogsInEveryLanguage();
    void windowIconAfterFirstPaint();
    void pressRecordsPoint_data();
    void pressRecordsPoint();
    void doubleClickRecordsTwoPoints();
    void fullPointListIsReported();
    void drawArch();
    void surfaceIsDescribed();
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
    void detailsCopyTheFormula();
    void detailsClampedSlopesAreASetting();
    void exploreDragFollowsLive_data();
    void exploreDragFollowsLive();
    void exploreApplyThenUndo();
    void exploreKeys();

    void undoRedoByKeys();
    void saveThenOpen();
    void badFilesLeaveTheSession_data();
    void badFilesLeaveTheSession();
    void saveFailureIsReported();
    void exportEqualsRenderer();
    void examplesOpenAsTheRendererDraws();
    void exampleNoteGoesWithItsSession();
    void enterPoint();
    void enterFunction();
    void keyboard();
    void keyboardCursorSetsPointsAsClicks();
    void focusFrameFromTheKeyboard();
    void hearingTheCurve();
    void keyTableReadsAsQtWritesIt();
    void panelAboveAndBack();
    void dropOpens();
    void linksCopyAndOpen();
    void badLinksLeaveTheSession();
    void openInBrowserForwardsTheLink();
    void surfaceScaling_data();
    void surfaceScaling();
    void scaledSurfaceIsNearestNeighbour();

private:
    app::Platform fakePlatform();
    void verifyPanelLayout(bool styleSize);
    QPushButton *button(const char *name) const;
    // A copy: the session may change or be replaced after the call.
    QImage surface() const { return qtplot::surfaceImage(m_panel->session().Draw2D().surface()).copy(); }
    QImage shown() const;
    QColor indicatorShown() const;
    void press(QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
    app::ExplorePlot *exploreArch();
    void drag(app::ExplorePlot *plot, QPoint fromPixel, QPoint toPixel, bool finger = false);

    std::unique_ptr<TControl_Panel> m_panel;
    TDraw2D *m_draw2D = nullptr;
    QList<Shown> m_messages;
    QList<QColor> m_colorAnswers; // an invalid colour cancels the dialog
    QList<QColor> m_dialogOpenedAt;
    QList<int> m_exitCodes;
    QStringList m_fileAnswers; // an empty string cancels the dialog
    QList<app::FileRequest> m_fileRequests;
    QList<std::optional<QPointF>> m_pointAnswers;
    QList<std::optional<model::Command>> m_functionAnswers;
    QStringList m_helps;
    QList<app::TextRequest> m_textRequests;
    QList<std::optional<QString>> m_textAnswers;
    QList<app::Question> m_questions;
    QList<int> m_questionAnswers; // none: the question's Escape answer
    QString m_installedPage; // none: the page is not installed
    QList<QUrl> m_openedUrls;
    bool m_browserStarts = true;
    void activate(QWidget *window);
    void key(QWidget *window, const QKeySequence &sequence);
};

app::Platform TestApp::fakePlatform()
{
    app::Platform platform;
    platform.showMessage = [this](QWidget *, const Message &message) { m_messages.append({message.kind, message.text()}); };
    platform.chooseColor = [this](QWidget *, plot::Rgb initial) -> std::optional<plot::Rgb> {
        m_dialogOpenedAt.append(toColor(initial));
        const QColor answer = m_colorAnswers.isEmpty() ? QColor() : m_colorAnswers.takeFirst();
        if (!answer.isValid())
            return std::nullopt;
        return plot::Rgb{std::uint8_t(answer.red()), std::uint8_t(answer.green()), std::uint8_t(answer.blue())};
    };
    platform.terminate = [this](int exitCode) { m_exitCodes.append(exitCode); };
    platform.chooseFile = [this](QWidget *, const app::FileRequest &request) {
        m_fileRequests.append(request);
        return m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
    };
    platform.enterPoint = [this](QWidget *) {
        return m_pointAnswers.isEmpty() ? std::nullopt : m_pointAnswers.takeFirst();
    };
    platform.askFunction = [this](QWidget *, const model::Session &) {
        return m_functionAnswers.isEmpty() ? std::nullopt : m_functionAnswers.takeFirst();
    };
    platform.showHelp = [this](QWidget *, const QString &html) { m_helps.append(html); };
    platform.askText = [this](QWidget *, const app::TextRequest &request) {
        m_textRequests.append(request);
        return m_textAnswers.isEmpty() ? std::nullopt : m_textAnswers.takeFirst();
    };
    platform.installedPage = [this] { return m_installedPage; };
    platform.openUrl = [this](const QUrl &url) {
        m_openedUrls.append(url);
        return m_browserStarts;
    };
    platform.ask = [this](QWidget *, const app::Question &question) {
        m_questions.append(question);
        return m_questionAnswers.isEmpty() ? question.escape : m_questionAnswers.takeFirst();
    };
    return platform;
}

// The settings (the links' page address) in Qt's test folder, not the user's.
void TestApp::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestApp::init()
{
    QSettings(QStringLiteral("splinepad"), QStringLiteral("splinepad")).clear();
    m_textRequests.clear();
    m_textAnswers.clear();
    m_questions.clear();
    m_questionAnswers.clear();
    m_messages.clear();
    m_colorAnswers.clear();
    m_dialogOpenedAt.clear();
    m_exitCodes.clear();
    m_fileAnswers.clear();
    m_fileRequests.clear();
    m_pointAnswers.clear();
    m_helps.clear();
    m_installedPage.clear();
    m_openedUrls.clear();
    m_browserStarts = true;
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

void TestApp::activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// A key sequence as the user types it into the window, shortcuts included.
void TestApp::key(QWidget *window, const QKeySequence &sequence)
{
    activate(window);
    QTest::keySequence(window, sequence);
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
    // Controls widened for their text must neither overlap nor leave the panel (its
    // child windows, such as the Examples submenu, are not controls).
    QList<QWidget *> controls = m_panel->findChildren<QWidget *>();
    controls.removeIf([](const QWidget *w) { return w->isWindow(); });
    for (const QWidget *a : controls) {
        QVERIFY2(m_panel->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (const QWidget *b : controls)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + QLatin1Char('/') + b->objectName()));
    }
}

// At the default font the panel is the form's; at a larger application font it grows so
// that no button is narrower than its size hint, the controls keep their order and the
// gaps between them, none overlaps another or leaves the panel.
void TestApp::largerFontGrowsThePanel()
{
    QCOMPARE(m_panel->size(), QSize(ui::form::Control_Panel.width, ui::form::Control_Panel.height));
    const std::pair<const char *, ui::form::Rect> atForm[] = {
        {"Button1", ui::form::Button1}, {"Button2", ui::form::Button2},
        {"Button3", ui::form::Button3}, {"Button4", ui::form::Button4}};
    for (const auto &[name, r] : atForm)
    { // (a caption wider than its button in this font widens it, as the form allows)
        const QRect at = button(name)->geometry();
        QCOMPARE(QRect(at.topLeft(), QSize(r.width, at.height())), QRect(r.left, r.top, r.width, r.height));
        QVERIFY(at.width() >= r.width && at.width() <= r.width + 2);
    }
    m_panel.reset();

    const QFont normal = QApplication::font();
    for (const double scale : {1.5, 2.0, 3.0}) {
        QFont larger = normal;
        larger.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(larger);
        init();
        verifyPanelLayout(true);
        QVERIFY(m_panel->width() > ui::form::Control_Panel.width);
        m_panel.reset();
    }
    QApplication::setFont(normal);
    init();
}

// Every control inside the panel and clear of the others, no caption cut off, Draw,
// Clear, Exit left to right with the form's gaps; with styleSize, each button at least
// its style's size hint.
void TestApp::verifyPanelLayout(bool styleSize)
{
    QList<QWidget *> controls = m_panel->findChildren<QWidget *>();
    controls.removeIf([](const QWidget *w) { return w->isWindow(); });
    for (const QWidget *a : controls) {
        if (const auto *b = qobject_cast<const QPushButton *>(a); b && styleSize) {
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(a->objectName()));
            QVERIFY2(b->height() >= b->sizeHint().height(), qPrintable(a->objectName()));
        }
        QVERIFY2(m_panel->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (const QWidget *b : controls)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + QLatin1Char('/') + b->objectName()));
    }
    // Draw, Clear, Exit left to right as on the form, 6 and 5 pixels apart.
    QCOMPARE(button("Button1")->x() - button("Button2")->geometry().right() - 1,
             ui::form::Button1.left - ui::form::Button2.left - ui::form::Button2.width);
    QCOMPARE(button("Button3")->x() - button("Button1")->geometry().right() - 1,
             ui::form::Button3.left - ui::form::Button1.left - ui::form::Button1.width);
    for (const QPushButton *b : m_panel->findChildren<QPushButton *>())
        QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8, qPrintable(b->text()));
    for (const QLabel *l : m_panel->findChildren<QLabel *>())
        QVERIFY2(l->width() >= l->sizeHint().width() || l->text().isEmpty(), qPrintable(l->text()));
}

// In each language the panel shows its captions, laid out as verifyPanelLayout() wants;
// where they fit the form (English, at the form's font), the form's size exactly.
void TestApp::panelInEveryLanguage()
{
    for (const std::string_view code : texts::languages()) {
        m_panel.reset();
        texts::setLanguage(code);
        init();
        const QString language = QString::fromUtf8(code.data(), qsizetype(code.size()));
        QCOMPARE(m_panel->windowTitle(), QString::fromStdString(texts::tr(texts::Id::ControlPanelTitle)));
        QCOMPARE(button("Button2")->text(), QString::fromStdString(texts::tr(ui::form::Button2Caption)));
        verifyPanelLayout(false);
        if (code == "en")
            QCOMPARE(m_panel->size(), QSize(ui::form::Control_Panel.width, ui::form::Control_Panel.height));
        if (QTest::currentTestFailed())
            qWarning("in %s", qPrintable(language));
    }
    m_panel.reset();
    texts::setLanguage("en");
    init();
}

// The Language submenu lists each language in its own name; a choice is kept for the next
// start, which a note says, and System Language forgets it.
void TestApp::languageMenuKeepsTheChoice()
{
    auto *menu = m_panel->findChild<QMenu *>(QStringLiteral("languageMenu"));
    QVERIFY(menu);
    QStringList names;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            names.append(a->text());
    QStringList expected{QString::fromStdString(texts::tr(texts::Id::LanguageSystem))};
    for (const std::string_view code : texts::languages())
        expected.append(QString::fromStdString(texts::languageName(code)));
    QCOMPARE(names, expected);
    QVERIFY(expected.contains(QStringLiteral("Deutsch")));

    QAction *german = menu->actions().at(expected.indexOf(QStringLiteral("Deutsch")) + 1);
    german->trigger();
    QCOMPARE(app::chosenLanguage(), QStringLiteral("de"));
    QCOMPARE(m_messages, (QList<Shown>{{Message::Kind::Information,
                                        texts::tr(texts::Id::LanguageOnRestart, {{"language", "Deutsch"}})}}));
    menu->actions().first()->trigger();
    QCOMPARE(app::chosenLanguage(), QString());
}

// Qt's own dialogs (the colour and file dialogs, the message boxes' buttons) speak each
// language: its qtbase translations load, and Cancel is translated.
void TestApp::qtDialogsInEveryLanguage()
{
    for (const std::string_view code : texts::languages()) {
        texts::setLanguage(code);
        QTranslator *qt = app::installQtTranslations(*QCoreApplication::instance());
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (code == "en") {
            QVERIFY(!qt);
        } else {
            QVERIFY2(qt && cancel != QLatin1String("Cancel"), std::string(code).c_str());
            QCoreApplication::removeTranslator(qt);
            delete qt;
        }
    }
    texts::setLanguage("en");
}

// The icon is handed over once both windows have painted, at every size, and shows the
// SVG the icon theme gets, as Qt SVG draws it.
void TestApp::windowIconAfterFirstPaint()
{
    // init() showed the windows, but no event has been processed: nothing is painted yet.
    QGuiApplication::setWindowIcon(QIcon());
    app::setWindowIconAfterFirstPaint({m_draw2D, m_panel.get()});
    QVERIFY(m_draw2D->windowIcon().isNull());
    QTRY_VERIFY(!m_draw2D->windowIcon().isNull());
    QCOMPARE(m_panel->windowIcon().cacheKey(), m_draw2D->windowIcon().cacheKey());

    const QList<QSize> sizes = m_draw2D->windowIcon().availableSizes();
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128},
                                  {256, 256}}));
    QSvgRenderer svg(QStringLiteral(SPLINEPAD_ICON_SVG));
    for (const QSize &size : sizes) {
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        const QImage icon = m_draw2D->windowIcon().pixmap(size).toImage();
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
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
    QCOMPARE(m_messages, QList<Shown>({{Message::Kind::Information, model::messages::PointListFull.text()}}));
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

namespace {
// The description changes told to assistive technology, by the object they came from.
QList<QObject *> describedObjects;
void catchDescriptionChanges(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::DescriptionChanged)
        describedObjects.append(event->object());
}
} // namespace

// The drawing window's accessible description is the model's for the session, with the
// last command's message until an undo. Where accessibility is active (accessibility.sh
// runs this under AT-SPI; Qt sends no event otherwise), each change is told once.
void TestApp::surfaceIsDescribed()
{
    const bool active = qEnvironmentVariableIsSet("SPLINEPAD_ACCESSIBILITY_ACTIVE");
    if (active)
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QCOMPARE(m_draw2D->accessibleName(), QStringLiteral("Drawing surface: press to set a point"));
    QCOMPARE(m_draw2D->accessibleDescription(), QStringLiteral("No points. No curve is drawn."));
    describedObjects.clear();
    QAccessible::installUpdateHandler(catchDescriptionChanges);
    const auto described = [&](const model::Outcome &message) {
        return QString::fromStdString(model::surfaceDescription(m_panel->session(), message));
    };

    press(Arch[0]);
    QCOMPARE(m_draw2D->accessibleDescription(), QStringLiteral("1 point: (-4, 0). No curve is drawn."));
    if (active)
        QCOMPARE(describedObjects, QList<QObject *>{m_draw2D});
    QTest::mouseClick(button("Button2"), Qt::LeftButton); // too few points: a message
    QCOMPARE(m_draw2D->accessibleDescription(), described(model::messages::TooFewPoints));
    press(Arch[1]);
    press(Arch[2]);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QVERIFY(m_draw2D->accessibleDescription().contains(QStringLiteral("A curve is drawn through points 0 to 2.")));
    QTest::mouseClick(button("Button4"), Qt::LeftButton); // cancelled: the same description, nothing told
    key(m_draw2D, app::keys::Undo);
    key(m_draw2D, app::keys::Undo);
    key(m_draw2D, app::keys::Undo);
    key(m_draw2D, app::keys::Undo);
    QCOMPARE(m_draw2D->accessibleDescription(), described(std::nullopt));
    QAccessible::installUpdateHandler(nullptr);
    if (active)
        QCOMPARE(describedObjects, QList<QObject *>(8, m_draw2D));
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
    QTest::newRow("one point") << QList<QPoint>{{100, 100}} << information << QString::fromStdString(model::messages::TooFewPoints.text());
    QTest::newRow("no point") << QList<QPoint>{} << information
                              << QString::fromStdString(model::messages::TooFewPoints.text());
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
    QCOMPARE(m_messages, QList<Shown>({{Message::Kind(kind), text.toStdString()}}));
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
    QCOMPARE(m_messages.last().text, model::messages::PointsOutOfOrder.text());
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
    QCOMPARE(boxes.size(), int(plot::OverlayCount));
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

// Copy as puts the last Draw's formula on the clipboard in each format, as the model
// writes it; with no Draw there is nothing to copy.
void TestApp::detailsCopyTheFormula()
{
    m_panel->showDetails();
    app::SplineDetails *details = m_panel->details();
    const std::pair<const char *, model::SplineFormula::Format> buttons[] = {
        {"copyText", model::SplineFormula::Format::Text},
        {"copyLaTeX", model::SplineFormula::Format::Latex},
        {"copyCSV", model::SplineFormula::Format::Csv}};
    for (const auto &[name, format] : buttons)
        QVERIFY(!details->findChild<QPushButton *>(QLatin1String(name))->isEnabled());

    for (QPoint p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    const model::SplineFormula formula = model::SplineFormula::of(model::SplineReport::build(m_panel->session()));
    QVERIFY(formula.exists());
    for (const auto &[name, format] : buttons) {
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(details->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(formula.format(format)));
    }
}

// The clamped spline's end slopes are typed into two fields: the overlay follows them,
// the surface and the session's log do not; a field that holds no number changes nothing.
// The program's locale for one test (QLocale(), which the number fields follow), the one
// before given back however the test ends.
struct DefaultLocale
{
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;
    const QLocale before;
};

void TestApp::detailsClampedSlopesAreASetting()
{
    for (QPoint p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    const QImage surfaceBefore = surface();
    const size_t commands = m_panel->log().commands().size();
    m_panel->showDetails();
    app::SplineDetails *details = m_panel->details();
    for (QCheckBox *box : details->findChildren<QCheckBox *>())
        box->setChecked(box->text() == QLatin1String("Clamped spline"));
    const QImage flat = shown();
    auto *left = details->findChild<QLineEdit *>(QStringLiteral("slopeLeft"));
    auto *right = details->findChild<QLineEdit *>(QStringLiteral("slopeRight"));
    QVERIFY(left && right);

    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("2.5"));
    QCOMPARE(details->slopes(), (core::EndSlopes{2.5, 0}));
    QCOMPARE(details->overlays().settings.slopes, details->slopes());
    QVERIFY(shown() != flat);
    QVERIFY(details->findChild<QTextBrowser *>(QStringLiteral("numbers"))->toPlainText().contains(
        QStringLiteral("s′(x0) = 2.5")));

    // A refused field is told in words beside it and to assistive technology, not by
    // its colour alone; gone once it holds a number again.
    const auto *problem = details->findChild<QLabel *>(QStringLiteral("slopesProblem"));
    QVERIFY(problem && !problem->isVisible());
    right->selectAll();
    QTest::keyClicks(right, QStringLiteral("one"));
    QCOMPARE(details->slopes(), (core::EndSlopes{2.5, 0}));
    QVERIFY(problem->isVisible());
    QCOMPARE(right->accessibleDescription(), QString::fromStdString(texts::tr(texts::Id::PageBadSlopes)));
    QVERIFY(left->accessibleDescription().isEmpty());
    right->selectAll();
    QTest::keyClicks(right, QStringLiteral("-1e-3"));
    QCOMPARE(details->slopes(), (core::EndSlopes{2.5, -1e-3}));
    QVERIFY(!problem->isVisible() && right->accessibleDescription().isEmpty());

    {
        // In a German locale the fields show the decimal comma, and take it or the point,
        // never a grouped number.
        const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        plot::Overlays which = details->overlays();
        which.settings.slopes = {1.5, -1234.25};
        details->setOverlays(which);
        QCOMPARE(left->text(), QStringLiteral("1,5"));
        QCOMPARE(right->text(), QStringLiteral("-1234,25"));
        left->selectAll();
        QTest::keyClicks(left, QStringLiteral("-0,75"));
        right->selectAll();
        QTest::keyClicks(right, QStringLiteral("2.5"));
        QCOMPARE(details->slopes(), (core::EndSlopes{-0.75, 2.5}));
        right->selectAll();
        QTest::keyClicks(right, QStringLiteral("1.234,5")); // 1.234 until the comma
        QCOMPARE(details->slopes(), (core::EndSlopes{-0.75, 1.234}));
        QVERIFY(!right->styleSheet().isEmpty());
    }

    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("0"));
    right->selectAll();
    QTest::keyClicks(right, QStringLiteral("0"));
    QCOMPARE(shown(), flat);
    QCOMPARE(surface(), surfaceBefore);
    QCOMPARE(m_panel->log().commands().size(), commands);
}

// The arch drawn and the Details window open on Explore.
app::ExplorePlot *TestApp::exploreArch()
{
    for (QPoint p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    m_panel->showDetails();
    app::SplineDetails *details = m_panel->details();
    details->findChild<QTabWidget *>()->setCurrentWidget(details->explore());
    app::ExplorePlot *plot = details->explore()->plot();
    plot->grab(); // laid out and painted once
    return plot;
}

// The mouse or a finger takes the handle on one surface pixel and drops it on another,
// in steps.
void TestApp::drag(app::ExplorePlot *plot, QPoint fromPixel, QPoint toPixel, bool finger)
{
    const QRectF t = plot->target();
    const double scale = t.width() / model::Session::SurfaceSize;
    const auto at = [&](QPointF pixel) { return (t.topLeft() + (pixel + QPointF(0.5, 0.5)) * scale).toPoint(); };
    static QPointingDevice *const touchScreen = QTest::createTouchDevice();
    if (finger)
        QTest::touchEvent(plot, touchScreen).press(0, at(fromPixel));
    else
        QTest::mousePress(plot, Qt::LeftButton, {}, at(fromPixel));
    for (int k = 1; k <= 4; ++k) {
        const QPoint step = at(fromPixel + (toPixel - fromPixel) * (k / 4.0));
        if (finger)
            QTest::touchEvent(plot, touchScreen).move(0, step);
        else
            QTest::mouseMove(plot, step);
    }
    if (finger)
        QTest::touchEvent(plot, touchScreen).release(0, at(toPixel));
    else
        QTest::mouseRelease(plot, Qt::LeftButton, {}, at(toPixel));
}

void TestApp::exploreDragFollowsLive_data()
{
    QTest::addColumn<bool>("finger");
    QTest::addRow("mouse") << false;
    QTest::addRow("finger") << true;
}

// A drag moves the point to the world point of a click where it is dropped, and the
// plot's curves (the spline and a checked overlay) follow, while the session, its
// surface and the drawing window stay as they were.
void TestApp::exploreDragFollowsLive()
{
    QFETCH(bool, finger);
    app::ExplorePlot *plot = exploreArch();
    for (QCheckBox *box : m_panel->details()->findChildren<QCheckBox *>())
        box->setChecked(box->text() == QLatin1String("Interpolating polynomial"));
    const QImage surfaceBefore = surface();
    const QImage shownBefore = shown();
    const QImage plotBefore = plot->grab().toImage();
    const app::ExplorePanel *panel = m_panel->details()->explore();
    QVERIFY(!panel->findChild<QPushButton *>(QStringLiteral("exploreApply"))->isEnabled());

    drag(plot, ArchTop, QPoint(250, 300), finger);
    const plot::Viewport &view = m_panel->session().Draw2D().viewport();
    QCOMPARE(plot->exploration().points()[1].x, view.ToWorldX(250));
    QCOMPARE(plot->exploration().points()[1].y, view.ToWorldY(300));
    QVERIFY(panel->findChild<QPushButton *>(QStringLiteral("exploreApply"))->isEnabled());
    QCOMPARE(panel->readOut(), QStringLiteral("Point 1: x = 0, y = -1.2000000000000002 (column 250, row 300)"));

    // The arch's top went below the axis: the curves left of it, where no handle is
    // (surface columns 140 to 160), now run elsewhere.
    const QImage plotAfter = plot->grab().toImage();
    const QRectF t = plot->target();
    const double scale = t.width() / model::Session::SurfaceSize;
    const QRect band = QRectF(t.left() + 140 * scale, t.top(), 20 * scale, t.height()).toRect();
    QVERIFY(plotBefore.copy(band) != plotAfter.copy(band));
    QCOMPARE(surface(), surfaceBefore);
    QCOMPARE(shown(), shownBefore);
    QCOMPARE(m_panel->session().Points()[1].y, view.ToWorldY(125));
    QCOMPARE(m_panel->log().commands().size(), size_t(4));
}

// Apply opens the moved points as a script: the surface is that of clicking them in
// order of x and pressing Draw. Undo gives back the session before it, byte for byte,
// and the plot starts again from its points.
void TestApp::exploreApplyThenUndo()
{
    app::ExplorePlot *plot = exploreArch();
    const QImage before = surface();
    drag(plot, QPoint(50, 250), QPoint(300, 400)); // past the arch's top
    QTest::mouseClick(m_panel->details()->explore()->findChild<QPushButton *>(QStringLiteral("exploreApply")),
                      Qt::LeftButton);

    model::Session clicked;
    for (QPoint p : {ArchTop, QPoint(300, 400), QPoint(450, 250)})
        clicked.SetPoint(p.x(), p.y());
    clicked.Cubic_Spline();
    QVERIFY(m_panel->session().Draw2D().surface() == clicked.Draw2D().surface());
    QVERIFY(m_panel->session().Draw2D().surface() != model::Session().Draw2D().surface());
    QTRY_COMPARE(shown(), surface());
    QVERIFY(!plot->exploration().moved());
    QCOMPARE(plot->exploration().points()[0].x, clicked.Points()[0].x);

    key(m_draw2D, app::keys::Undo);
    QCOMPARE(surface(), before);
    QCOMPARE(m_panel->session().PointCount(), 3);
    QCOMPARE(m_panel->log().commands().size(), size_t(4));
    QCOMPARE(plot->exploration().points()[0].x, m_panel->session().Points()[0].x);
}

// Tab takes the first handle, the arrow keys move it a pixel (Shift: ten), Tab goes on
// to the next handle and, after the last, to Apply.
void TestApp::exploreKeys()
{
    app::ExplorePlot *plot = exploreArch();
    activate(m_panel->details());
    plot->setFocus(Qt::TabFocusReason);
    QCOMPARE(plot->current(), std::optional<std::size_t>(0));
    QTest::keyClick(plot, Qt::Key_Right);
    QTest::keyClick(plot, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(plot->exploration().pixel(0), (model::Exploration::Pixel{51, 240}));

    QTest::keyClick(plot, Qt::Key_Tab);
    QCOMPARE(plot->current(), std::optional<std::size_t>(1));
    QTest::keyClick(plot, Qt::Key_Down);
    QCOMPARE(plot->exploration().pixel(1), (model::Exploration::Pixel{250, 126}));
    QTest::keyClick(plot, Qt::Key_Backtab);
    QCOMPARE(plot->current(), std::optional<std::size_t>(0));
    QCOMPARE(m_panel->details()->explore()->readOut().left(8), QStringLiteral("Point 0:"));

    QTest::keyClick(plot, Qt::Key_Tab);
    QTest::keyClick(plot, Qt::Key_Tab);
    QTest::keyClick(plot, Qt::Key_Tab);
    QVERIFY(!plot->hasFocus());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("exploreApply"));
    QCOMPARE(m_panel->log().commands().size(), size_t(4));
}
// Keys in the drawing window: a stray click undone with Ctrl+Z (quietly: the message it
// gave is not given again), then redone with either redo key; a new command ends redo.
void TestApp::undoRedoByKeys()
{
    for (const QPoint &p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    const QImage arch = surface();
    press(QPoint(100, 100));
    QTest::mouseClick(button("Button2"), Qt::LeftButton); // x out of order: a message
    QCOMPARE(m_messages.size(), 1);
    const QImage stray = surface();

    key(m_draw2D, app::keys::Undo);
    key(m_draw2D, app::keys::Undo);
    QCOMPARE(surface(), arch);
    QCOMPARE(m_panel->session().PointCount(), 3);
    QTRY_COMPARE(shown(), arch);
    key(m_panel.get(), app::keys::Redo[0]);
    key(m_draw2D, app::keys::Redo[1]);
    QCOMPARE(surface(), stray);
    QCOMPARE(m_messages.size(), 1);

    key(m_draw2D, app::keys::Undo);
    QVERIFY(m_panel->log().canRedo());
    press(QPoint(300, 300));
    QVERIFY(!m_panel->log().canRedo());
    key(m_draw2D, app::keys::Redo[0]); // nothing left to redo
    QCOMPARE(m_panel->log().commands().back().col, 300);
}

// Ctrl+S asks for a name the first time, then saves there; the file opened in a second
// panel gives the same surface, points and curve colour.
void TestApp::saveThenOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arch.script"));
    m_colorAnswers = {QColor(200, 40, 0)};
    QTest::mouseClick(button("Button4"), Qt::LeftButton);
    for (const QPoint &p : Arch)
        press(p, Qt::RightButton);
    m_pointAnswers = {QPointF(4.4, -0.3)};
    m_panel->enterPoint();
    QTest::mouseClick(button("Button2"), Qt::LeftButton);

    m_fileAnswers = {path};
    key(m_panel.get(), app::keys::Save);
    QCOMPARE(m_fileRequests.size(), 1);
    QCOMPARE(m_fileRequests[0].mode, app::FileRequest::Mode::Save);
    QCOMPARE(m_panel->sessionPath(), path);
    press(QPoint(20, 20));
    key(m_draw2D, app::keys::Save); // no dialog now
    QCOMPARE(m_fileRequests.size(), 1);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Every byte, the decimal point included: tests/render/locale-check.sh runs this under
    // a locale that writes a decimal comma.
    QCOMPARE(text, QByteArray("# splinepad session: open it in splinepad, or render it with\n"
                              "# splinepad-render FILE -o FILE.png\n"
                              "color 200 40 0\n"
                              "click 50 250 right\nclick 250 125 right\nclick 450 250 right\n"
                              "point 4.4 -0.3\ndraw\nclick 20 20\n"));

    TControl_Panel other(fakePlatform());
    QVERIFY(other.openFile(path));
    const model::Session &a = m_panel->session();
    const model::Session &b = other.session();
    QCOMPARE(b.Draw2D().surface(), a.Draw2D().surface());
    QCOMPARE(b.PointCount(), a.PointCount());
    for (int i = 0; i < a.PointCount(); ++i) {
        QCOMPARE(b.Points()[i].x, a.Points()[i].x);
        QCOMPARE(b.Points()[i].y, a.Points()[i].y);
    }
    QCOMPARE(toColor(b.curveColor()), QColor(200, 40, 0));
    QVERIFY(m_messages.isEmpty());
}

void TestApp::badFilesLeaveTheSession_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("size"); // grown to this size, when larger
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown command") << QByteArray("click 1 2\nsmudge\n") << qint64(0)
                                     << QStringLiteral("line 2: unknown command \"smudge\".");
    QTest::newRow("off the surface") << QByteArray("# hi\nclick 500 2\n") << qint64(0)
                                     << QStringLiteral("line 2: column \"500\" is off the surface (0 to 499).");
    QTest::newRow("not finite") << QByteArray("point nan 0\n") << qint64(0)
                                << QStringLiteral("line 1: x \"nan\" is not a finite number.");
    QTest::newRow("over 64 MB") << QByteArray("draw\n") << qint64(script::MaxSessionFileBytes) + 1
                                << QStringLiteral("it is larger than 64 MB, too large for a session file.");
    QTest::newRow("missing") << QByteArray() << qint64(-1) << QStringLiteral("No such file or directory.");
}

// A file that cannot be opened is named in one error message, and the session stays as
// it was, commands and all.
void TestApp::badFilesLeaveTheSession()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, size);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.script"));
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        if (size > 0)
            QVERIFY(file.resize(size)); // sparse: no 64 MB written
    }
    for (const QPoint &p : Arch)
        press(p);
    const QImage before = surface();
    const qsizetype commands = m_panel->log().commands().size();

    QVERIFY(!m_panel->openFile(path));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, Message::Kind::Error);
    QCOMPARE(QString::fromStdString(m_messages[0].text), QStringLiteral("Cannot open \"%1\": %2").arg(path, problem));
    QCOMPARE(surface(), before);
    QCOMPARE(m_panel->log().commands().size(), commands);
    QVERIFY(m_panel->sessionPath().isEmpty());
}

// Saving where no file can be made says why, points to Save As and leaves no file behind; an existing
// session file is not touched by a save that fails.
void TestApp::saveFailureIsReported()
{
    QTemporaryDir dir;
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/s.script"));
    m_fileAnswers = {nowhere, dir.path()};
    key(m_panel.get(), app::keys::SaveAs);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(QString::fromStdString(m_messages[0].text).startsWith(QStringLiteral("Cannot save \"%1\": ").arg(nowhere)),
             m_messages[0].text.c_str());
    QVERIFY2(QString::fromStdString(m_messages[0].text).contains(QStringLiteral("use Save As")), m_messages[0].text.c_str());
    QVERIFY(!QFile::exists(nowhere));
    key(m_panel.get(), app::keys::SaveAs); // a folder's name
    QCOMPARE(m_messages.size(), 2);
    QVERIFY(m_panel->sessionPath().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

// Ctrl+E writes what splinepad-render writes for the saved session, pixel for pixel, and
// Ctrl+C puts the same image on the clipboard.
void TestApp::exportEqualsRenderer()
{
    QTemporaryDir dir;
    const QString session = dir.filePath(QStringLiteral("s.script"));
    const QString exported = dir.filePath(QStringLiteral("s.png"));
    const QString rendered = dir.filePath(QStringLiteral("r.png"));
    m_colorAnswers = {QColor(230, 120, 0)};
    for (const QPoint &p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QTest::mouseClick(button("Button4"), Qt::LeftButton);
    m_pointAnswers = {QPointF(4.4, 1.25)};
    m_panel->enterPoint();
    QTest::mouseClick(button("Button2"), Qt::LeftButton);

    m_fileAnswers = {session, exported};
    key(m_draw2D, app::keys::SaveAs);
    key(m_draw2D, app::keys::Export);
    QCOMPARE(m_fileRequests.last().suggested, exported); // beside the session, named after it
    QVERIFY(m_messages.isEmpty());

    QProcess renderer;
    renderer.start(QStringLiteral(SPLINEPAD_RENDER_PATH), {session, QStringLiteral("-o"), rendered});
    QVERIFY(renderer.waitForFinished(30'000));
    QCOMPARE(renderer.exitCode(), 0);
    const QImage expected = QImage(rendered, "PNG").convertToFormat(QImage::Format_RGB888);
    QVERIFY(!expected.isNull());
    QCOMPARE(QImage(exported, "PNG").convertToFormat(QImage::Format_RGB888), expected);
    QCOMPARE(surface().convertToFormat(QImage::Format_RGB888), expected);

    key(m_panel.get(), app::keys::Copy);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888), expected);
}

// The panel's Examples submenu, an entry an example in the reader's order.
static QList<QAction *> exampleEntries(const TControl_Panel &panel)
{
    for (QAction *a : panel.actions())
        if (a->text() == QLatin1String("E&xamples") && a->menu())
            return a->menu()->actions();
    return {};
}

// Each example from the menu is one Open: the renderer's pixels of its script, its last
// Draw's message (the fault and the hint are lessons), its overlays and slopes checked
// in the Details window, its note beside the surface; one Undo takes it all back.
void TestApp::examplesOpenAsTheRendererDraws()
{
    const QList<QAction *> entries = exampleEntries(*m_panel);
    QCOMPARE(entries.size(), int(script::examples().size()));
    QTemporaryDir dir;
    for (int i = 0; i < entries.size(); ++i) {
        const script::Example &example = script::examples()[std::size_t(i)];
        const QString name = QString::fromStdString(example.name);
        QCOMPARE(entries[i]->text().toStdString(), script::exampleText(example, script::ExampleText::Title));
        m_messages.clear();
        entries[i]->trigger();

        const QString rendered = dir.filePath(name + QStringLiteral(".png"));
        QProcess renderer;
        renderer.start(QStringLiteral(SPLINEPAD_RENDER_PATH),
                       {QStringLiteral(SPLINEPAD_SOURCE_DIR "/examples/") + name + QStringLiteral(".script"),
                        QStringLiteral("-o"), rendered});
        QVERIFY(renderer.waitForFinished(30'000));
        QCOMPARE(renderer.exitCode(), 0);
        const QByteArray said = renderer.readAllStandardError();
        const QImage expected = QImage(rendered, "PNG").convertToFormat(QImage::Format_RGB888);
        QVERIFY(!expected.isNull());
        QVERIFY2(surface().convertToFormat(QImage::Format_RGB888) == expected, qPrintable(name));

        // The renderer says the same message on its standard error, one a line.
        QCOMPARE(m_messages.size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty())
            QCOMPARE(m_messages[0].text + "\n", said.toStdString());
        QCOMPARE(m_messages.isEmpty(), example.name != "fault" && example.name != "outoforder");

        QVERIFY(m_panel->lessonNote() && m_panel->lessonNote()->isVisible());
        QCOMPARE(m_panel->lessonNote()->text().toStdString(), script::exampleText(example, script::ExampleText::Notice));
        QVERIFY(m_panel->details());
        QCOMPARE(m_panel->details()->overlays().shown, example.overlays.shown);
        QCOMPARE(m_panel->details()->slopes(), example.overlays.settings.slopes);
        QVERIFY(m_panel->sessionPath().isEmpty()); // Save asks where
    }

    // Each Open is one step back to the example before it, and the first to start-up.
    for (int i = entries.size() - 1; i > 0; --i) {
        key(m_panel.get(), app::keys::Undo);
        QCOMPARE(script::writeScript(m_panel->log().commands()),
                 script::writeScript(script::examples()[std::size_t(i - 1)].commands));
    }
    key(m_panel.get(), app::keys::Undo);
    QVERIFY(m_panel->log().commands().empty());
    QVERIFY(!m_panel->log().canUndo());
}

// The note stays while the example's session goes on, and goes at Clear, at an Open,
// and at the Undo that takes back the example's Open.
void TestApp::exampleNoteGoesWithItsSession()
{
    const QList<QAction *> entries = exampleEntries(*m_panel);
    QVERIFY(!entries.isEmpty());
    const auto noteShown = [this] { return m_panel->lessonNote() && m_panel->lessonNote()->isVisible(); };

    entries[0]->trigger();
    press(QPoint(20, 20));
    QVERIFY(noteShown());
    key(m_panel.get(), app::keys::Undo); // the click
    QVERIFY(noteShown());
    key(m_panel.get(), app::keys::Undo); // the Open
    QVERIFY(!noteShown());

    entries[0]->trigger();
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QVERIFY(!noteShown());

    entries[0]->trigger();
    m_panel->openCommands({});
    QVERIFY(!noteShown());
}

// The point dialog's answer is a point command, kept with the very doubles typed; a
// cancelled dialog records nothing. The dialog itself names the surface's world window.
// Ctrl+F: the dialog's function command is one step, which Undo takes back whole; the
// desktop's dialog opens with Runge's function, and refuses what the command would.
void TestApp::enterFunction()
{
    m_pointAnswers = {QPointF(4.5, 1)};
    key(m_draw2D, app::keys::EnterPoint);
    m_functionAnswers = {model::functionCommand(-5, 5, 11, core::NodeSpacing::Equal, "1/(1+x^2)"), std::nullopt};
    key(m_draw2D, app::keys::Function);
    QCOMPARE(m_panel->session().PointCount(), 11);
    QCOMPARE(m_panel->session().lastDrawPointCount(), 11);
    key(m_panel.get(), app::keys::Function); // cancelled
    QCOMPARE(m_panel->log().commands().size(), 2);
    m_panel->undo();
    QCOMPARE(m_panel->session().PointCount(), 1);
    QVERIFY(m_messages.isEmpty());

    const model::Session fresh;
    app::FunctionDialog dialog(fresh);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Function"));
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    QVERIFY(dialog.command().has_value());
    QCOMPARE(model::expressionText(dialog.command()->row), std::string("1/(1+x^2)"));
    QCOMPARE(dialog.command()->col, 11);
    dialog.findChild<QLineEdit *>(QStringLiteral("expression"))->setText(QStringLiteral("log(x)"));
    QVERIFY(!ok->isEnabled());
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels += label->text();
    QVERIFY2(labels.contains(QStringLiteral(
                 "f(x) is undefined or not finite at x = -5 (node 1 of 11), so no points were set.")),
             qPrintable(labels.join(u'|')));
    dialog.findChild<QLineEdit *>(QStringLiteral("expression"))->setText(QStringLiteral("sqrt(x"));
    dialog.findChild<QLineEdit *>(QStringLiteral("nodes"))->setText(QStringLiteral("60"));
    QVERIFY(!ok->isEnabled());
}

void TestApp::enterPoint()
{
    m_pointAnswers = {QPointF(0.2, 1.0 / 3), std::nullopt, QPointF(1e300, 0)};
    key(m_draw2D, app::keys::EnterPoint);
    const model::Session &s = m_panel->session();
    QCOMPARE(s.PointCount(), 1);
    QCOMPARE(s.Points()[0].x, 0.2);
    QCOMPARE(s.Points()[0].y, 1.0 / 3);
    QCOMPARE(surface().pixelColor(260, 236), Marker);
    key(m_panel.get(), app::keys::EnterPoint);
    QCOMPARE(m_panel->log().commands().size(), 1);
    key(m_panel.get(), app::keys::EnterPoint);
    QCOMPARE(m_messages, QList<Shown>({{Message::Kind::Error, "Invalid floating point operation."}}));
    QCOMPARE(s.PointCount(), 1);

    // The desktop's dialog says which coordinates the surface shows.
    const app::PointDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enter Point"));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels += label->text();
    QVERIFY2(labels.contains(QStringLiteral("&x (-5 to 5 on the surface):")), qPrintable(labels.join(u'|')));
    QVERIFY2(labels.contains(QStringLiteral("&y (-6 to 6 on the surface):")), qPrintable(labels.join(u'|')));

    // Its fields take the locale's decimal separator or the point, never a grouped
    // number; in English a comma is no decimal point.
    const struct
    {
        QLocale locale;
        const char *x, *y;
        std::optional<QPointF> point;
    } typed[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1,25", "-0.5", QPointF(1.25, -0.5)},
        {QLocale(QLocale::French, QLocale::France), "-2,5e-1", "3", QPointF(-0.25, 3)},
        {QLocale(QLocale::German, QLocale::Germany), "1.234,5", "0", std::nullopt},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,25", "0", std::nullopt},
        {QLocale::c(), "1.25", "0", QPointF(1.25, 0)},
    };
    for (const auto &t : typed) {
        const DefaultLocale locale(t.locale);
        app::PointDialog fields;
        fields.findChild<QLineEdit *>(QStringLiteral("x"))->setText(QString::fromUtf8(t.x));
        fields.findChild<QLineEdit *>(QStringLiteral("y"))->setText(QString::fromUtf8(t.y));
        const bool ok = fields.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
        QVERIFY2(ok == t.point.has_value(), t.x);
        if (t.point)
            QCOMPARE(fields.point(), *t.point);
    }
}

// Return presses the focused button; the buttons' keys work in both windows and their
// tooltips name them; F1's help lists every key; Ctrl+Q is Exit.
void TestApp::keyboard()
{
    for (const QPoint &p : Arch)
        press(p);
    activate(m_panel.get());
    button("Button2")->setFocus();
    QTest::keyClick(button("Button2"), Qt::Key_Return);
    QCOMPARE(m_panel->log().commands().back().kind, script::Command::Kind::Draw);
    button("Button1")->setFocus();
    QTest::keyClick(button("Button1"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_panel->session().PointCount(), 0);
    key(m_draw2D, app::keys::CurveColor);
    QCOMPARE(m_dialogOpenedAt.size(), 1);
    QVERIFY(button("Button4")->toolTip().contains(app::keys::CurveColor.toString(QKeySequence::NativeText)));

    key(m_draw2D, app::keys::Help);
    QCOMPARE(m_helps.size(), 1);
    const QString help = m_helps[0];
    QList<QKeySequence> every{app::keys::Draw, app::keys::Clear, app::keys::CurveColor, app::keys::Exit,
                              app::keys::ShowPanel};
    for (const QAction *a : m_panel->actions())
        every += a->shortcuts();
    QVERIFY(every.size() >= 15);
    for (const QKeySequence &k : every)
        QVERIFY2(help.contains(k.toString(QKeySequence::NativeText).toHtmlEscaped()), qPrintable(k.toString()));
    QVERIFY(help.contains(QStringLiteral("Right-click")));
    // The windows and buttons by the names they show.
    for (const char *text : {"<td>Any button on the Interpolation window</td>",
                             "<td>Draw, Clear, Curve Color, Exit on the Control Panel</td>",
                             "<td>Right-click on the Control Panel</td>", "<b>On the Interpolation window</b>",
                             "<td>Home, End, Page Up, Page Down</td>"})
        QVERIFY2(help.contains(QLatin1String(text)), text);

    key(m_panel.get(), app::keys::Exit);
    QCOMPARE(m_exitCodes, QList<int>{0});
}

// Hear the Curve, from either window's key or the Details window's button: with no curve
// it says so; with one and no
// sound output (a build machine has none) it says that, at once, and still steps along
// the curve on the drawing window, the cursor's keys reading out each tone until Escape
// gives them back to the cursor; a command ends stepping.
void TestApp::hearingTheCurve()
{
    key(m_panel.get(), app::keys::HearCurve);
    QCOMPARE(m_messages, QList<Shown>({{Message::Kind::Information, texts::tr(texts::Id::HearNoCurve)}}));
    m_messages.clear();
    for (const QPoint &p : {QPoint(40, 260), QPoint(200, 12), QPoint(300, 12), QPoint(460, 260)})
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    const std::vector<model::Tone> tones = model::toneSequence(m_panel->session()).tones;

    QElapsedTimer started;
    started.start();
    key(m_draw2D, app::keys::HearCurve);
    QVERIFY(started.elapsed() < 5000);
    const bool device = !QMediaDevices::defaultAudioOutput().isNull();
    QCOMPARE(m_messages.size(), device ? 0 : 1);
    if (!device)
        QCOMPARE(m_messages[0].text, texts::tr(texts::Id::HearNoDevice));
    QTRY_VERIFY(m_draw2D->hasFocus());
    auto *readout = m_draw2D->findChild<QLabel *>();
    QTest::keyClick(m_draw2D, Qt::Key_Right);
    QCOMPARE(readout->text().toStdString(), ui::traceReadout(tones[1]));
    QTest::keyClick(m_draw2D, Qt::Key_End);
    QTest::keyClick(m_draw2D, Qt::Key_PageUp);
    QCOMPARE(readout->text().toStdString(), "x = 1.01, y = 5.7, point 2");
    QTest::keyClick(m_draw2D, Qt::Key_Escape);
    QVERIFY(!readout->isVisible());
    QTest::keyClick(m_draw2D, Qt::Key_Right);
    QVERIFY(readout->text().startsWith(QStringLiteral("Cursor at column 251")));
    QCOMPARE(m_panel->session().PointCount(), 4);

    key(m_draw2D, app::keys::HearCurve);
    QTest::keyClick(m_draw2D, Qt::Key_Left);
    QCOMPARE(readout->text().toStdString(), ui::traceReadout(tones[0]));
    key(m_draw2D, app::keys::Draw);
    QVERIFY(!readout->isVisible());
    QTest::keyClick(m_draw2D, Qt::Key_Left);
    QVERIFY(readout->text().startsWith(QStringLiteral("Cursor at column 250")));

    // The Details window's button hears it too.
    m_panel->showDetails();
    m_messages.clear();
    QTest::mouseClick(m_panel->details()->findChild<QPushButton *>(QStringLiteral("hearCurve")), Qt::LeftButton);
    QCOMPARE(m_messages.size(), device ? 0 : 1);
    QTRY_VERIFY(m_draw2D->hasFocus());
    QTest::keyClick(m_draw2D, Qt::Key_Right);
    QCOMPARE(readout->text().toStdString(), ui::traceReadout(tones[1]));
}

// Five points set with the surface's keys alone, then Draw, make the log that clicks on
// the same pixels make; the cursor is painted over the surface, never into it, and a
// mouse press or the loss of the focus hides it.
void TestApp::keyboardCursorSetsPointsAsClicks()
{
    const QList<QPoint> pixels{{250, 250}, {40, 247}, {479, 120}, {279, 125}, {149, 499}};
    for (const QPoint &p : pixels)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    const std::string clicked = script::sessionText(m_panel->log().commands());
    const QImage clickedSurface = surface();
    key(m_panel.get(), app::keys::Clear);
    m_panel.reset();
    init();

    activate(m_draw2D);
    QVERIFY(m_draw2D->hasFocus());
    const QImage startUp = surface();
    QCOMPARE(shown(), startUp);
    const auto keys = [this](Qt::Key k, int times = 1, Qt::KeyboardModifiers modifiers = {}) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(m_draw2D, k, modifiers);
    };
    auto *readout = m_draw2D->findChild<QLabel *>();
    QVERIFY(readout && !readout->isVisible());
    keys(Qt::Key_Space);
    QVERIFY(readout->isVisible());
    QCOMPARE(readout->text(), QStringLiteral("Cursor at column 250, row 250: x = 0.00, y = 0.00. Space or Enter sets a point here."));
    keys(Qt::Key_Home);
    keys(Qt::Key_Right, 4, Qt::ShiftModifier);
    keys(Qt::Key_Up, 3);
    keys(Qt::Key_Return);
    keys(Qt::Key_End);
    keys(Qt::Key_Left, 2, Qt::ShiftModifier);
    keys(Qt::Key_PageUp);
    keys(Qt::Key_Down, 12, Qt::ShiftModifier);
    keys(Qt::Key_Space);
    keys(Qt::Key_Left, 20, Qt::ShiftModifier);
    keys(Qt::Key_Down, 5);
    keys(Qt::Key_Space);
    keys(Qt::Key_PageDown);
    keys(Qt::Key_Home);
    keys(Qt::Key_Right, 15, Qt::ShiftModifier);
    keys(Qt::Key_Left);
    QCOMPARE(readout->text(), QStringLiteral("Cursor at column 149, row 499: x = -2.02, y = -5.98. Space or Enter sets a point here."));
    keys(Qt::Key_Enter, 1, Qt::KeypadModifier);
    QCOMPARE(m_panel->session().PointCount(), 5);
    const QImage withPoints = surface();
    QVERIFY(shown() != withPoints);
    // The commands' keys still reach the panel from the focused surface.
    key(m_draw2D, app::keys::Draw);
    QCOMPARE(script::sessionText(m_panel->log().commands()), clicked);
    QCOMPARE(surface(), clickedSurface);

    const std::size_t commands = m_panel->log().commands().size();
    press(QPoint(10, 10), Qt::RightButton);
    QVERIFY(!readout->isVisible());
    QCOMPARE(m_panel->log().commands().size(), commands + 1);
    QCOMPARE(shown(), surface());
    keys(Qt::Key_Right);
    QVERIFY(readout->isVisible());
    QVERIFY(readout->text().startsWith(QStringLiteral("Cursor at column 150, row 499: x =")));
    m_draw2D->clearFocus();
    QVERIFY(!readout->isVisible());
    QCOMPARE(shown(), surface());
}

// While the keyboard gave the drawing window the focus (Tab in it, a focus by Tab or a
// shortcut, a key of the cursor's), a focus frame is painted over the surface's edge, two
// pixels of the page's ring colour on one of white; a mouse press, the focus leaving, or a
// focus by the mouse, the window's activation or the program shows none. Export and the
// clipboard have the surface alone.
void TestApp::focusFrameFromTheKeyboard()
{
    const QColor dark(0x1a, 0x5f, 0xb4), light(Qt::white);
    const auto framed = [this, &dark, &light] {
        const QImage image = shown();
        for (const QPoint &p : {QPoint(0, 0), QPoint(1, 250), QPoint(250, 0), QPoint(499, 498), QPoint(498, 12)})
            if (image.pixelColor(p) != dark)
                return false;
        for (const QPoint &p : {QPoint(2, 2), QPoint(2, 250), QPoint(250, 497), QPoint(497, 40)})
            if (image.pixelColor(p) != light)
                return false;
        return true;
    };
    for (const QPoint &p : Arch)
        press(p);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    activate(m_draw2D);
    QVERIFY(m_draw2D->hasFocus());
    QCOMPARE(shown(), surface());

    QTest::keyClick(m_draw2D, Qt::Key_Tab);
    QVERIFY(m_draw2D->hasFocus());
    QVERIFY(framed());
    const QRect inside = m_draw2D->rect().adjusted(3, 3, -3, -3);
    QCOMPARE(shown().copy(inside), surface().copy(inside));

    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("framed.png"));
    m_fileAnswers = {exported};
    QTest::keySequence(m_draw2D, app::keys::Export);
    QTest::keySequence(m_draw2D, app::keys::Copy);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(QImage(exported, "PNG").convertToFormat(QImage::Format_RGB888), surface().convertToFormat(QImage::Format_RGB888));
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888),
             surface().convertToFormat(QImage::Format_RGB888));

    press(QPoint(100, 100));
    QCOMPARE(shown(), surface());
    QTest::keyClick(m_draw2D, Qt::Key_Right);
    QVERIFY(framed());
    // The cursor's read-out lies inside the frame.
    auto *readout = m_draw2D->findChild<QLabel *>();
    QVERIFY(readout->isVisible());
    QCOMPARE(readout->pos(), QPoint(3, 3)); // the cursor in the lower half: at the top
    QCOMPARE(readout->width(), 494);
    m_draw2D->clearFocus();
    QCOMPARE(shown(), surface());

    const std::pair<Qt::FocusReason, bool> reasons[] = {
        {Qt::TabFocusReason, true},    {Qt::BacktabFocusReason, true},     {Qt::ShortcutFocusReason, true},
        {Qt::MouseFocusReason, false}, {Qt::ActiveWindowFocusReason, false}, {Qt::OtherFocusReason, false}};
    for (const auto &[reason, shows] : reasons) {
        m_draw2D->setFocus(reason);
        QVERIFY(m_draw2D->hasFocus());
        QCOMPARE(framed(), shows);
        m_draw2D->clearFocus();
        QCOMPARE(shown(), surface());
    }
}

// Each key of the command table (the page reads it too) is one key that Qt writes back
// as it is spelt (that no two commands share one is tests/ui's).
void TestApp::keyTableReadsAsQtWritesIt()
{
    for (const ui::Command &command : ui::commands()) {
        for (const std::string_view text : command.keys) {
            if (text.empty())
                continue;
            const QString spelt = QString::fromLatin1(text.data(), qsizetype(text.size()));
            const QKeySequence k = app::keys::sequence(text);
            QCOMPARE(k.count(), 1);
            QCOMPARE(k.toString(QKeySequence::PortableText), spelt);
        }
    }
}

// The panel is a tool window transient for the drawing window, at its place; once
// closed, F3 on the drawing window brings it back.
void TestApp::panelAboveAndBack()
{
    QVERIFY(m_panel->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(m_panel->windowHandle()->transientParent(), m_draw2D->windowHandle());
    QCOMPARE(m_panel->pos(), QPoint(84, 93));
    QVERIFY(m_panel->close());
    QVERIFY(!m_panel->isVisible());
    key(m_draw2D, app::keys::ShowPanel);
    QVERIFY(m_panel->isVisible());
    QCOMPARE(m_panel->pos(), QPoint(84, 93));
}

// A session file dropped on either window is opened; a stray drop is taken back with
// Ctrl+Z, and Ctrl+Y opens the file again.
void TestApp::dropOpens()
{
    QTemporaryDir dir;
    const QList<QWidget *> windows{m_draw2D, m_panel.get()};
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("d%1.script").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("click 250 250\nclick 300 300\n");
        file.close();
        press(QPoint(100, 100));
        const auto surfaceBefore = m_panel->session().Draw2D().surface();
        const int pointsBefore = m_panel->session().PointCount();
        const QString pathBefore = m_panel->sessionPath();

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(windows[i], &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(windows[i], &drop);
        QTRY_COMPARE(m_panel->sessionPath(), path);
        QCOMPARE(m_panel->session().PointCount(), 2);
        QCOMPARE(m_panel->session().Points()[0].x, 0.0);

        key(windows[i], app::keys::Undo);
        QCOMPARE(m_panel->sessionPath(), pathBefore);
        QCOMPARE(m_panel->session().PointCount(), pointsBefore);
        QCOMPARE(m_panel->session().Draw2D().surface(), surfaceBefore);
        key(windows[i], app::keys::Redo.last());
        QCOMPARE(m_panel->sessionPath(), path);
        QCOMPARE(m_panel->session().PointCount(), 2);
    }
    QVERIFY(m_messages.isEmpty());
}

// Copy Link asks for the page's address once, then puts the session's link on the
// clipboard; Ctrl+V and a drop on either window open a link as one undoable Open with no
// file; a link too long for mail offers Save first.
void TestApp::linksCopyAndOpen()
{
    const QString page = QStringLiteral("https://school.example/splinepad.html");
    press(QPoint(100, 300));
    press(QPoint(250, 100));
    press(QPoint(400, 300));
    key(m_panel.get(), app::keys::Draw);
    const auto drawn = m_panel->session().Draw2D().surface();
    const std::string drawnText = script::sessionText(m_panel->log().commands());

    m_textAnswers = {std::nullopt}; // cancelled: nothing copied, nothing kept
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    key(m_panel.get(), app::keys::first(ui::CommandId::CopyLink));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    m_textAnswers = {page};
    key(m_draw2D, app::keys::first(ui::CommandId::CopyLink));
    QCOMPARE(m_textRequests.size(), 2);
    QCOMPARE(m_textRequests[0].initial, QStringLiteral("https://example.org/splinepad.html"));
    const QString link = QGuiApplication::clipboard()->text();
    QVERIFY2(link.startsWith(page + QStringLiteral("#s=1.")), qPrintable(link));
    key(m_panel.get(), app::keys::first(ui::CommandId::CopyLink));
    QCOMPARE(m_textRequests.size(), 2); // kept: not asked again
    QCOMPARE(QGuiApplication::clipboard()->text(), link);

    std::string error;
    const auto commands = script::readLink(link.toStdString(), error);
    QVERIFY2(commands.has_value(), error.c_str());
    QCOMPARE(script::sessionText(*commands), drawnText);

    // Pasted, then dropped as an address on each window, then as text.
    const auto cleared = [this] {
        key(m_panel.get(), app::keys::Clear);
        return m_panel->session().Draw2D().surface();
    };
    auto before = cleared();
    key(m_draw2D, app::keys::first(ui::CommandId::PasteLink));
    QCOMPARE(m_panel->session().Draw2D().surface(), drawn);
    QVERIFY(m_panel->sessionPath().isEmpty());
    key(m_draw2D, app::keys::Undo);
    QCOMPARE(m_panel->session().Draw2D().surface(), before);
    for (QWidget *window : {static_cast<QWidget *>(m_draw2D), static_cast<QWidget *>(m_panel.get())})
        for (const bool asText : {false, true}) {
            before = cleared();
            QMimeData mime;
            if (asText)
                mime.setText(link);
            else
                mime.setUrls({QUrl(link)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window, &drop);
            QTRY_COMPARE(m_panel->session().Draw2D().surface(), drawn);
            key(window, app::keys::Undo);
            QCOMPARE(m_panel->session().Draw2D().surface(), before);
        }
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_questions.isEmpty());

    // Long: Save is offered (here the file dialog is cancelled) and nothing is copied;
    // Copy Link copies it all the same; Escape does neither.
    std::vector<model::Command> many;
    for (int i = 0; i < 120; ++i) {
        model::Command c;
        c.kind = model::Command::Kind::Point;
        c.x = 0.001 * i + 1.0 / 3;
        c.y = std::sqrt(2.0) * i;
        many.push_back(c);
    }
    m_panel->openCommands(many);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    m_questionAnswers = {0};
    key(m_panel.get(), app::keys::first(ui::CommandId::CopyLink));
    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions[0].text.contains(QStringLiteral("about 2000 characters")), qPrintable(m_questions[0].text));
    QCOMPARE(m_fileRequests.size(), 1);
    QCOMPARE(m_fileRequests[0].mode, app::FileRequest::Mode::Save);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    key(m_panel.get(), app::keys::first(ui::CommandId::CopyLink)); // Escape
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    m_questionAnswers = {1};
    key(m_panel.get(), app::keys::first(ui::CommandId::CopyLink));
    QVERIFY(QGuiApplication::clipboard()->text().size() > 2000);
    QCOMPARE(m_fileRequests.size(), 1);

    // The page's address is a setting of its own.
    m_textAnswers = {QStringLiteral("file:///srv/course/splinepad.html")};
    key(m_panel.get(), app::keys::first(ui::CommandId::LinkPage));
    QCOMPARE(m_textRequests.last().initial, page);
    m_questionAnswers = {1};
    key(m_panel.get(), app::keys::first(ui::CommandId::CopyLink));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("file:///srv/course/splinepad.html#s=1.")));
}

// A bad link pasted says what the link reader says and changes nothing; so does a
// clipboard without a link.
void TestApp::badLinksLeaveTheSession()
{
    press(QPoint(100, 300));
    const auto surface = m_panel->session().Draw2D().surface();
    const QString page = QStringLiteral("https://school.example/p.html");
    const std::string bigText(script::MaxLinkTextBytes + 1, ' ');
    const QString links[] = {
        page + QStringLiteral("#s=2.AAAA"),
        page + QStringLiteral("#s=1.A+B"),
        page + QStringLiteral("#s=1.") + QString(16 * 1024, QLatin1Char('A')),
        QString::fromStdString(script::linkAddress(page.toStdString(), script::deflateRaw(bigText))),
        QString::fromStdString(script::linkAddress(page.toStdString(), script::deflateRaw("draw 1\n"))),
    };
    for (const QString &link : links) {
        m_messages.clear();
        QGuiApplication::clipboard()->setText(link);
        key(m_draw2D, app::keys::first(ui::CommandId::PasteLink));
        std::string error;
        QVERIFY(!script::readLink(link.toStdString(), error));
        QCOMPARE(m_messages, QList<Shown>({{Message::Kind::Error, error}}));
        QCOMPARE(m_panel->session().Draw2D().surface(), surface);
        QCOMPARE(m_panel->session().PointCount(), 1);
    }
    m_messages.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("https://school.example/p.html"));
    key(m_draw2D, app::keys::first(ui::CommandId::PasteLink));
    QCOMPARE(m_messages, QList<Shown>({{Message::Kind::Information, "The clipboard holds no session link."}}));
    QCOMPARE(m_panel->session().PointCount(), 1);
}

// Open in Browser hands the browser a page of its own that forwards to the installed page
// with the session's link, its address encoded and escaped; without the page, or without
// a browser, it says so. Copy Link offers the installed page as the links' address.
void TestApp::openInBrowserForwardsTheLink()
{
    key(m_panel.get(), app::keys::first(ui::CommandId::OpenInBrowser));
    QVERIFY(m_openedUrls.isEmpty());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, Message::Kind::Information);
    QVERIFY2(QString::fromStdString(m_messages[0].text).contains(QStringLiteral("share/splinepad/splinepad.html")),
             m_messages[0].text.c_str());

    press(QPoint(100, 300));
    press(QPoint(250, 100));
    press(QPoint(400, 300));
    key(m_panel.get(), app::keys::Draw);
    m_messages.clear();
    m_installedPage = QStringLiteral("/opt/course & co/splinepad.html");
    key(m_panel.get(), app::keys::first(ui::CommandId::CopyLink)); // the page's address is asked for: cancelled
    QCOMPARE(m_textRequests.size(), 1);
    QCOMPARE(m_textRequests[0].initial, QStringLiteral("file:///opt/course%20&%20co/splinepad.html"));
    key(m_draw2D, app::keys::first(ui::CommandId::OpenInBrowser));
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_openedUrls.size(), 1);
    QVERIFY(m_openedUrls[0].isLocalFile());
    QFile forward(m_openedUrls[0].toLocalFile());
    QVERIFY(forward.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(forward.readAll());
    const QString page = QStringLiteral("file:///opt/course%20&%20co/splinepad.html#s=1.");
    const qsizetype start = html.indexOf(QStringLiteral("location.replace(\"")) + 18;
    const QString target = html.mid(start, html.indexOf(QLatin1Char('"'), start) - start);
    QVERIFY2(target.startsWith(page), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("content=\"0; url=") + target.toHtmlEscaped() + QLatin1Char('"')), qPrintable(html));
    std::string error;
    const auto commands = script::readLink(target.toStdString(), error);
    QVERIFY2(commands.has_value(), error.c_str());
    QCOMPARE(script::sessionText(*commands), script::sessionText(m_panel->log().commands()));

    m_browserStarts = false;
    key(m_panel.get(), app::keys::first(ui::CommandId::OpenInBrowser));
    QCOMPARE(m_openedUrls.size(), 2);
    QVERIFY(m_openedUrls[1] != m_openedUrls[0]); // the first may not be read yet
    QCOMPARE(m_messages, QList<Shown>({{Message::Kind::Error,
                                        "No web browser could be started to open /opt/course & co/splinepad.html."}}));
}

// A press at device pixel p reaches the window as p / ratio; it must land on the surface
// pixel that device pixel shows, floor((p + 1/2) / ratio).
void TestApp::surfaceScaling_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("pixel");
    QTest::newRow("1: device 299") << 1.0 << 299 << 299;
    QTest::newRow("2: device 600") << 2.0 << 600 << 300;
    QTest::newRow("2: device 601, not 301") << 2.0 << 601 << 300;
    QTest::newRow("2: device 999") << 2.0 << 999 << 499;
    QTest::newRow("1.5: device 0") << 1.5 << 0 << 0;
    QTest::newRow("1.5: device 1") << 1.5 << 1 << 1;
    QTest::newRow("1.5: device 2") << 1.5 << 2 << 1;
    QTest::newRow("1.5: device 600") << 1.5 << 600 << 400;
    QTest::newRow("1.5: device 601 (601/1.5·1.5 < 601)") << 1.5 << 601 << 401;
    QTest::newRow("1.5: device 749") << 1.5 << 749 << 499;
}

void TestApp::surfaceScaling()
{
    QFETCH(double, ratio);
    QFETCH(int, device);
    QFETCH(int, pixel);
    const app::SurfaceScaling scaling(ratio);
    QCOMPARE(scaling.surfacePixel(device), pixel);
    const double logical = device / ratio;
    QCOMPARE(scaling.pixelAt(QPointF(logical, logical)), QPoint(pixel, pixel));
}

// The image painted at a ratio shows, at every device pixel, the surface pixel that a
// press there records.
void TestApp::scaledSurfaceIsNearestNeighbour()
{
    QImage surface(6, 4, QImage::Format_BGR888);
    for (int row = 0; row < surface.height(); ++row)
        for (int col = 0; col < surface.width(); ++col)
            surface.setPixelColor(col, row, QColor(40 * col, 80 * row, 7));
    for (const double ratio : {2.0, 1.5}) {
        const app::SurfaceScaling scaling(ratio);
        const QImage shown = scaling.scaled(surface);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.size(), QSize(int(6 * ratio), int(4 * ratio)));
        for (int q = 0; q < shown.height(); ++q)
            for (int p = 0; p < shown.width(); ++p)
                QCOMPARE(shown.pixelColor(p, q), surface.pixelColor(scaling.surfacePixel(p), scaling.surfacePixel(q)));
    }
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
