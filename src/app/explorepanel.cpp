#include "explorepanel.h"

#include "detailstext.h"
#include "exploreplot.h"

#include "model/commandlog.h"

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
    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setObjectName(QStringLiteral("exploreApply"));
    m_apply->setToolTip(tr("Set the moved points in order of x and draw, as one step that Undo takes back"));
    m_reset = new QPushButton(tr("Reset"), this);
    m_reset->setObjectName(QStringLiteral("exploreReset"));
    m_reset->setToolTip(tr("Back to the session's points"));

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
        emit applyRequested(m_plot->exploration().applyCommands(m_log.session().curveColor()));
        m_plot->reset();
    });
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
    const std::optional<std::size_t> i = m_plot->current();
    if (e.points().empty())
        m_readOut->setText(tr("No points to move: click on the drawing window."));
    else if (!i)
        m_readOut->setText(tr("Drag a point, or Tab to it and move it with the arrow keys (Shift: %1 pixels).")
                               .arg(ExplorePlot::ShiftArrowStep));
    else {
        const core::TPoint3D &p = e.points()[*i];
        const model::Exploration::Pixel at = e.pixel(*i);
        m_readOut->setText(tr("Point %1: x = %2, y = %3 (column %4, row %5)")
                               .arg(*i)
                               .arg(fullNumber(p.x), fullNumber(p.y))
                               .arg(at.col)
                               .arg(at.row));
    }
}

} // namespace app
