// The recovery journal on disk and at start-up: the file follows the log and is flushed
// at most once a second; a running instance's file is never taken by another, and a file
// whose owner ended abnormally (a child process that dies without cleaning up) is; the
// question says when and how many points, Restore is one undoable Open, Discard and an
// ordinary end remove the file, and a damaged file is offered with its problem and
// loads nothing. The real GUI under a kill -9 is tests/render/e2e_recovery.sh.

#include "app/controlpanel.h"
#include "app/journalfile.h"
#include "app/recovery.h"

#include "model/commandlog.h"
#include "script/sessionfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;
using Clock = script::FlushPolicy::Clock;
using namespace std::chrono_literals;

namespace {

std::vector<model::Command> commands(const char *text)
{
    return script::parseScript(text).commands;
}

std::string contents(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> files(const fs::path &folder)
{
    std::vector<fs::path> found;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// A file as an instance leaves it when it ends abnormally, last changed at changed.
fs::path leftBehind(const fs::path &folder, const char *name, const std::string &text, fs::file_time_type changed)
{
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    fs::last_write_time(path, changed);
    return path;
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileFollowsTheLogAndFlushesOnceASecond();
    void onlyFilesOfEndedInstancesAreClaimed();
    void restoreIsOneUndoableOpen();
    void notNowKeepsAndDiscardRemovesTheFile();
    void damagedFileIsOfferedAndLoadsNothing();

private:
    app::Platform platform();

    std::unique_ptr<QTemporaryDir> m_dir;
    fs::path m_folder;
    QList<app::Question> m_questions;
    QList<int> m_answers;
};

void TestRecovery::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = fs::path(m_dir->path().toStdString()) / "state" / "splinepad";
    m_questions.clear();
    m_answers.clear();
}

app::Platform TestRecovery::platform()
{
    app::Platform platform;
    platform.showMessage = [](QWidget *, const model::Message &message) {
        QFAIL(qPrintable(QString::fromStdString(message.text())));
    };
    platform.ask = [this](QWidget *, const app::Question &question) {
        m_questions.append(question);
        return m_answers.isEmpty() ? question.escape : m_answers.takeFirst();
    };
    return platform;
}

void TestRecovery::fileFollowsTheLogAndFlushesOnceASecond()
{
    std::string error;
    std::unique_ptr<app::JournalFile> file = app::JournalFile::create(m_folder, error);
    QVERIFY2(file, error.c_str());
    QCOMPARE(files(m_folder), std::vector<fs::path>{file->path()});
    QCOMPARE(fs::status(m_folder).permissions() & fs::perms::all, fs::perms::owner_all);
    QCOMPARE(contents(file->path()), script::sessionText({}));
    QCOMPARE(file->flushes(), 0);

    // Written at once, whatever the flushes; the burst within a second is flushed once,
    // when it is due.
    const Clock::time_point t0 = Clock::now() + 10s;
    for (const char *log : {"click 1 2\n", "click 1 2\ndraw\n", "click 1 2\n", "point 0.5 1e300\n"}) {
        QVERIFY(!file->record(commands(log), t0 + 100ms));
        QCOMPARE(contents(file->path()), script::sessionText(commands(log)));
    }
    QCOMPARE(file->flushes(), 1);
    QVERIFY(!file->record(commands("clear\n"), t0 + 500ms));
    QCOMPARE(file->flushDue(), std::optional(t0 + 1100ms));
    file->flushIfDue(t0 + 1s);
    QCOMPARE(file->flushes(), 1);
    file->flushIfDue(t0 + 1100ms);
    QCOMPARE(file->flushes(), 2);

    const fs::path path = file->path();
    file.reset();
    QVERIFY(!fs::exists(path));

    // A folder that cannot be made: no file, and the system's reason.
    const fs::path notAFolder = m_folder / "plain-file";
    std::ofstream(notAFolder) << "x";
    error.clear();
    QVERIFY(!app::JournalFile::create(notAFolder / "splinepad", error));
    QCOMPARE(error, std::generic_category().message(ENOTDIR));
}

void TestRecovery::onlyFilesOfEndedInstancesAreClaimed()
{
    std::string error;
    const std::unique_ptr<app::JournalFile> running = app::JournalFile::create(m_folder, error);
    QVERIFY2(running, error.c_str());
    QVERIFY(!running->record(commands("click 5 5\n"), Clock::now()));

    // An instance that ends without its destructors, as a crash ends it.
    const pid_t child = ::fork();
    if (child == 0) {
        std::string childError;
        std::unique_ptr<app::JournalFile> file = app::JournalFile::create(m_folder, childError);
        if (file)
            file->record(commands("click 7 7\nclick 8 8\n"), Clock::now());
        ::_exit(file ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const fs::file_time_type now = fs::file_time_type::clock::now();
    leftBehind(m_folder, "session-damaged.script", "click 1\n", now + 1h);
    const fs::path empty = leftBehind(m_folder, "session-empty.script", script::sessionText({}), now);
    const fs::path unlocked = leftBehind(m_folder, ".new-session-x.script", "", now);
    const fs::path other = leftBehind(m_folder, "notes.txt", "not ours", now);
    QCOMPARE(files(m_folder).size(), 6u);

    {
        std::vector<app::LeftJournal> left = app::claimLeftJournals(m_folder);
        QCOMPARE(left.size(), 2u);
        // Newest first: the damaged one, with the reader's reason naming it.
        QCOMPARE(left[0].path(), m_folder / "session-damaged.script");
        QVERIFY(!left[0].commands());
        QVERIFY(left[0].error().find("line 1") != std::string::npos);
        QVERIFY(left[0].error().find(left[0].path().string()) != std::string::npos);
        QVERIFY(left[1].path() != running->path());
        QVERIFY(left[1].commands());
        QCOMPARE(script::writeScript(*left[1].commands()), "click 7 7\nclick 8 8\n");
        // Claimed, they are not claimed again (another instance starting meanwhile).
        QVERIFY(app::claimLeftJournals(m_folder).empty());
        left[1].discard();
    }
    // An empty session has nothing to give back, and a file never locked is no one's.
    QVERIFY(!fs::exists(empty) && !fs::exists(unlocked) && fs::exists(other));
    std::vector<fs::path> kept{other, m_folder / "session-damaged.script", running->path()};
    std::sort(kept.begin(), kept.end());
    QCOMPARE(files(m_folder), kept);
    // Let go unanswered, the damaged file is claimed at the next start again.
    QCOMPARE(app::claimLeftJournals(m_folder).size(), 1u);
    QCOMPARE(contents(running->path()), script::sessionText(commands("click 5 5\n")));
}

void TestRecovery::restoreIsOneUndoableOpen()
{
    fs::create_directories(m_folder);
    const std::vector<model::Command> left = commands("click 100 100\nclick 200 300\nclick 400 120\ndraw\n");
    const fs::path path = leftBehind(m_folder, "session-a.script", script::sessionText(left),
                                     fs::file_time_type::clock::now());
    app::TControl_Panel panel(platform());
    panel.openCommands(commands("click 10 10\n")); // what the command line opened
    m_answers = {0};
    {
        app::Recovery recovery(panel, platform(), m_folder);
        recovery.start();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions[0].text.contains(QLatin1String("holds 3 points")), qPrintable(m_questions[0].text));
        QCOMPARE(m_questions[0].answers,
                 QStringList({QStringLiteral("&Restore"), QStringLiteral("&Not Now"), QStringLiteral("&Discard")}));
        QCOMPARE(m_questions[0].escape, 1);

        model::CommandLog replayed;
        replayed.restart(left);
        QCOMPARE(panel.log().commands(), replayed.commands());
        QVERIFY(panel.session().Draw2D().surface() == replayed.session().Draw2D().surface());
        QVERIFY(panel.sessionPath().isEmpty());
        QVERIFY(!fs::exists(path));
        QVERIFY(recovery.file());
        QCOMPARE(contents(recovery.file()->path()), script::sessionText(left));

        panel.SetPoint(QPoint(450, 450), Qt::LeftButton);
        QCOMPARE(contents(recovery.file()->path()), script::sessionText(panel.log().commands()));
        panel.undo();
        panel.undo(); // the Open: back to the file the command line opened
        QCOMPARE(panel.log().commands(), commands("click 10 10\n"));
        QCOMPARE(contents(recovery.file()->path()), script::sessionText(commands("click 10 10\n")));
    }
    QVERIFY(files(m_folder).empty());
}

// Two files left behind: each is asked about, the newest first. Not Now (Escape) leaves
// them for the next start; Discard removes them.
void TestRecovery::notNowKeepsAndDiscardRemovesTheFile()
{
    fs::create_directories(m_folder);
    const fs::file_time_type now = fs::file_time_type::clock::now();
    const fs::path a = leftBehind(m_folder, "session-a.script", script::sessionText(commands("click 1 1\n")), now);
    const fs::path b =
        leftBehind(m_folder, "session-b.script", script::sessionText(commands("click 1 1\nclick 9 9\n")), now - 1h);
    app::TControl_Panel panel(platform());
    {
        app::Recovery later(panel, platform(), m_folder);
        later.start(); // no answers given: Escape's
        QCOMPARE(m_questions.size(), 2);
        QVERIFY(panel.log().commands().empty());
    }
    QCOMPARE(files(m_folder), std::vector<fs::path>({a, b}));
    m_questions.clear();

    app::Recovery recovery(panel, platform(), m_folder);
    m_answers = {2, 2};
    recovery.start();
    QCOMPARE(m_questions.size(), 2);
    QVERIFY2(m_questions[0].text.contains(QLatin1String("holds 1 point.")), qPrintable(m_questions[0].text));
    QVERIFY2(m_questions[1].text.contains(QLatin1String("holds 2 points.")), qPrintable(m_questions[1].text));
    QVERIFY(panel.log().commands().empty());
    QVERIFY(!panel.log().canUndo());
    QCOMPARE(files(m_folder), std::vector<fs::path>{recovery.file()->path()});
}

void TestRecovery::damagedFileIsOfferedAndLoadsNothing()
{
    fs::create_directories(m_folder);
    const std::string damaged = script::sessionText(commands("click 1 1\n")) + "click 2\n";
    const fs::path path = leftBehind(m_folder, "session-a.script", damaged, fs::file_time_type::clock::now());
    app::TControl_Panel panel(platform());
    for (const bool keep : {true, false}) {
        app::Recovery recovery(panel, platform(), m_folder);
        m_answers = {keep ? 0 : 1};
        recovery.start();
        QCOMPARE(m_questions.size(), 1);
        const app::Question question = m_questions.takeFirst();
        QVERIFY2(question.text.contains(QLatin1String("cannot be restored")), qPrintable(question.text));
        QVERIFY2(question.text.contains(QString::fromStdString(path.string())), qPrintable(question.text));
        QVERIFY2(question.text.contains(QLatin1String("line 4")), qPrintable(question.text));
        QCOMPARE(question.answers, QStringList({QStringLiteral("&Keep the File"), QStringLiteral("&Discard")}));
        QCOMPARE(question.escape, 0);
        QVERIFY(panel.log().commands().empty());
        QCOMPARE(fs::exists(path), keep);
        if (keep)
            QCOMPARE(contents(path), damaged);
    }
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
