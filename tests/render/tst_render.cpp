// splinepad-render as a user runs it: the real binary through QProcess, its exit status,
// its stderr lines and the PNG it writes (pixels compared, never PNG bytes).
#include "script/script.h"
#include "model/commandplayer.h"
#include "model/detailssheet.h"

#include "model/message.h"
#include "model/session.h"
#include "model/splineformula.h"
#include "model/splinereport.h"
#include "qtplot/surfaceimage.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString Renderer = QStringLiteral(SPLINEPAD_RENDER_PATH);
const QString ProgramPrefix = QStringLiteral("splinepad-render: ");
constexpr int ProcessTimeoutMs = 30'000;

// The arch: world (−4, 0), about (0, 3) and (4, 0).
const QByteArray Arch = "click 50 250\nclick 250 125\nclick 450 250\ndraw\n";
constexpr QRgb DefaultCurve = 0xff0000c8; // (0, 0, 200)

struct Run
{
    int exitCode = -1;
    QStringList errLines;
    QByteArray out;
    QString outPath;
    bool written = false;

    QImage image() const { return QImage(outPath, "PNG"); }
};

// Columns holding at least one pixel of colour c.
std::pair<int, int> columnSpan(const QImage &image, QRgb c)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == c) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void malformed_data();
    void malformed();
    void commandLine_data();
    void commandLine();
    void help();
    void outputTargets_data();
    void outputTargets();
    void closedStreams_data();
    void closedStreams();
    void messages_data();
    void messages();

    void archPixels();
    void scriptFromStdin();
    void curveColor_data();
    void curveColor();
    void clearRestoresStartUp();
    void imageEqualsModel();
    void goldenSurfaces_data();
    void goldenSurfaces();
    void reportAndOverlays();
    void formula();
    void details_data();
    void details();

private:
    // Writes text to script.txt and runs the renderer with args, where "SCRIPT" and
    // "OUT" stand for the script's and the image's paths; stdinText goes to stdin, and
    // inChild runs in the child just before the renderer starts (to close a stream).
    Run render(const QByteArray &text, QStringList args = {QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT")},
               const QByteArray &stdinText = {}, const std::function<void()> &inChild = {});
    QString scriptPath() const { return m_dir->filePath(QStringLiteral("script.txt")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_programTemp; // the programs' TMPDIR, apart from the files a test checks
};

void TestRender::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

Run TestRender::render(const QByteArray &text, QStringList args, const QByteArray &stdinText,
                       const std::function<void()> &inChild)
{
    Run run;
    run.outPath = m_dir->filePath(QStringLiteral("out.png"));
    QFile::remove(run.outPath);
    QFile script(scriptPath());
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size())
        qFatal("cannot write the test script");
    script.close();
    for (QString &a : args) {
        if (a == QLatin1String("SCRIPT"))
            a = scriptPath();
        else if (a == QLatin1String("OUT"))
            a = run.outPath;
    }

    QProcess process;
    // As a CI job runs it: no login session, so no runtime directory. The program makes
    // its own (in a temporary folder of the test's) and Qt says nothing about it, which
    // every check of stderr below relies on.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), m_programTemp.path());
    process.setProcessEnvironment(env);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(Renderer, args);
    if (!process.waitForStarted(ProcessTimeoutMs))
        qFatal("cannot start %s", qPrintable(Renderer));
    process.write(stdinText);
    process.closeWriteChannel();
    if (!process.waitForFinished(ProcessTimeoutMs))
        qFatal("%s did not finish", qPrintable(Renderer));
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1; // -1: killed by a signal
    run.out = process.readAllStandardOutput();
    run.errLines = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.written = QFile::exists(run.outPath);
    return run;
}

// A malformed script: one line naming the line and the fault, status 2, no image, and
// none of the messages the valid lines before it would have caused.
void TestRender::malformed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown command") << QByteArray("draw\njump\n") << "line 2: unknown command \"jump\"";
    QTest::newRow("upper case") << QByteArray("Draw") << "line 1: unknown command \"Draw\"";
    QTest::newRow("column 500") << QByteArray("click 500 0") << "line 1: column \"500\" is off the surface (0 to 499)";
    QTest::newRow("row -1") << QByteArray("# c\n\nclick 0 -1")
                            << "line 3: row \"-1\" is off the surface (0 to 499)";
    QTest::newRow("plus sign") << QByteArray("click +1 2") << "line 1: column \"+1\" is not a number";
    QTest::newRow("hex") << QByteArray("click 0x10 2") << "line 1: column \"0x10\" is not a number";
    QTest::newRow("fraction") << QByteArray("click 1 2.5") << "line 1: row \"2.5\" is not a number";
    QTest::newRow("lone minus") << QByteArray("click - 2") << "line 1: column \"-\" is not a number";
    QTest::newRow("click, one number") << QByteArray("click 1") << "line 1: click needs X Y [left|right|middle]";
    QTest::newRow("click, five words") << QByteArray("click 1 2 left left")
                                       << "line 1: click needs X Y [left|right|middle]";
    QTest::newRow("unknown button") << QByteArray("click 1 2 double")
                                    << "line 1: unknown button \"double\" (left, right or middle)";
    QTest::newRow("draw 1") << QByteArray("draw 1") << "line 1: draw takes no arguments";
    QTest::newRow("clear now") << QByteArray("clear now") << "line 1: clear takes no arguments";
    QTest::newRow("color, two numbers") << QByteArray("color 1 2") << "line 1: color needs R G B or \"cancel\"";
    QTest::newRow("color cancel 1") << QByteArray("color cancel 1") << "line 1: color needs R G B or \"cancel\"";
    QTest::newRow("red 256") << QByteArray("color 256 0 0") << "line 1: red \"256\" is out of range (0 to 255)";
    QTest::newRow("blue beyond 64 bits")
        << QByteArray("color 0 0 99999999999999999999999999999")
        << "line 1: blue \"999999999999999999999999...\" is out of range (0 to 255)";
    QTest::newRow("NUL and invalid UTF-8") << QByteArray("x\0\xff\x80\"y", 6)
                                           << "line 1: unknown command \"x\\x00\\xff\\x80\\\"y\"";
    QTest::newRow("function, no expression") << QByteArray("function -5 5 11 equal  ")
                                             << "line 1: function needs A B N equal|chebyshev and an expression";
    QTest::newRow("function, one node") << QByteArray("function -5 5 1 equal x")
                                        << "line 1: N \"1\" is out of range (2 to 51)";
    QTest::newRow("function, backwards") << QByteArray("function 1 -1 5 equal x")
                                         << "line 1: the interval A B must run from left to right within -5 to 5";
    QTest::newRow("function, off the surface") << QByteArray("function -6 5 5 equal x")
                                               << "line 1: the interval A B must run from left to right within -5 to 5";
    QTest::newRow("function, spacing") << QByteArray("function -5 5 11 even x")
                                       << "line 1: unknown spacing \"even\" (equal or chebyshev)";
    QTest::newRow("function, expression")
        << QByteArray("function -5 5 11 equal 1/(1 + x^2")
        << "line 1: expression: at character 11: expected a closing parenthesis";
    QTest::newRow("error after faults") << QByteArray("draw\nclick 250 250\nclick 250 100\nclick 300 1\ndraw\ndrew")
                                        << "line 6: unknown command \"drew\"";
}

void TestRender::malformed()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);

    const Run run = render(text);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.errLines, QStringList{ProgramPrefix + scriptPath() + QStringLiteral(", ") + error});
    QVERIFY(!run.written);
}

// Arguments and files: usage errors are status 2, I/O errors status 1; the message
// names what went wrong and no image is left behind.
void TestRender::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errorContains");

    QTest::newRow("no -o") << QStringList{QStringLiteral("SCRIPT")} << 2 << "-o OUT.png";
    QTest::newRow("two scripts") << QStringList{QStringLiteral("SCRIPT"), QStringLiteral("SCRIPT"), QStringLiteral("-o"),
                                                QStringLiteral("OUT")}
                                 << 2 << "only one SCRIPT";
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << "frobnicate";
    QTest::newRow("unreadable script")
        << QStringList{QStringLiteral("/nonexistent/script.txt"), QStringLiteral("-o"), QStringLiteral("OUT")} << 1
        << "cannot read /nonexistent/script.txt";
    QTest::newRow("unwritable image")
        << QStringList{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("/nonexistent/out.png")} << 1
        << "cannot write /nonexistent/out.png";
    QTest::newRow("unknown overlay") << QStringList{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"),
                                                    QStringLiteral("--overlays"), QStringLiteral("exact,spline")}
                                     << 2 << "--overlays takes";
    QTest::newRow("overlay named twice")
        << QStringList{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"), QStringLiteral("--overlays"),
                       QStringLiteral("linear,linear")}
        << 2 << "--overlays takes";
    for (const char *slopes : {"1", "1,2,3", "a,0", "0,inf", "0,1e999", ""})
        QTest::addRow("slopes %s", slopes)
            << QStringList{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"), QStringLiteral("--slopes"),
                           QString::fromLatin1(slopes)}
            << 2 << "--slopes takes";
    QTest::newRow("unwritable report")
        << QStringList{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"), QStringLiteral("--report"),
                       QStringLiteral("/nonexistent/report.json")}
        << 1 << "cannot write /nonexistent/report.json";
}

void TestRender::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, errorContains);

    const Run run = render(Arch, args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.errLines.size(), 1);
    QVERIFY2(run.errLines.first().startsWith(ProgramPrefix), qPrintable(run.errLines.first()));
    QVERIFY2(run.errLines.first().contains(errorContains), qPrintable(run.errLines.first()));
    QVERIFY(!run.written);
}

void TestRender::help()
{
    Run run;
    // --help lists --help-all, so that must answer too.
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("--help-all")}) {
        run = render(Arch, {option});
        QCOMPARE(run.exitCode, 0);
        const QString usage = QString::fromUtf8(run.out);
        QVERIFY2(usage.contains(QStringLiteral("[SCRIPT]")) && usage.contains(QStringLiteral("-o, --output <OUT.png>"))
                     && usage.contains(QStringLiteral("click X Y [left|right|middle]"))
                     && usage.contains(QStringLiteral("--version")) && usage.contains(QStringLiteral("--help-all")),
                 qPrintable(option + QStringLiteral(": ") + usage));
        QVERIFY(!run.written);
    }

    run = render(Arch, {QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("splinepad-render " SPLINEPAD_VERSION "\n"));
    QCOMPARE(run.errLines, QStringList());
    QVERIFY(!run.written);
}

// Where -o (or --report) points: what the run returns and what it leaves on disk. A regular file is
// replaced by the image; a device or a FIFO is written through and stays what it was;
// "-" is stdout; the script itself, under any name, is a usage error that leaves it
// untouched; a missing folder is an I/O error that creates nothing.
enum class Left { Image, ImageOnStdout, ImageThroughFifo, CharDevice, ScriptUntouched, Nothing };

void TestRender::outputTargets_data()
{
    QTest::addColumn<QString>("target"); // OUT, SCRIPT, LINK, SYMLINK, FIFO, NULLDEV, FULLDEV or a path
    QTest::addColumn<bool>("scriptOnStdin");
    QTest::addColumn<QString>("option"); // -o, or --report beside -o OUT
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<Left>("left");

    QTest::newRow("regular file, replaced") << "OUT" << false << "-o" << 0 << Left::Image;
    QTest::newRow("stdout") << "-" << false << "-o" << 0 << Left::ImageOnStdout;
    QTest::newRow("FIFO") << "FIFO" << false << "-o" << 0 << Left::ImageThroughFifo;
    QTest::newRow("null device") << "NULLDEV" << false << "-o" << 0 << Left::CharDevice;
    QTest::newRow("full device") << "FULLDEV" << false << "-o" << 1 << Left::CharDevice;
    QTest::newRow("the script") << "SCRIPT" << false << "-o" << 2 << Left::ScriptUntouched;
    QTest::newRow("the script, hard link") << "LINK" << false << "-o" << 2 << Left::ScriptUntouched;
    QTest::newRow("the script, symbolic link") << "SYMLINK" << false << "-o" << 2 << Left::ScriptUntouched;
    QTest::newRow("the script, read from stdin") << "SCRIPT" << true << "-o" << 2 << Left::ScriptUntouched;
    QTest::newRow("missing folder") << "missing/out.png" << false << "-o" << 1 << Left::Nothing;
    QTest::newRow("report, full device") << "FULLDEV" << false << "--report" << 1 << Left::CharDevice;
    QTest::newRow("report, the script") << "SCRIPT" << false << "--report" << 2 << Left::ScriptUntouched;
}

void TestRender::outputTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, scriptOnStdin);
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(Left, left);

    const QImage expected = render(Arch).image();
    QVERIFY(!expected.isNull());

    const QString link = m_dir->filePath(QStringLiteral("link"));
    QString path = target;
    if (target == QLatin1String("OUT")) {
        path = m_dir->filePath(QStringLiteral("old.png"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older file") > 0);
    } else if (target == QLatin1String("SCRIPT")) {
        path = scriptPath();
    } else if (target == QLatin1String("LINK") || target == QLatin1String("SYMLINK")) {
        path = link;
    } else if (target == QLatin1String("FIFO")) {
        path = m_dir->filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    } else if (target.endsWith(QLatin1String("DEV"))) {
        // As root a renderer that replaced its target would replace the real /dev/null,
        // so root gets device nodes of its own (null 1:3, full 1:7). Anyone else cannot
        // rename over the real ones.
        const bool full = target == QLatin1String("FULLDEV");
        path = full ? QStringLiteral("/dev/full") : QStringLiteral("/dev/null");
        if (::geteuid() == 0) {
            path = m_dir->filePath(full ? QStringLiteral("full") : QStringLiteral("null"));
            if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, full ? 7 : 3)) != 0)
                QSKIP("root without the right to make device nodes: the real ones are not put at risk");
        }
    } else if (target.startsWith(QLatin1String("missing"))) {
        path = m_dir->filePath(target);
    }

    // The FIFO's reader: it blocks in open() until the renderer opens the other end.
    QByteArray fromFifo;
    std::thread reader;
    if (target == QLatin1String("FIFO"))
        reader = std::thread([&] {
            QFile fifo(path);
            if (fifo.open(QIODevice::ReadOnly))
                fromFifo = fifo.readAll();
        });

    // The script exists before the links to it; render() writes it again in place.
    QStringList args = {scriptOnStdin ? QStringLiteral("-") : QStringLiteral("SCRIPT"), QStringLiteral("-o"), path};
    if (option == QLatin1String("--report"))
        args = QStringList{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"), option, path};
    QFile script(scriptPath());
    QVERIFY(script.open(QIODevice::WriteOnly) && script.write(Arch) == Arch.size());
    script.close();
    if (target == QLatin1String("LINK"))
        QCOMPARE(::link(QFile::encodeName(scriptPath()).constData(), QFile::encodeName(link).constData()), 0);
    if (target == QLatin1String("SYMLINK"))
        QVERIFY(QFile::link(scriptPath(), link));
    const int scriptFd = scriptOnStdin ? ::open(QFile::encodeName(scriptPath()).constData(), O_RDONLY) : -1;
    const Run run = render(Arch, args, {}, [scriptFd] {
        if (scriptFd >= 0)
            ::dup2(scriptFd, STDIN_FILENO);
    });
    if (scriptFd >= 0)
        ::close(scriptFd);

    if (reader.joinable()) {
        // Had the renderer never opened the FIFO (or replaced it), the reader would still
        // wait: open the writing end once, through the second name, so that it returns.
        const int unblock = ::open(QFile::encodeName(link).constData(), O_WRONLY | O_NONBLOCK);
        if (unblock >= 0)
            ::close(unblock);
        reader.join();
    }

    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QCOMPARE(run.errLines.size(), 1);
        QVERIFY2(run.errLines.first().startsWith(ProgramPrefix), qPrintable(run.errLines.first()));
    }
    QStringList otherFiles = QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    struct stat st;
    switch (left) {
    case Left::Image:
        QCOMPARE(QImage(path, "PNG"), expected);
        break;
    case Left::ImageOnStdout:
        QCOMPARE(QImage::fromData(run.out, "PNG"), expected);
        break;
    case Left::ImageThroughFifo:
        QCOMPARE(QImage::fromData(fromFifo, "PNG"), expected);
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        break;
    case Left::CharDevice:
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode));
        break;
    case Left::ScriptUntouched: {
        QFile again(scriptPath());
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), Arch);
        QVERIFY2(run.errLines.first().contains(QLatin1String("is the script itself")), qPrintable(run.errLines.first()));
        break;
    }
    case Left::Nothing:
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
        break;
    }
    // No temporary file is left beside the target.
    otherFiles.removeAll(QStringLiteral("script.txt"));
    otherFiles.removeAll(QStringLiteral("out.png"));
    otherFiles.removeAll(QFileInfo(path).fileName());
    otherFiles.removeAll(QStringLiteral("link"));
    QCOMPARE(otherFiles, QStringList{});
}

// The standard streams: a closed stdin or stdout that the run needs is an I/O error that
// says so; a closed stderr, or a pipe whose reader has gone, costs the messages but
// never the image, and the status stays 0.
void TestRender::closedStreams_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("stream"); // stdin, stdout, stderr or stderr-pipe
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    const QStringList toOut{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT")};
    QTest::newRow("stdin closed") << QStringList{QStringLiteral("-o"), QStringLiteral("OUT")} << "stdin" << 1
                                  << "cannot read the script: standard input is closed";
    QTest::newRow("stdout closed, -o -") << QStringList{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("-")}
                                         << "stdout" << 1 << "cannot write the image: standard output is closed";
    QTest::newRow("stdout closed, not needed") << toOut << "stdout" << 0 << QString();
    QTest::newRow("stderr closed") << toOut << "stderr" << 0 << QString();
    QTest::newRow("stderr a broken pipe") << toOut << "stderr-pipe" << 0 << QString();
}

void TestRender::closedStreams()
{
    QFETCH(QStringList, args);
    QFETCH(QString, stream);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    // Enough messages to fill any pipe buffer, then the arch.
    QByteArray text = QByteArray("draw\n").repeated(20'000) + Arch;
    const QImage expected = render(Arch).image();

    int brokenPipe[2] = {-1, -1};
    if (stream == QLatin1String("stderr-pipe")) {
        QCOMPARE(::pipe(brokenPipe), 0);
        ::close(brokenPipe[0]);
    }
    const int fd = stream == QLatin1String("stdin") ? STDIN_FILENO : stream == QLatin1String("stdout") ? STDOUT_FILENO : STDERR_FILENO;
    const int pipeEnd = brokenPipe[1];
    const Run run = render(text, args, {}, [fd, pipeEnd] {
        // As a shell leaves it: SIGPIPE at its default, which ends the process.
        std::signal(SIGPIPE, SIG_DFL);
        if (pipeEnd >= 0)
            ::dup2(pipeEnd, fd);
        else
            ::close(fd);
    });
    if (pipeEnd >= 0)
        ::close(pipeEnd);

    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(run.image(), expected);
    } else {
        QCOMPARE(run.errLines, QStringList{ProgramPrefix + error});
        QVERIFY(!run.written);
    }
}

// The messages a GUI would show in message boxes: on stderr, one line each, in order,
// and the run goes on to write the image.
void TestRender::messages_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");

    const QString divisionByZero = QStringLiteral("Floating point division by zero.");
    const auto line = [](const model::Message &m) { return QString::fromStdString(m.english()); };
    const QByteArray equalX = "click 250 250\nclick 250 100\nclick 300 200\ndraw\n";
    QByteArray fiftyTwo;
    for (int i = 0; i < 52; ++i)
        fiftyTwo += "click " + QByteArray::number(20 + 9 * i) + " 250\n";
    QByteArray full;
    for (int i = 0; i < 802; ++i)
        full += "click 250 250\n";

    QTest::newRow("silent") << Arch + "color 1 2 3\ncolor cancel\nclear\n" << QStringList{};
    QTest::newRow("draw with no points") << QByteArray("draw") << QStringList{line(model::messages::TooFewPoints)};
    QTest::newRow("equal x") << equalX << QStringList{divisionByZero};
    QTest::newRow("faults in order, run goes on")
        << "draw\n" + equalX + "clear\n" + Arch + "clear\ndraw\n"
        << QStringList{line(model::messages::TooFewPoints), divisionByZero, line(model::messages::TooFewPoints)};
    QTest::newRow("52 points") << fiftyTwo + "draw" << QStringList{line(model::messages::TooManyPoints)};
    QTest::newRow("802nd click") << full << QStringList{line(model::messages::PointListFull)};
}

void TestRender::messages()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);

    const Run run = render(text);
    QCOMPARE(run.errLines, lines);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.written);
}

// The arch passes through (250, 125) and spans columns 50 … 448 (k ends at 199); the
// end markers are green. The file is an 8-bit RGB PNG.
void TestRender::archPixels()
{
    const Run run = render(Arch);
    QCOMPARE(run.exitCode, 0);
    const QImage image = run.image();
    QCOMPARE(image.size(), QSize(500, 500));
    QCOMPARE(image.pixel(250, 125), DefaultCurve);
    QCOMPARE(columnSpan(image, DefaultCurve), std::make_pair(50, 448));
    QCOMPARE(image.pixel(50, 240), qRgb(0, 150, 0));
    QCOMPARE(image.pixel(460, 250), qRgb(0, 150, 0));

    QFile png(run.outPath);
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray header = png.read(26);
    QCOMPARE(header.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(header[24]), 8); // bit depth
    QCOMPARE(int(header[25]), 2); // colour type: truecolour, no alpha
}

void TestRender::scriptFromStdin()
{
    const QImage fromFile = render(Arch).image();
    for (const QStringList &args : {QStringList{QStringLiteral("-o"), QStringLiteral("OUT")},
                                    QStringList{QStringLiteral("-"), QStringLiteral("-o"), QStringLiteral("OUT")}}) {
        const Run run = render("draw", args, Arch);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.errLines.isEmpty()); // the file's "draw" would have said too few points
        QCOMPARE(run.image(), fromFile);
    }
}

// The curve takes the colour last accepted in the dialog; cancelling changes nothing.
void TestRender::curveColor_data()
{
    QTest::addColumn<QByteArray>("colorLines");
    QTest::addColumn<QRgb>("curve");

    QTest::newRow("default") << QByteArray() << DefaultCurve;
    QTest::newRow("red") << QByteArray("color 255 0 0\n") << qRgb(255, 0, 0);
    QTest::newRow("cancel first") << QByteArray("color cancel\n") << DefaultCurve;
    QTest::newRow("red, then cancel") << QByteArray("color 255 0 0\ncolor cancel\n") << qRgb(255, 0, 0);
    QTest::newRow("twice") << QByteArray("color 255 0 0\ncolor 10 200 30\n") << qRgb(10, 200, 30);
}

void TestRender::curveColor()
{
    QFETCH(QByteArray, colorLines);
    QFETCH(QRgb, curve);

    const QImage image = render(colorLines + Arch).image();
    QCOMPARE(image.pixel(250, 125), curve);
    QCOMPARE(columnSpan(image, curve), std::make_pair(50, 448));
}

void TestRender::clearRestoresStartUp()
{
    const QImage startUp = render("").image();
    QVERIFY(!startUp.isNull());
    QCOMPARE(render(Arch + "clear").image(), startUp);
}

// The one whole-image check: the binary's PNG against the same script replayed on a
// Session in this process, pixel for pixel (colour change, two curves, a click between).
void TestRender::imageEqualsModel()
{
    const QByteArray text = "color 0 128 255\n"
                            "click 40 300\nclick 110 200\nclick 180 330\nclick 250 150\n"
                            "click 320 360\nclick 390 180\nclick 460 280\n"
                            "draw\nclick 420 60 right\ncolor 200 0 200\ndraw\n";
    const Run run = render(text);
    QCOMPARE(run.exitCode, 0);

    const script::Script script = script::parseScript(text.toStdString());
    QVERIFY(script.ok());
    model::Session session;
    model::CommandPlayer(session).play(script.commands);
    const QImage expected = qtplot::surfaceImage(session.Draw2D().surface()).convertToFormat(QImage::Format_RGB32);

    QCOMPARE(run.image().convertToFormat(QImage::Format_RGB32), expected);
}

// The surfaces the program has always drawn, labels included (tests/data/golden: the
// start-up surface and one for each script in tests/data), pixel for pixel: the same
// pictures whatever draws the labels or holds the surface.
void TestRender::goldenSurfaces_data()
{
    QTest::addColumn<QString>("name");
    const QDir golden(QStringLiteral(SPLINEPAD_SOURCE_DIR "/tests/data/golden"));
    const QStringList pictures = golden.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QVERIFY(pictures.contains(QStringLiteral("startup.png")));
    for (const QString &picture : pictures)
        QTest::newRow(qPrintable(picture)) << QFileInfo(picture).completeBaseName();
}

void TestRender::goldenSurfaces()
{
    QFETCH(QString, name);
    QByteArray text;
    if (name != QLatin1String("startup")) {
        QFile script(QStringLiteral(SPLINEPAD_SOURCE_DIR "/tests/data/%1.script").arg(name));
        QVERIFY2(script.open(QIODevice::ReadOnly), qPrintable(script.fileName()));
        text = script.readAll();
    }
    const QImage expected(QStringLiteral(SPLINEPAD_SOURCE_DIR "/tests/data/golden/%1.png").arg(name), "PNG");
    QVERIFY(!expected.isNull());
    const Run run = render(text);
    QVERIFY(run.written);
    QCOMPARE(run.image().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

// --report writes the report of the script's last Draw, as the model builds it; the
// image is the surface as before. --overlays paints over the image and nothing else.
void TestRender::reportAndOverlays()
{
    const QByteArray text = Arch + "click 480 30\n";
    const QString reportPath = m_dir->filePath(QStringLiteral("report.json"));
    const QStringList plain{QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT")};
    const QImage surface = render(text, plain).image();

    const Run reported = render(text, plain + QStringList{QStringLiteral("--report"), reportPath});
    QCOMPARE(reported.exitCode, 0);
    QCOMPARE(reported.image(), surface);
    QFile file(reportPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    model::Session session;
    model::CommandPlayer(session).play(script::parseScript(text.toStdString()).commands);
    QCOMPARE(file.readAll(), QByteArray::fromStdString(model::SplineReport::build(session).toJson()));
    file.close();
    QCOMPARE(render(text, plain + QStringList{QStringLiteral("--report"), reportPath, QStringLiteral("--slopes"),
                                              QStringLiteral("1,-2e-3")})
                 .exitCode,
             0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray::fromStdString(model::SplineReport::build(session, {1, -2e-3}).toJson()));

    const Run overlaid = render(text, plain + QStringList{QStringLiteral("--overlays"), QStringLiteral("polynomial,exact,linear")});
    QCOMPARE(overlaid.exitCode, 0);
    const QImage image = overlaid.image();
    QCOMPARE(image.size(), surface.size());
    QVERIFY(image != surface);
    // The legend sits in the top-left corner; far from the points the surface shows through.
    QVERIFY(image.copy(0, 0, 40, 40) != surface.copy(0, 0, 40, 40));
    QCOMPARE(image.copy(100, 420, 100, 60), surface.copy(100, 420, 100, 60));

    // --slopes sets the clamped spline's end slopes, and only those.
    const QStringList clamped = plain + QStringList{QStringLiteral("--overlays"), QStringLiteral("clamped")};
    const QImage flat = render(text, clamped).image();
    QCOMPARE(render(text, clamped + QStringList{QStringLiteral("--slopes"), QStringLiteral("0,-0")}).image(), flat);
    QVERIFY(render(text, clamped + QStringList{QStringLiteral("--slopes"), QStringLiteral("2.5,-1")}).image() != flat);
}

// --formula writes the last Draw's formula as the model makes it, in the format its name
// ends with; without a Draw it writes nothing at all (status 1); it may not be the script.
void TestRender::formula()
{
    model::Session session;
    model::CommandPlayer(session).play(script::parseScript(Arch.toStdString()).commands);
    const model::SplineFormula expected = model::SplineFormula::of(model::SplineReport::build(session));
    QVERIFY(expected.exists());
    const struct
    {
        const char *name;
        model::SplineFormula::Format format;
    } files[] = {{"s.txt", model::SplineFormula::Format::Text},
                 {"s.TEX", model::SplineFormula::Format::Latex},
                 {"s.csv", model::SplineFormula::Format::Csv}};
    for (const auto &file : files) {
        const QString path = m_dir->filePath(QLatin1String(file.name));
        const Run run = render(Arch, {QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"),
                                      QStringLiteral("--formula"), path});
        QCOMPARE(run.exitCode, 0);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray::fromStdString(expected.format(file.format)));
    }
    const Run toStdout = render(Arch, {QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"),
                                       QStringLiteral("--formula"), QStringLiteral("-")});
    QCOMPARE(toStdout.exitCode, 0);
    QCOMPARE(toStdout.out, QByteArray::fromStdString(expected.text()));

    const QString report = m_dir->filePath(QStringLiteral("r.json"));
    const QString formula = m_dir->filePath(QStringLiteral("none.txt"));
    const Run none = render("click 50 250\n", {QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"),
                                               QStringLiteral("--report"), report, QStringLiteral("--formula"), formula});
    QCOMPARE(none.exitCode, 1);
    QCOMPARE(none.errLines, QStringList{ProgramPrefix + QStringLiteral("--formula: ")
                                        + QString::fromStdString(model::SplineFormula::of({}).problem())});
    QVERIFY(!QFile::exists(none.outPath) && !QFile::exists(report) && !QFile::exists(formula));

    for (const QString &wrong : {QStringLiteral("s.pdf"), QStringLiteral(""), QStringLiteral("SCRIPT")}) {
        const Run refused = render(Arch, {QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"),
                                          QStringLiteral("--formula"), wrong == QLatin1String("SCRIPT") ? wrong : m_dir->filePath(wrong)});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(!QFile::exists(refused.outPath));
    }
}

// --details writes the Details content of the script's last Draw as the model makes it,
// with the script at its foot; without a Draw it writes what the window says then, and
// succeeds. It needs a name.
void TestRender::details_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("shows"); // a text the sheet must hold
    QTest::newRow("arch, <a> in a comment") << Arch + "# <a> & b\n" << QStringLiteral("# &lt;a&gt; &amp; b");
    QTest::newRow("no Draw") << QByteArray("click 50 250\n") << QString::fromStdString(model::SplineDetails::of({}).verdict);
    QTest::newRow("fault") << QByteArray("click 250 250\nclick 250 100\nclick 350 200\ndraw\n")
                           << QStringLiteral("<p id=\"details-fault\"><b>Fault:</b> Floating point division by zero.");
}

void TestRender::details()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, shows);
    const QString path = m_dir->filePath(QStringLiteral("details.html"));
    const Run run = render(script, {QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"),
                                    QStringLiteral("--details"), path});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray sheet = file.readAll();
    model::Session session;
    model::CommandPlayer(session).play(script::parseScript(script.toStdString()).commands);
    QCOMPARE(sheet, QByteArray::fromStdString(model::detailsSheet(
                        model::SplineDetails::of(model::SplineReport::build(session)), script.toStdString())));
    QVERIFY2(sheet.contains(shows.toUtf8()), qPrintable(shows));

    const Run unnamed = render(script, {QStringLiteral("SCRIPT"), QStringLiteral("-o"), QStringLiteral("OUT"),
                                        QStringLiteral("--details"), QString()});
    QCOMPARE(unnamed.exitCode, 2);
    QVERIFY(!QFile::exists(unnamed.outPath));
}

QTEST_MAIN(TestRender)
#include "tst_render.moc"
