/*
 * Mirrors the panel's commands into a journal file and offers the journals left behind for
 * restoring. start() makes the file, writes the present session and only then listens for changes;
 * record() writes each change and arms a single-shot timer, whose flush() arms it again while a
 * flush is still due. Both use m_file unchecked, which holds because they are reached only after
 * start() has created it.
 */
#include "recovery.h"

#include "controlpanel.h"
#include "drawingwindow.h"
#include "uitext.h"

#include "model/commandplayer.h"
#include "model/session.h"

#include <QDateTime>
#include <QLocale>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

namespace app {
namespace {

using Clock = script::FlushPolicy::Clock;

std::string changedText(std::time_t changed)
{
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(changed), QLocale::ShortFormat).toStdString();
}

// The points the commands leave set, replayed from a start-up as Restore would.
int pointCount(const std::vector<model::Command> &commands)
{
    model::Session session;
    model::CommandPlayer(session).play(commands);
    return session.PointCount();
}

void cannotKeep(const std::filesystem::path &folder, const std::string &why)
{
    const std::string line = texts::english(texts::Id::RecoveryCannotKeep, {{"folder", folder.string()}, {"why", why}});
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

Recovery::Recovery(TControl_Panel &panel, Platform platform, std::filesystem::path folder)
    : m_panel(panel), m_platform(std::move(platform)), m_folder(std::move(folder))
{
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &Recovery::flush);
}

Recovery::~Recovery() = default;

void Recovery::start()
{
    // After a success a second call does nothing, so the signal is not connected twice; after a
    // failed creation m_file is still null and a call tries again.
    if (m_folder.empty() || m_file)
        return;
    std::string error;
    m_file = JournalFile::create(m_folder, error);
    if (!m_file) {
        cannotKeep(m_folder, error);
        return;
    }
    record();
    connect(&m_panel, &TControl_Panel::sessionChanged, this, &Recovery::record);
    for (LeftJournal &left : claimLeftJournals(m_folder))
        offer(left);
}

void Recovery::record()
{
    if (const std::optional<std::string> error = m_file->record(m_panel.log().commands(), Clock::now())) {
        // The flag is never reset, so a failing disk is reported once, not at each change.
        if (!m_writeFailedSaid)
            cannotKeep(m_folder, *error);
        m_writeFailedSaid = true;
    }
    // A running timer is left alone, so that steady changes cannot put the flush off. Rounding up
    // keeps it from firing early: with 0.4 ms left it waits 1 ms, not 0.
    if (const std::optional<Clock::time_point> due = m_file->flushDue(); due && !m_flushTimer.isActive())
        m_flushTimer.start(std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now()));
}

void Recovery::flush()
{
    m_file->flushIfDue(Clock::now());
    if (const std::optional<Clock::time_point> due = m_file->flushDue())
        m_flushTimer.start(std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now()));
}

void Recovery::offer(LeftJournal &left)
{
    const std::string changed = changedText(left.changed());
    if (!left.commands()) {
        // The order must match the answers below, since ask returns an index: Discard is 1 here
        // but 2 in the other question.
        enum { Keep, Discard };
        const Question question{
            uiText(texts::Id::RecoveryDamaged, {{"time", changed}, {"error", left.error()}}),
            {uiText(texts::Id::RecoveryKeep), uiText(texts::Id::RecoveryDiscard)}, Keep};
        if (m_platform.ask(m_panel.draw2D(), question) == Discard)
            left.discard();
        return;
    }
    // Not Now, Escape's answer, leaves the file to be offered at the next start: a key
    // pressed to get the box out of the way gives up nothing.
    enum { Restore, NotNow, Discard };
    const Question question{
        QString::fromStdString(texts::trPlural(texts::Id::RecoveryOffer, pointCount(*left.commands()),
                                               {{"time", changed}})),
        {uiText(texts::Id::RecoveryRestore), uiText(texts::Id::RecoveryNotNow), uiText(texts::Id::RecoveryDiscard)},
        NotNow};
    switch (m_platform.ask(m_panel.draw2D(), question)) {
    case Restore:
        // Opened before the file is discarded, so that an end in between does not lose the
        // commands.
        m_panel.openCommands(*left.commands());
        left.discard();
        break;
    case Discard:
        left.discard();
        break;
    default:
        break;
    }
}

} // namespace app
