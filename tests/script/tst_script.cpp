// The script parser in-process: what an accepted text turns into (lines, buttons,
// colours, comments, white space), and that a refusal keeps nothing. The wording of
// each refusal is checked through the binary, in tst_render.
#include "script/script.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace script {
// Shown by QCOMPARE when two command lists differ.
char *toString(const Command &c)
{
    return QTest::toString(
        QStringLiteral("{kind %1, line %2, at (%3, %4), button %5, colour (%6, %7, %8), world (%9, %10)}")
            .arg(int(c.kind))
            .arg(c.line)
            .arg(c.col)
            .arg(c.row)
            .arg(int(c.button))
            .arg(c.color.r)
            .arg(c.color.g)
            .arg(c.color.b)
            .arg(c.x, 0, 'g', 17)
            .arg(c.y, 0, 'g', 17));
}
} // namespace script

Q_DECLARE_METATYPE(script::Command)

using script::Command;
using script::parseScript;

namespace {

Command click(qsizetype line, int col, int row, Command::Button button = Command::Button::Left)
{
    Command c;
    c.kind = Command::Kind::Click;
    c.line = line;
    c.col = col;
    c.row = row;
    c.button = button;
    return c;
}

Command plain(qsizetype line, Command::Kind kind)
{
    Command c;
    c.kind = kind;
    c.line = line;
    return c;
}

Command point(qsizetype line, double x, double y)
{
    Command c = plain(line, Command::Kind::Point);
    c.x = x;
    c.y = y;
    return c;
}

Command color(qsizetype line, plot::Rgb rgb)
{
    Command c = plain(line, Command::Kind::Color);
    c.color = rgb;
    return c;
}

} // namespace

class TestScript : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refusalKeepsNothing();
    void pointCoordinates_data();
    void pointCoordinates();
    void writerReadsBack();
    void lineNumbersCountEveryLine();
};

void TestScript::accepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<Command>>("expected");

    using K = Command::Kind;
    using B = Command::Button;
    QTest::newRow("empty") << QByteArray() << QList<Command>{};
    QTest::newRow("comments and blanks") << QByteArray("# arch\n\n   \t\n# end") << QList<Command>{};
    QTest::newRow("surface corners")
        << QByteArray("click 0 0\nclick 499 499\nclick 0 499\nclick 499 0")
        << QList<Command>{click(1, 0, 0), click(2, 499, 499), click(3, 0, 499), click(4, 499, 0)};
    QTest::newRow("buttons") << QByteArray("click 1 2 left\nclick 3 4 right\nclick 5 6 middle")
                             << QList<Command>{click(1, 1, 2, B::Left), click(2, 3, 4, B::Right),
                                               click(3, 5, 6, B::Middle)};
    QTest::newRow("spaces, tabs, CRLF, trailing comment")
        << QByteArray("  click\t12   34  # first\r\n\tdraw\r\nclear#now\r\n")
        << QList<Command>{click(1, 12, 34), plain(2, K::Draw), plain(3, K::Clear)};
    QTest::newRow("leading zeros") << QByteArray("click 007 0499") << QList<Command>{click(1, 7, 499)};
    QTest::newRow("colours") << QByteArray("color 255 0 128\ncolor cancel\ncolor 0 0 0")
                             << QList<Command>{color(1, {255, 0, 128}), plain(2, K::ColorCancel),
                                               color(3, {0, 0, 0})};
    QTest::newRow("no final newline") << QByteArray("draw\ndraw")
                                      << QList<Command>{plain(1, K::Draw), plain(2, K::Draw)};
    static const char binaryComment[] = "draw # \0\xff\xfe end\n";
    QTest::newRow("NUL and high bytes in a comment")
        << QByteArray(binaryComment, sizeof binaryComment - 1) << QList<Command>{plain(1, K::Draw)};
}

void TestScript::accepted()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<Command>, expected);

    const script::Script script = parseScript(text);
    QVERIFY2(script.ok(), qPrintable(script.error ? script.error->toString() : QString()));
    QCOMPARE(script.commands, expected);
}

void TestScript::refusalKeepsNothing()
{
    const script::Script script = parseScript("click 1 2\ndraw\nclick 1 2 3\ndraw\n");
    QVERIFY(!script.ok());
    QCOMPARE(script.error->line, 3);
    QVERIFY(script.commands.isEmpty());
}

// The world coordinates of point: decimals as C++ reads a double, finite; anything else
// refuses the script, naming the word.
void TestScript::pointCoordinates_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("x"); // NaN: refused
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("error");
    const double refused = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("integers") << QByteArray("point 1 -2") << 1.0 << -2.0 << QString();
    QTest::newRow("decimals") << QByteArray("point -0.2 0.5") << -0.2 << 0.5 << QString();
    QTest::newRow("exponent and point forms") << QByteArray("point 1e-3 .5") << 1e-3 << 0.5 << QString();
    QTest::newRow("nearest double") << QByteArray("point 0.1 4.999999999999999999999")
                                    << 0.1 << 5.0 << QString();
    QTest::newRow("beyond the surface") << QByteArray("point 1e300 -7") << 1e300 << -7.0 << QString();
    QTest::newRow("plus sign") << QByteArray("point +1 0") << refused << 0.0
                               << QStringLiteral("line 1: x \"+1\" is not a number");
    QTest::newRow("comma") << QByteArray("point 0,5 1") << refused << 0.0
                           << QStringLiteral("line 1: x \"0,5\" is not a number");
    QTest::newRow("hex") << QByteArray("point 0 0x10") << refused << 0.0
                         << QStringLiteral("line 1: y \"0x10\" is not a number");
    QTest::newRow("infinity") << QByteArray("point inf 0") << refused << 0.0
                              << QStringLiteral("line 1: x \"inf\" is not a finite number");
    QTest::newRow("nan") << QByteArray("point 0 nan") << refused << 0.0
                         << QStringLiteral("line 1: y \"nan\" is not a finite number");
    QTest::newRow("overflow") << QByteArray("point 1e309 0") << refused << 0.0
                              << QStringLiteral("line 1: x \"1e309\" is out of the range of a double");
    QTest::newRow("one coordinate") << QByteArray("point 1") << refused << 0.0
                                    << QStringLiteral("line 1: point needs X Y (world coordinates)");
}

void TestScript::pointCoordinates()
{
    QFETCH(QByteArray, text);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, error);
    const script::Script script = parseScript(text);
    if (std::isnan(x)) {
        QVERIFY(!script.ok());
        QCOMPARE(script.error->toString(), error);
    } else {
        QVERIFY2(script.ok(), qPrintable(script.error ? script.error->toString() : QString()));
        QCOMPARE(script.commands, QList<Command>{point(1, x, y)});
    }
}

// What the writer writes, the parser reads back as the same commands, whatever the
// doubles; the header is comments.
void TestScript::writerReadsBack()
{
    using K = Command::Kind;
    using B = Command::Button;
    QList<Command> commands{click(0, 0, 0), click(0, 499, 7, B::Right), click(0, 3, 4, B::Middle),
                            point(0, 0.1, -1.0 / 3), point(0, 1e300, 5e-324), point(0, -0.0, 2.0 / 3 * 1e-7),
                            plain(0, K::Draw), plain(0, K::Clear), color(0, {255, 0, 128}),
                            plain(0, K::ColorCancel)};
    const QByteArray text = script::writeScript(commands, QStringLiteral("a header\n\nof three lines"));
    QVERIFY2(text.startsWith("# a header\n#\n# of three lines\nclick 0 0\nclick 499 7 right\n"), text.constData());

    const script::Script back = parseScript(text);
    QVERIFY2(back.ok(), qPrintable(back.error ? back.error->toString() : QString()));
    for (qsizetype i = 0; i < commands.size(); ++i)
        commands[i].line = i + 4;
    QCOMPARE(back.commands, commands);
    QCOMPARE(std::signbit(back.commands[5].x), true);
}

// Blank and comment lines count, and a line too long to quote is cut in the message.
void TestScript::lineNumbersCountEveryLine()
{
    QByteArray text("# header\n\n   \ndraw\n");
    text += "click " + QByteArray(1 << 20, '9') + " 1\n";
    const script::Script script = parseScript(text);
    QVERIFY(!script.ok());
    QCOMPARE(script.error->line, 5);
    QVERIFY2(script.error->what.size() < 80, qPrintable(script.error->what));
}

QTEST_GUILESS_MAIN(TestScript)
#include "tst_script.moc"
