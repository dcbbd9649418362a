#pragma once

#include "model/splinedetails.h"
#include "model/splineformula.h"
#include "plot/overlays.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTextBrowser;

namespace model {
class CommandLog;
class Session;
struct SplineReport;
}

namespace app {

class ExplorePanel;
class LinePlot;

// The "Spline Details" window: the numbers behind the last Draw (SplineReport) for
// whoever wants to see them, beside the curve. It holds no state of the session's: on
// every refresh() it builds the report anew, and it does so only while it is visible,
// so that Draw never waits for it. The control panel owns it, creates it on first use
// and reuses it; closing it only hides it. It is placed by form::detailsPlacement for
// the screen it opens on, and its contents scroll when the window is smaller than they
// need.
//
// It also holds the overlay check boxes (all off at first) and the pointer's read-out;
// it tells the drawing window which overlays to paint through overlaysChanged(), and
// asks for none while it is hidden. The clamped spline's end slopes are a setting of the
// window (two number fields, 0 and 0 at first), like the check boxes: not a command, so
// neither undone nor saved. The formula of the last Draw can be copied as text, LaTeX
// or CSV, and the curve heard (Hear the Curve, which the panel runs). The numbers and the Explore panel (ExplorePanel, which the same check boxes
// and slopes choose the curves for) are two tabs.
class SplineDetails : public QWidget
{
    Q_OBJECT

public:
    explicit SplineDetails(const model::CommandLog &log, QWidget *parent = nullptr);

    // What the check boxes ask for while the window is shown; none while it is hidden.
    plot::Overlays overlays() const;
    QString pointerText() const;
    QString verdictText() const;
    core::EndSlopes slopes() const { return m_slopes; }
    ExplorePanel *explore() const { return m_explore; }

    // The check boxes and the slope fields set to these (an example's), at once.
    void setOverlays(const plot::Overlays &which);

public slots:
    // Rebuilds from the session, if the window is visible.
    void refresh();
    // The pointer over surface pixel (column, row); pointerLeft() when it leaves.
    void pointerAt(int col, int row);
    void pointerLeft();

signals:
    void overlaysChanged(plot::Overlays overlays);
    // Its Hear the Curve button was pressed.
    void hearCurveRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void display(const model::SplineReport &report);
    // The Error section's plots of the content, or none (the box hidden).
    void showErrorPlots(const std::vector<model::SplineDetails::Plot> &errorPlots);
    plot::Overlays checkedOverlays() const;
    // The overlay check boxes into their grid beside its label, in rows that fit the
    // scrolled area's width.
    void placeOverlayChecks();

    // The log replaces its session on undo: ask it every time.
    const model::Session &session() const;
    // Takes the slope fields' numbers, where both read as finite numbers.
    void readSlopes();
    void copyFormula(model::SplineFormula::Format format) const;

    const model::CommandLog &m_log;
    QLabel *m_pointer = nullptr;
    QLabel *m_color = nullptr;
    std::array<QCheckBox *, plot::OverlayCount> m_overlays{}; // one a row of plot::OverlayTable
    QGridLayout *m_checks = nullptr; // the check boxes' label, then the boxes
    int m_overlayColumns = 0; // check boxes a row of m_checks, once placed
    QScrollArea *m_scroll = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_fault = nullptr;
    QLabel *m_hint = nullptr; // the points do not run from left to right
    LinePlot *m_sweeps = nullptr;
    LinePlot *m_slope = nullptr;
    LinePlot *m_curvature = nullptr;
    QTextBrowser *m_text = nullptr;
    // The Error section's plots (model::SplineDetails::errorPlots) and their curves' keys,
    // below the numbers, shown after a function command.
    QWidget *m_errorBox = nullptr;
    std::array<LinePlot *, 3> m_errorPlots{};
    std::array<QLabel *, 3> m_errorKeys{};
    core::EndSlopes m_slopes;
    std::array<QLineEdit *, 2> m_slopeFields{}; // s′(x_0), s′(x_n)
    QLabel *m_slopesProblem = nullptr; // why a field is refused, shown while one is
    std::array<QPushButton *, 3> m_copyButtons{}; // text, LaTeX, CSV
    model::SplineFormula m_formula; // of the report shown
    QTabWidget *m_tabs = nullptr;
    ExplorePanel *m_explore = nullptr;
};

} // namespace app
