// The command log: undo equals a fresh replay of the shortened log, redo gives back what
// was undone, a new command empties the redo list, and a session file read back replays
// to the same session. An Open is undone and redone as one step. The whole history,
// restored on another log, undoes and redoes the same.
#include "model/commandlog.h"
#include "model/commandplayer.h"
#include "script/sessionfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using model::Command;
using model::CommandLog;

namespace {

using Commands = std::vector<Command>;

Command parsed(const char *line)
{
    const script::Script s = script::parseScript(line);
    EXPECT_TRUE(s.ok() && s.commands.size() == 1) << line;
    return s.commands.empty() ? Command() : s.commands.front();
}

Commands parsedAll(const char *text)
{
    const script::Script s = script::parseScript(text);
    EXPECT_TRUE(s.ok()) << text;
    return s.commands;
}

Commands concat(Commands a, const Commands &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Commands first(const Commands &c, std::size_t n)
{
    return Commands(c.begin(), c.begin() + std::ptrdiff_t(n));
}

// Everything a command can change: pixels, points, colour, and the spline's working
// arrays, which carry over from one Draw into the next.
void compareSessions(const model::Session &a, const model::Session &b)
{
    EXPECT_TRUE(a.Draw2D().surface() == b.Draw2D().surface());
    ASSERT_EQ(a.PointCount(), b.PointCount());
    EXPECT_EQ(a.lastDrawPointCount(), b.lastDrawPointCount());
    // The whole list: the entries a Clear left behind too.
    for (int i = 0; i < core::CurveCapacity; ++i) {
        EXPECT_EQ(a.Points()[i].x, b.Points()[i].x);
        EXPECT_EQ(a.Points()[i].y, b.Points()[i].y);
    }
    EXPECT_TRUE(a.curveColor() == b.curveColor());
    for (int i = 0; i < core::NaturalSpline::MaxNodes; ++i) {
        EXPECT_EQ(a.spline().SplineX[i].bits(), b.spline().SplineX[i].bits());
        EXPECT_EQ(a.spline().SplineY[i].bits(), b.spline().SplineY[i].bits());
        EXPECT_EQ(a.spline().SplineM[i].bits(), b.spline().SplineM[i].bits());
    }
    for (int i = 0; i < core::NaturalSpline::MaxN; ++i)
        EXPECT_EQ(a.spline().SplineH[i].bits(), b.spline().SplineH[i].bits());
}

std::unique_ptr<model::Session> replayed(const Commands &commands)
{
    auto session = std::make_unique<model::Session>();
    model::CommandPlayer(*session).play(commands);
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

// The last step is the command, or, where `opened` is set, opening a file of those
// commands; undone, it gives back the session before it, with its own history.
struct LastStep
{
    const char *name;
    const char *command; // unset for an Open
    const char *opened; // the opened file's text
};

void PrintTo(const LastStep &step, std::ostream *os)
{
    *os << step.name;
}

const LastStep LastSteps[] = {
    {"click", "click 250 125", nullptr},
    {"clickOffTheCrossRange", "click 3 3 middle", nullptr},
    {"point", "point -1.5 2.25", nullptr},
    {"pointThatFaults", "point 1e300 0", nullptr},
    {"draw", "draw", nullptr},
    {"clear", "clear", nullptr},
    {"color", "color 0 160 0", nullptr},
    {"colorCancel", "color cancel", nullptr},
    {"open", nullptr, "click 60 60\npoint 1 1\nclick 420 90\ncolor 9 9 9\ndraw\n"},
    {"openAFileWithNoCommands", nullptr, ""},
    {"openASessionsOwnFile", nullptr, Before},
};

class UndoEqualsReplay : public testing::TestWithParam<LastStep>
{
};

// After the last step is undone, the session is the replay of the log without it, and
// one more undo takes back the command before; redo twice brings back the session of the
// whole log. Undone and redone twice, to see that nothing accumulates.
TEST_P(UndoEqualsReplay, AfterTheLastStep)
{
    const LastStep &step = GetParam();
    const std::optional<Commands> opened =
        step.opened ? std::optional(parsedAll(step.opened)) : std::nullopt;
    const Commands before = parsedAll(Before);
    const Commands all = opened ? *opened : concat(before, {parsed(step.command)});
    const auto shortened = replayed(before);
    const auto shorter = replayed(first(before, before.size() - 1));
    const auto whole = replayed(all);

    CommandLog log;
    for (const Command &c : before)
        log.run(c);
    if (opened)
        log.restart(*opened, "opened.script");
    else
        log.run(parsed(step.command));
    compareSessions(log.session(), *whole);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(log.canUndo());
        log.undo();
        EXPECT_TRUE(log.canRedo());
        EXPECT_EQ(log.commands().size(), before.size());
        EXPECT_EQ(log.path().string(), "");
        compareSessions(log.session(), *shortened);
        log.undo();
        compareSessions(log.session(), *shorter);
        log.redo();
        compareSessions(log.session(), *shortened);
        log.redo();
        EXPECT_FALSE(log.canRedo());
        EXPECT_EQ(log.commands().size(), all.size());
        EXPECT_EQ(log.path().string(), opened ? "opened.script" : "");
        compareSessions(log.session(), *whole);
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLog, UndoEqualsReplay, testing::ValuesIn(LastSteps),
                         [](const testing::TestParamInfo<LastStep> &info) { return std::string(info.param.name); });

TEST(CommandLog, UndoEverythingIsStartUp)
{
    CommandLog log;
    for (const Command &c : parsedAll(Before))
        log.run(c);
    while (log.canUndo())
        log.undo();
    compareSessions(log.session(), model::Session());
    std::size_t redone = 0;
    while (log.canRedo()) {
        log.redo();
        ++redone;
    }
    EXPECT_EQ(redone, parsedAll(Before).size());
    compareSessions(log.session(), *replayed(parsedAll(Before)));
}

TEST(CommandLog, NewCommandEmptiesRedo)
{
    CommandLog log;
    for (const Command &c : parsedAll(Before))
        log.run(c);
    log.undo();
    log.undo();
    EXPECT_TRUE(log.canRedo());
    log.run(parsed("draw"));
    EXPECT_FALSE(log.canRedo());
    log.redo(); // nothing to redo: nothing happens
    EXPECT_EQ(log.commands().size(), parsedAll(Before).size() - 1);
    EXPECT_EQ(log.commands().back().kind, Command::Kind::Draw);
}

// The redo list, the next first, read back as a reload of the page does: the log's
// commands and the list run on a fresh log, then as many undone, give the same session
// and the same list, and redoing it ends where the first log does.
TEST(CommandLog, RedoListReadsBack)
{
    const Commands before = parsedAll(Before);
    CommandLog log;
    for (const Command &c : before)
        log.run(c);
    for (int i = 0; i < 3; ++i)
        log.undo();
    const Commands redo = log.redoCommands();
    ASSERT_EQ(redo.size(), 3u);
    for (std::size_t i = 0; i < redo.size(); ++i)
        EXPECT_EQ(redo[i].kind, before[before.size() - 3 + i].kind) << i;

    CommandLog reloaded;
    for (const Command &c : concat(log.commands(), redo))
        reloaded.run(c);
    for (std::size_t i = 0; i < redo.size(); ++i)
        reloaded.undo();
    compareSessions(reloaded.session(), log.session());
    EXPECT_EQ(script::sessionText(reloaded.redoCommands()), script::sessionText(redo));
    while (reloaded.canRedo())
        reloaded.redo();
    compareSessions(reloaded.session(), *replayed(before));
    reloaded.run(parsed("draw"));
    EXPECT_TRUE(reloaded.redoCommands().empty());
}

// The session file is the log: read back and replayed from a fresh start-up, it gives
// the same surface, points and colour, and the same commands to undo.
TEST(CommandLog, SavedSessionReadsBack)
{
    CommandLog log;
    for (const Command &c : parsedAll(Before))
        log.run(c);
    log.run(parsed("point 0.1 -0.30000000000000004"));
    log.run(parsed("draw"));
    const std::string file = script::sessionText(log.commands());
    EXPECT_TRUE(file.starts_with("# splinepad session"));

    const script::Script back = script::parseScript(file);
    ASSERT_TRUE(back.ok()) << back.error->toString();
    CommandLog opened;
    opened.run(parsed("click 10 10")); // whatever was there before goes
    opened.restart(back.commands);
    EXPECT_FALSE(opened.canRedo());
    compareSessions(opened.session(), log.session());
    EXPECT_EQ(script::sessionText(opened.commands()), file);
}

// Each log keeps its own history across an Open: the commands given after the Open are
// undone first, then the Open, then the commands before it; redo runs the other way.
// A new command after the Open was undone forgets it.
TEST(CommandLog, OpenKeepsBothHistories)
{
    const Commands before = parsedAll(Before);
    const Commands file = parsedAll("click 60 60\nclick 420 90\ndraw\n");
    const Commands after = parsedAll("click 250 40\ndraw\n");

    CommandLog log;
    for (const Command &c : before)
        log.run(c);
    log.undo(); // undone before the Open: gone with it
    log.restart(file, "lesson.script");
    EXPECT_FALSE(log.canRedo());
    for (const Command &c : after)
        log.run(c);
    const auto opened = replayed(concat(file, after));
    compareSessions(log.session(), *opened);
    EXPECT_EQ(log.commands().size(), file.size() + after.size()); // what Save writes

    log.undo();
    log.undo();
    compareSessions(log.session(), *replayed(file));
    EXPECT_TRUE(log.commands() == file);
    log.undo();
    EXPECT_EQ(log.path().string(), "");
    compareSessions(log.session(), *replayed(first(before, before.size() - 1)));
    log.undo();
    compareSessions(log.session(), *replayed(first(before, before.size() - 2)));

    log.redo(); // a command of the earlier log
    log.redo(); // the Open
    EXPECT_EQ(log.path().string(), "lesson.script");
    compareSessions(log.session(), *replayed(file));
    log.redo();
    log.redo(); // the commands given after it
    EXPECT_FALSE(log.canRedo());
    compareSessions(log.session(), *opened);

    while (log.canUndo())
        log.undo();
    compareSessions(log.session(), model::Session());
    log.redo();
    log.run(parsed("draw")); // the Open no longer comes back
    EXPECT_FALSE(log.canRedo());
    EXPECT_EQ(log.commands().size(), 2u);
}

// The whole history restored on another log, each log's commands and redo list through
// a session file's text as the page keeps them: the same session, and every Undo back to
// the start, then every Redo to the end, gives the same session and the same file on both,
// across Opens done and undone and the redo lists of the logs kept.
TEST(CommandLog, HistoryRestores)
{
    CommandLog log;
    for (const Command &c : parsedAll(Before))
        log.run(c);
    log.restart(parsedAll("click 60 60\nclick 420 90\ndraw\n"), "lesson.script");
    log.run(parsed("click 250 40"));
    log.run(parsed("draw"));
    log.restart(parsedAll("click 100 400\nclick 300 420\ndraw\n"));
    log.run(parsed("click 200 200"));
    log.undo(); // the log opened last keeps a command to redo,
    log.undo(); // its Open is undone,
    log.undo(); // and the log before it keeps one too

    const auto throughText = [](const Commands &commands) {
        const script::Script s = script::parseScript(script::sessionText(commands));
        EXPECT_TRUE(s.ok());
        return s.commands;
    };
    CommandLog::History history = log.history();
    ASSERT_EQ(history.earlier.size(), 1u);
    ASSERT_EQ(history.later.size(), 1u);
    for (CommandLog::History::Log *l : {&history.earlier[0], &history.current, &history.later[0]}) {
        l->commands = throughText(l->commands);
        l->redo = throughText(l->redo);
    }
    CommandLog restored(2); // checkpoints of its own, at other places
    restored.run(parsed("click 10 10")); // whatever was there before goes
    restored.restore(history);

    const auto same = [&](const char *where) {
        SCOPED_TRACE(where);
        compareSessions(restored.session(), log.session());
        EXPECT_EQ(script::sessionText(restored.commands()), script::sessionText(log.commands()));
        EXPECT_EQ(script::sessionText(restored.redoCommands()), script::sessionText(log.redoCommands()));
        EXPECT_EQ(restored.path(), log.path());
        EXPECT_EQ(restored.canUndo(), log.canUndo());
        EXPECT_EQ(restored.canRedo(), log.canRedo());
    };
    same("restored");
    int undos = 0;
    for (; log.canUndo(); ++undos) {
        log.undo();
        restored.undo();
        same("after an Undo");
    }
    EXPECT_EQ(undos, 10); // a command of the lesson's log, its Open, the commands before it
    int redos = 0;
    for (; log.canRedo(); ++redos) {
        log.redo();
        restored.redo();
        same("after a Redo");
    }
    EXPECT_EQ(redos, undos + 3); // and what was undone before: a command, the last Open, a command
}

// A log long enough to cross many checkpoints, with checkpoints close together: every
// Undo restores one and replays from it, and must still give the fresh replay of the
// shortened log, whether it lands on a checkpoint, just after one or before the first.
// The lessons draw, fault, change colour and clear, so that checkpoints fall on crosses,
// curves, a surface back to white and points a Clear left behind.
class UndoAcrossCheckpoints : public testing::TestWithParam<std::size_t>
{
protected:
    static Commands lessons()
    {
        const Commands lesson = parsedAll("click 50 250\n"
                                          "point 0 3\n"
                                          "click 450 250 right\n"
                                          "draw\n"
                                          "point 1e300 0\n"
                                          "color 200 40 0\n"
                                          "click 100 100\n"
                                          "draw\n"
                                          "clear\n"
                                          "point -4 -1\n"
                                          "click 470 20\n"
                                          "color cancel\n"
                                          "draw\n");
        Commands all;
        for (int r = 0; r < 4; ++r) {
            for (Command c : lesson) {
                c.col += 7 * r; // each lesson's points a little to the right of the last's
                c.x += 0.25 * r;
                all.push_back(c);
            }
        }
        return all;
    }
};

TEST_P(UndoAcrossCheckpoints, EqualsReplay)
{
    const Commands all = lessons();
    CommandLog log(GetParam());
    for (const Command &c : all)
        log.run(c);
    compareSessions(log.session(), *replayed(all));
    for (std::size_t n = all.size(); n-- > 0;) {
        SCOPED_TRACE(n);
        log.undo();
        compareSessions(log.session(), *replayed(first(all, n)));
    }
    for (std::size_t n = 1; n <= all.size() / 2; ++n)
        log.redo();
    compareSessions(log.session(), *replayed(first(all, all.size() / 2)));

    // A new command replaces the rest: the checkpoints of the commands it replaced go.
    const Commands branch = concat(first(all, all.size() / 2), parsedAll("click 200 400\ndraw\n"));
    log.run(branch[branch.size() - 2]);
    log.run(branch.back());
    for (std::size_t n = branch.size(); n + 8 > branch.size(); --n) {
        SCOPED_TRACE(n);
        compareSessions(log.session(), *replayed(first(branch, n)));
        log.undo();
    }
    for (int n = 0; n < 8; ++n)
        log.redo();
    compareSessions(log.session(), *replayed(branch));

    // An Open undone gives back the long log as it was; redone, the opened file.
    log.restart(all, "lessons.script");
    compareSessions(log.session(), *replayed(all));
    log.undo();
    compareSessions(log.session(), *replayed(branch));
    log.undo();
    compareSessions(log.session(), *replayed(first(branch, branch.size() - 1)));
    log.redo();
    log.redo();
    compareSessions(log.session(), *replayed(all));
    EXPECT_GT(log.checkpointBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(CommandLog, UndoAcrossCheckpoints, testing::Values(1, 2, 5, 16),
                         [](const testing::TestParamInfo<std::size_t> &info) {
                             return "every" + std::to_string(info.param);
                         });

} // namespace
