// The command log: undo equals a fresh replay of the shortened log, redo gives back what
// was undone, a new command empties the redo list, and a session file read back replays
// to the same session.
#include "script/commandlog.h"
#include "script/scriptplayer.h"

#include <QTest>

using script::Command;
using script::CommandLog;

Q_DECLARE_METATYPE(script::Command)

namespace {

Command parsed(const char *line)
{
    const script::Script s = script::parseScript(line);
    Q_ASSERT(s.ok() && s.commands.size() == 1);
    return s.commands.first();
}

QList<Command> parsedAll(const char *text)
{
    const script::Script s = script::parseScript(text);
    Q_ASSERT(s.ok());
    return s.commands;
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
    script::ScriptPlayer(*session).play(commands);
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
};

void TestCommandLog::undoEqualsReplay_data()
{
    QTest::addColumn<Command>("last");
    QTest::newRow("click") << parsed("click 250 125");
    QTest::newRow("click off the cross range") << parsed("click 3 3 middle");
    QTest::newRow("point") << parsed("point -1.5 2.25");
    QTest::newRow("point that faults") << parsed("point 1e300 0");
    QTest::newRow("draw") << parsed("draw");
    QTest::newRow("clear") << parsed("clear");
    QTest::newRow("color") << parsed("color 0 160 0");
    QTest::newRow("color cancel") << parsed("color cancel");
}

// After the last command is undone, the session is the replay of the log without it; a
// redo brings back the session of the whole log. Undone and redone twice, to see that
// nothing accumulates.
void TestCommandLog::undoEqualsReplay()
{
    QFETCH(Command, last);
    const QList<Command> before = parsedAll(Before);
    const QList<Command> all = before + QList<Command>{last};
    const auto shortened = replayed(before);
    const auto whole = replayed(all);

    CommandLog log;
    for (const Command &c : all)
        log.run(c);
    compareSessions(log.session(), *whole);
    for (int round = 0; round < 2; ++round) {
        QVERIFY(log.canUndo());
        log.undo();
        QVERIFY(log.canRedo());
        QCOMPARE(log.commands().size(), before.size());
        compareSessions(log.session(), *shortened);
        log.redo();
        QVERIFY(!log.canRedo());
        QCOMPARE(log.commands().size(), all.size());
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
    QCOMPARE(log.commands().last().kind, Command::Kind::Draw);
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
    const QByteArray file = log.toScript();
    QVERIFY(file.startsWith("# splinepad session"));

    const script::Script back = script::parseScript(file);
    QVERIFY2(back.ok(), qPrintable(back.error ? back.error->toString() : QString()));
    CommandLog opened;
    opened.run(parsed("click 10 10")); // whatever was there before goes
    opened.restart(back.commands);
    QVERIFY(!opened.canRedo());
    compareSessions(opened.session(), log.session());
    QCOMPARE(opened.toScript(), file);
    opened.undo();
    log.undo();
    compareSessions(opened.session(), log.session());
}

QTEST_MAIN(TestCommandLog)
#include "tst_commandlog.moc"
