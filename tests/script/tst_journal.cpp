// The recovery journal's text and flush policy: the file the edits make is always the
// session file of the log's commands, a new command only appends, and a burst of
// writes costs one flush a second. The file itself, its lock and the question are
// checked in tst_recovery.
#include "script/journal.h"
#include "script/sessionfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using script::Command;
using script::FlushPolicy;
using script::JournalText;
using namespace std::chrono_literals;

std::vector<Command> commands(const char *text)
{
    return script::parseScript(text).commands;
}

TEST(JournalText, EditsKeepTheFileTheSessionText)
{
    // The logs one after the other, as a run, an undo, a redo, an Open and a Clear make them.
    struct Step
    {
        const char *log;
        bool appendsOnly; // the edit keeps every byte written before
    };
    const Step steps[] = {
        {"", true},
        {"click 10 20\n", true},
        {"click 10 20\nclick 30 40 right\n", true},
        {"click 10 20\n", false},                         // Undo
        {"click 10 20\nclick 30 40 right\n", true},       // Redo
        {"point 0.25 -1e-3\ndraw\n", false},              // Open of another file
        {"point 0.25 -1e-3\ndraw\ncolor 1 2 3\n", true},
        {"", false},                                      // Undo of the Open, back to nothing
        {"clear\n", true},
    };
    JournalText journal;
    std::string file;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.log);
        const std::size_t before = file.size();
        const JournalText::Edit edit = journal.update(commands(step.log));
        ASSERT_LE(edit.keep, file.size());
        file = file.substr(0, edit.keep) + edit.append;
        EXPECT_EQ(file, script::sessionText(commands(step.log)));
        EXPECT_EQ(journal.size(), file.size());
        if (step.appendsOnly)
            EXPECT_EQ(edit.keep, before);
        else
            EXPECT_LT(edit.keep, before);
    }
    // The same commands from another place (their line numbers differ) write nothing.
    std::vector<Command> moved = commands("\n\nclear\n");
    EXPECT_EQ(journal.update(moved).append, "");

    // After a failed write the next update writes it whole.
    journal.forget();
    const JournalText::Edit edit = journal.update(moved);
    EXPECT_EQ(edit.keep, 0u);
    EXPECT_EQ(edit.append, script::sessionText(moved));
}

TEST(FlushPolicy, AtMostOnceASecondAndNeverLater)
{
    FlushPolicy policy;
    const FlushPolicy::Clock::time_point t0{};
    EXPECT_TRUE(policy.wrote(t0)); // the first write is flushed at once
    EXPECT_FALSE(policy.dueAt());

    // A burst within the second: one flush, due a second after the last.
    EXPECT_FALSE(policy.wrote(t0 + 100ms));
    EXPECT_FALSE(policy.wrote(t0 + 900ms));
    ASSERT_TRUE(policy.dueAt());
    EXPECT_EQ(*policy.dueAt(), t0 + 1s);
    EXPECT_FALSE(policy.flushIfDue(t0 + 999ms));
    EXPECT_TRUE(policy.flushIfDue(t0 + 1s));
    EXPECT_FALSE(policy.dueAt());
    EXPECT_FALSE(policy.flushIfDue(t0 + 5s)); // nothing left to flush

    // A write a second or more after the last flush is flushed at once.
    EXPECT_FALSE(policy.wrote(t0 + 1500ms));
    EXPECT_TRUE(policy.flushIfDue(t0 + 2s));
    EXPECT_TRUE(policy.wrote(t0 + 3s));
    EXPECT_FALSE(policy.dueAt());
}

} // namespace
