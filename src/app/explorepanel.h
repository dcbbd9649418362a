#pragma once

#include "model/command.h"
#include "plot/overlays.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace model {
class CommandLog;
}

namespace app {

class ExplorePlot;

// The Details window's Explore section: the plot of handles (ExplorePlot), a line that
// says where the current handle is, and two buttons. Apply asks for the moved points as
// a script to open (applyRequested: the control panel opens it as one undoable step, as
// it opens a file); Reset takes the session's points again. Both wait for a move.
class ExplorePanel : public QWidget
{
    Q_OBJECT

public:
    explicit ExplorePanel(const model::CommandLog &log, QWidget *parent = nullptr);

    ExplorePlot *plot() const { return m_plot; }
    QString readOut() const;

public slots:
    void refresh();
    void setOverlays(plot::Overlays which);

signals:
    void applyRequested(const std::vector<model::Command> &commands);

private:
    void showState();

    const model::CommandLog &m_log;
    ExplorePlot *m_plot = nullptr;
    QLabel *m_readOut = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_reset = nullptr;
};

} // namespace app
