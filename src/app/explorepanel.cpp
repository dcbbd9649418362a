/*
 * Joins a plot of movable handles to a read-out line and two buttons and keeps them in step. When
 * a point moves, the current handle changes or the exploration restarts, the plot emits changed(),
 * and showState() rebuilds the text, the buttons' state and the accessible description from it.
 * Calls from outside are passed straight down to the plot, so the panel keeps no copy of the
 * points.
 */
#include "explorepanel.h"

#include "exploreplot.h"
#include "uitext.h"

#include "model/commandlog.h"
#include "model/surfacedescription.h"
#include "ui/explorereadout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

ExplorePanel::ExplorePanel(const model::CommandLog &log, QWidget *parent) : QWidget(parent), m_log(log)
{
    m_plot = new ExplorePlot(log, this);
    m_readOut = new QLabel(this);
    m_readOut->setObjectName(QStringLiteral("exploreReadOut"));
    m_readOut->setWordWrap(true);
    m_apply = new QPushButton(uiText(texts::Id::ExploreApply), this);
    m_apply->setObjectName(QStringLiteral("exploreApply"));
    m_apply->setToolTip(uiText(texts::Id::ExploreApplyTip));
    m_reset = new QPushButton(uiText(texts::Id::ExploreReset), this);
    m_reset->setObjectName(QStringLiteral("exploreReset"));
    m_reset->setToolTip(uiText(texts::Id::ExploreResetTip));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_readOut, 1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_reset);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot, 1);
    layout->addLayout(buttons);

    connect(m_plot, &ExplorePlot::changed, this, &ExplorePanel::showState);
    connect(m_reset, &QPushButton::clicked, m_plot, &ExplorePlot::reset);
    // Once applied, the moved points are the session's, even where they happen to be
    // the points it had: the plot starts again from them.
    connect(m_apply, &QPushButton::clicked, this, [this] {
        // The order matters: reset() drops the moved points and reads the session afresh, so the
        // commands must be built, and a directly connected receiver must have run them, before it.
        emit applyRequested(m_plot->exploration().applyCommands(m_log.session().curveColor()));
        m_plot->reset();
    });
    // The plot's constructor calls refresh() before the connection above exists, so a changed()
    // from there reaches nobody; the first state is filled in by hand.
    showState();
}

QString ExplorePanel::readOut() const
{
    return m_readOut->text();
}

void ExplorePanel::refresh()
{
    m_plot->refresh();
}

void ExplorePanel::setOverlays(plot::Overlays which)
{
    m_plot->setOverlays(which);
}

void ExplorePanel::showState()
{
    const model::Exploration &e = m_plot->exploration();
    m_apply->setEnabled(e.moved());
    m_reset->setEnabled(e.moved());
    m_readOut->setText(QString::fromStdString(ui::exploreReadout(e, m_plot->current())));
    // Its text alternative: the points and the live spline, as the page's says them.
    const QString description = QString::fromStdString(model::exploreDescription(e));
    // changed() also comes when only the focus moves; setting an equal description again would
    // still notify screen readers.
    if (description != m_plot->accessibleDescription())
        m_plot->setAccessibleDescription(description);
}

} // namespace app
