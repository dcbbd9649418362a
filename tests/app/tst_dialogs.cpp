// The desktop's real dialogs (message boxes, the colour dialog, the point dialog, the
// help, a question) are released once answered: after many of them the object trees hold no more
// dialogs, and no more widgets, than before. A dialog made with new and a parent, and
// never deleted, would stay a child of the panel for the life of the program.
// And they draw the same icons each time: Qt keeps a key for good for every new icon
// pixmap it draws.
#include "app/controlpanel.h"
#include "app/platform.h"
#include "app/sharedicons.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace {

// Widgets, top-level widgets and dialogs anywhere in the application, and the panel's
// descendants.
struct Census
{
    qsizetype widgets = 0;
    qsizetype topLevels = 0;
    qsizetype dialogs = 0;
    qsizetype panelDescendants = 0;

    static Census take(const QObject &panel)
    {
        // A dialog released with deleteLater() is gone once deferred deletions have run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Census c;
        const QWidgetList all = QApplication::allWidgets();
        c.widgets = all.size();
        c.topLevels = QApplication::topLevelWidgets().size();
        for (QWidget *w : all)
            c.dialogs += qobject_cast<QDialog *>(w) != nullptr;
        c.panelDescendants = panel.findChildren<QObject *>().size();
        return c;
    }
    friend bool operator==(const Census &, const Census &) = default;
};

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogsAreReleased();
    void dialogsShareTheirIcons();
    void questionAnswersReturnWithTheFirst();
};

void TestDialogs::initTestCase()
{
    app::shareStandardIcons(); // as the program does
}

void TestDialogs::dialogsAreReleased()
{
    app::Platform platform = app::Platform::desktop();
    platform.terminate = [](int) {};
    app::TControl_Panel panel(platform);
    panel.show();

    // Answers whatever modal dialog is up: accepts every other one, rejects the rest.
    int answered = 0;
    QTimer answer;
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            if (answered++ % 2)
                dialog->accept();
            else
                dialog->reject();
        }
    });
    answer.start();

    // Warm up once, so that what Qt keeps for good after the first dialog of each kind
    // (style and font caches) is already there.
    const auto round = [&] {
        panel.ClearImage();
        panel.Cubic_Spline(); // no points: a message box
        panel.ChangeColor(); // the colour dialog
        panel.enterPoint(); // the point dialog
        panel.showHelp(); // the help box
        platform.ask(&panel, {QStringLiteral("Restore?"), {QStringLiteral("Restore"), QStringLiteral("Discard")}, 1});
    };
    round();
    const Census before = Census::take(panel);
    QVERIFY(before.dialogs == 0);

    constexpr int Rounds = 40;
    const int answeredBefore = answered;
    for (int i = 0; i < Rounds; ++i)
        round();
    QCOMPARE(answered - answeredBefore, 5 * Rounds);

    const Census after = Census::take(panel);
    QCOMPARE(after.dialogs, before.dialogs);
    QCOMPARE(after.topLevels, before.topLevels);
    QCOMPARE(after.widgets, before.widgets);
    QCOMPARE(after.panelDescendants, before.panelDescendants);
}

void TestDialogs::dialogsShareTheirIcons()
{
    const auto boxIcon = [] {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), QStringLiteral("text"), QMessageBox::Ok);
        return box.iconPixmap();
    };
    const QPixmap first = boxIcon();
    QVERIFY(!first.isNull());
    QCOMPARE(boxIcon().cacheKey(), first.cacheKey());

    QStyle *style = QApplication::style();
    for (const auto icon : {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton}) {
        QCOMPARE(style->standardIcon(icon).cacheKey(), style->standardIcon(icon).cacheKey());
        // What QDialogButtonBox and QMessageBox draw comes from the same pixmaps each time.
        QCOMPARE(style->standardIcon(icon).pixmap(16).cacheKey(), style->standardIcon(icon).pixmap(16).cacheKey());
    }

    // Until the desktop switches icon themes.
    const qint64 before = style->standardIcon(QStyle::SP_DialogOkButton).cacheKey();
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("splinepad-test-theme"));
    QVERIFY(style->standardIcon(QStyle::SP_DialogOkButton).cacheKey() != before);
    QIcon::setThemeName(theme);
}

// Return gives the first answer, Escape the question's escape answer wherever it stands,
// and a button its own, which its mnemonic names.
void TestDialogs::questionAnswersReturnWithTheFirst()
{
    const app::Platform platform = app::Platform::desktop();
    const QStringList answers{QStringLiteral("&Restore"), QStringLiteral("&Not Now"), QStringLiteral("&Discard")};
    struct Case
    {
        int escape;
        int key; // or 0: the button of index given is clicked
        int given;
    };
    for (const Case &c : {Case{1, Qt::Key_Return, 0}, Case{1, Qt::Key_Escape, 1}, Case{0, Qt::Key_Escape, 0},
                          Case{2, Qt::Key_Escape, 2}, Case{1, 0, 2}}) {
        bool mnemonic = true;
        QTimer::singleShot(0, [c, &mnemonic] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            QPushButton *discard = nullptr;
            for (QPushButton *button : box->findChildren<QPushButton *>())
                if (button->text() == QLatin1String("&Discard"))
                    discard = button;
            if (c.key || !discard) {
                QTest::keyClick(box, Qt::Key(c.key ? c.key : Qt::Key_Escape));
                return;
            }
            mnemonic = discard->shortcut() == QKeySequence(Qt::ALT | Qt::Key_D);
            discard->click();
        });
        QCOMPARE(platform.ask(nullptr, {QStringLiteral("Restore?"), answers, c.escape}), c.given);
        QVERIFY(mnemonic);
    }
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
