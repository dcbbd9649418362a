// The command log: undo equals a fresh replay of the shortened log, redo gives back what
// was undone, a new command empties the redo list, and a session file read back replays
// to the same session. An Open is undone and redone as one step.
#include "model/commandlog.h"
#include "model/commandplayer.h"
#include "script/sessionfile.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using script::Command;
using model::CommandLog;

Q_DECLARE_METATYPE(script::Command)
Q_DECLARE_METATYPE(std::optional<QList<script::Command>>)

namespace {

Command parsed(const char *line)
{
    const script::Script s = script::parseScript(line);
    Q_ASSERT(s.ok() && s.commands.size() == 1);
    return s.commands.front();
}

QList<Command> parsedAll(const char *text)
{
    const script::Script s = script::parseScript(text);
    Q_ASSERT(s.ok());
    return QList<Command>(s.commands.begin(), s.commands.end());
}

std::vector<Command> vec(const QList<Command> &commands)
{
    return std::vector<Command>(commands.begin(), commands.end());
}

QList<Command> list(const std::vector<Command> &commands)
{
    return QList<Command>(commands.begin(), commands.end());
}

QString pathOf(const CommandLog &log)
{
    return QString::fromStdString(log.path().string());
}

// Everything a command can change: pixels, points, colour, and the spline's working
// arrays, which carry over from one Draw into the next.
void compareSessions(const model::Session &a, const model::Session &b)
{
    QCOMPARE(a.Draw2D().surface(), b.Draw2D().surface());
    QCOMPARE(a.PointCount(), b.PointCount());
    for (int i = 0; i < a.PointCount(); ++i) {
        QCOMPARE(a.Points()[i].x, b.Points()[i].x);
        QCOMPARE(a.Points()[i].y, b.Points()[i].y);
    }
    QCOMPARE(a.curveColor(), b.curveColor());
    for (int i = 0; i < core::NaturalSpline::MaxNodes; ++i) {
        QCOMPARE(a.spline().SplineX[i].bits(), b.spline().SplineX[i].bits());
        QCOMPARE(a.spline().SplineY[i].bits(), b.spline().SplineY[i].bits());
        QCOMPARE(a.spline().SplineM[i].bits(), b.spline().SplineM[i].bits());
    }
}

std::unique_ptr<model::Session> replayed(const QList<Command> &commands)
{
    auto session = std::make_unique<model::Session>();
    model::CommandPlayer(*session).play(vec(commands));
    return session;
}

// A session with a bit of everything: a curve drawn, a colour chosen, points waiting.
const char Before[] = "click 50 250\n"
                      "point 0 3\n"
                      "click 450 250 right\n"
                      "draw\n"
                      "color 200 40 0\n"
                      "click 100 100\n"
                      "click 300 300\n"
                      "click 400 200\n";

} // namespace

namespace plot {
char *toString(const Rgb &c)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}
} // namespace plot

class TestCommandLog : public QObject
{
    Q_OBJECT

private slots:
    void undoEqualsReplay_data();
    void undoEqualsReplay();
    void undoEverythingIsStartUp();
    void newCommandEmptiesRedo();
    void savedSessionReadsBack();
    void openKeepsBothHistories();
};

void TestCommandLog::undoEqualsReplay_data()
{
    // The last step is the command, or, where `opened` is set, opening a file of those
    // commands; undone, it gives back the session before it, with its own history.
    QTest::addColumn<Command>("last");
    QTest::addColumn<std::optional<QList<Command>>>("opened");
    const std::optional<QList<Command>> none;
    QTest::newRow("click") << parsed("click 250 125") << none;
    QTest::newRow("click off the cross range") << parsed("click 3 3 middle") << none;
    QTest::newRow("point") << parsed("point -1.5 2.25") << none;
    QTest::newRow("point that faults") << parsed("point 1e300 0") << none;
    QTest::newRow("draw") << parsed("draw") << none;
    QTest::newRow("clear") << parsed("clear") << none;
    QTest::newRow("color") << parsed("color 0 160 0") << none;
    QTest::newRow("color cancel") << parsed("color cancel") << none;
    QTest::newRow("open") << Command() << std::optional(parsedAll("click 60 60\n"
                                                                  "point 1 1\n"
                                                                  "click 420 90\n"
                                                                  "color 9 9 9\n"
                                                                  "draw\n"));
    QTest::newRow("open a file with no commands") << Command() << std::optional(QList<Command>());
    QTest::newRow("open a session's own file") << Command() << std::optional(parsedAll(Before));
}

// After the last step is undone, the session is the replay of the log without it, and
// one more undo takes back the command before; redo twice brings back the session of the
// whole log. Undone and redone twice, to see that nothing accumulates.
void TestCommandLog::undoEqualsReplay()
{
    QFETCH(Command, last);
    QFETCH(std::optional<QList<Command>>, opened);
    const QList<Command> before = parsedAll(Before);
    const QList<Command> all = opened ? *opened : before + QList<Command>{last};
    const auto shortened = replayed(before);
    const auto shorter = replayed(before.first(before.size() - 1));
    const auto whole = replayed(all);

    CommandLog log;
    for (const Command &c : before)
        log.run(c);
    if (opened)
        log.restart(vec(*opened), "opened.script");
    else
        log.run(last);
    compareSessions(log.session(), *whole);
    for (int round = 0; round < 2; ++round) {
        QVERIFY(log.canUndo());
        log.undo();
        QVERIFY(log.canRedo());
        QCOMPARE(log.commands().size(), before.size());
        QCOMPARE(pathOf(log), QString());
        compareSessions(log.session(), *shortened);
        log.undo();
        compareSessions(log.session(), *shorter);
        log.redo();
        compareSessions(log.session(), *shortened);
        log.redo();
        QVERIFY(!log.canRedo());
        QCOMPARE(log.commands().size(), all.size());
        QCOMPARE(pathOf(log), opened ? QStringLiteral("opened.script") : QString());
        compareSessions(log.session(), *whole);
    }
}

void TestCommandLog::undoEverythingIsStartUp()
{
    CommandLog log;
    for (const Command &c : parsedAll(Before))
        log.run(c);
    while (log.canUndo())
        log.undo();
    compareSessions(log.session(), model::Session());
    int redone = 0;
    while (log.canRedo()) {
        log.redo();
        ++redone;
    }
    QCOMPARE(redone, parsedAll(Before).size());
    compareSessions(log.session(), *replayed(parsedAll(Before)));
}

void TestCommandLog::newCommandEmptiesRedo()
{
    CommandLog log;
    for (const Command &c : parsedAll(Before))
        log.run(c);
    log.undo();
    log.undo();
    QVERIFY(log.canRedo());
    log.run(parsed("draw"));
    QVERIFY(!log.canRedo());
    log.redo(); // nothing to redo: nothing happens
    QCOMPARE(log.commands().size(), parsedAll(Before).size() - 1);
    QCOMPARE(log.commands().back().kind, Command::Kind::Draw);
}

// The session file is the log: read back and replayed from a fresh start-up, it gives
// the same surface, points and colour, and the same commands to undo.
void TestCommandLog::savedSessionReadsBack()
{
    CommandLog log;
    for (const Command &c : parsedAll(Before))
        log.run(c);
    log.run(parsed("point 0.1 -0.30000000000000004"));
    log.run(parsed("draw"));
    const std::string file = script::sessionText(log.commands());
    QVERIFY(file.starts_with("# splinepad session"));

    const script::Script back = script::parseScript(file);
    QVERIFY2(back.ok(), back.error ? back.error->toString().c_str() : "");
    CommandLog opened;
    opened.run(parsed("click 10 10")); // whatever was there before goes
    opened.restart(back.commands);
    QVERIFY(!opened.canRedo());
    compareSessions(opened.session(), log.session());
    QVERIFY(script::sessionText(opened.commands()) == file);
}

// Each log keeps its own history across an Open: the commands given after the Open are
// undone first, then the Open, then the commands before it; redo runs the other way.
// A new command after the Open was undone forgets it.
void TestCommandLog::openKeepsBothHistories()
{
    const QList<Command> before = parsedAll(Before);
    const QList<Command> file = parsedAll("click 60 60\nclick 420 90\ndraw\n");
    const QList<Command> after = parsedAll("click 250 40\ndraw\n");

    CommandLog log;
    for (const Command &c : before)
        log.run(c);
    log.undo(); // undone before the Open: gone with it
    log.restart(vec(file), "lesson.script");
    QVERIFY(!log.canRedo());
    for (const Command &c : after)
        log.run(c);
    const auto opened = replayed(file + after);
    compareSessions(log.session(), *opened);
    QCOMPARE(log.commands().size(), file.size() + after.size()); // what Save writes

    log.undo();
    log.undo();
    compareSessions(log.session(), *replayed(file));
    QVERIFY(list(log.commands()) == file);
    log.undo();
    QCOMPARE(pathOf(log), QString());
    compareSessions(log.session(), *replayed(before.first(before.size() - 1)));
    log.undo();
    compareSessions(log.session(), *replayed(before.first(before.size() - 2)));

    log.redo(); // a command of the earlier log
    log.redo(); // the Open
    QCOMPARE(pathOf(log), QStringLiteral("lesson.script"));
    compareSessions(log.session(), *replayed(file));
    log.redo();
    log.redo(); // the commands given after it
    QVERIFY(!log.canRedo());
    compareSessions(log.session(), *opened);

    while (log.canUndo())
        log.undo();
    compareSessions(log.session(), model::Session());
    log.redo();
    log.run(parsed("draw")); // the Open no longer comes back
    QVERIFY(!log.canRedo());
    QCOMPARE(log.commands().size(), 2);
}

QTEST_MAIN(TestCommandLog)
#include "tst_commandlog.moc"
