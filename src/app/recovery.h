#pragma once

#include "journalfile.h"
#include "platform.h"

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace app {

class TControl_Panel;

// The session kept for recovery, and given back after an abnormal end. From start()
// on, every change of the panel's session is written to this instance's journal file
// (journalfile.h) at once and flushed at most once a second; an ordinary end (Exit,
// closing the drawing window) destroys the recovery, and the file goes with it.
//
// start() then offers each session that an instance left behind in the folder, newest
// first, in a question over the drawing window: when it last changed and how many
// points it holds, Restore the default. Restore opens its commands as Open opens a file
// (one undoable step, no file for Save); Discard removes it; Not Now, Escape's
// answer, leaves it for the next start. A file that cannot be read
// is offered as it is, with the reader's reason: nothing is loaded, and it stays until
// discarded.
class Recovery : public QObject
{
    Q_OBJECT

public:
    Recovery(TControl_Panel &panel, Platform platform, std::filesystem::path folder);
    ~Recovery() override;

    // Creates the journal file and asks about those left behind. Without a folder, or
    // when the file cannot be made (standard error says why), the session is not kept.
    void start();

    // This instance's file, or nullptr when the session is not kept.
    const JournalFile *file() const { return m_file.get(); }

private:
    void record();
    void flush();
    void offer(LeftJournal &left);

    TControl_Panel &m_panel;
    const Platform m_platform;
    const std::filesystem::path m_folder;
    std::unique_ptr<JournalFile> m_file;
    QTimer m_flushTimer;
    bool m_writeFailedSaid = false;
};

} // namespace app
