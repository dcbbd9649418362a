#pragma once

#include "model/splinedetails.h"
#include "plot/rgb.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace app {

// A small x–y plot for the Details window: one of model::SplineDetails' plots, with its
// title, a frame with the extreme values at the axes, and its polylines in one colour
// (each polyline its own piece, so that pieces running right to left need no sorting),
// or each in its curve's colour for a plot of several curves (the Error section's), or
// its note when there are none. On a log scale the y values are
// drawn as log10 with a tick at every power of ten, and zeros, which have no logarithm,
// as hollow marks on the bottom edge; x on a log scale as log10 too. It asks for the width
// its title needs, so that no language's title is cut off. It only paints what it is given.
//
// For screen readers it is named by its title and described by model::plotSummary; it
// takes the focus, and Enter, Space or a double click opens its data as a table
// (model::plotTableHtml) in a window of its own, which follows the plot; Escape there
// closes it.
class LinePlot : public QWidget
{
    Q_OBJECT

public:
    explicit LinePlot(QWidget *parent = nullptr);

    void setPlot(const model::SplineDetails::Plot &plot);
    const model::SplineDetails::Plot &plot() const { return m_plot; }
    void setColor(const QColor &color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The data table's window, opened (and raised) with the plot's data.
    void showTable();
    QTextBrowser *tableWindow() const { return m_table; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillTable();

    model::SplineDetails::Plot m_plot;
    QTextBrowser *m_table = nullptr;
    QColor m_color = QColor(plot::colors::DefaultCurve.r, plot::colors::DefaultCurve.g, plot::colors::DefaultCurve.b);
};

} // namespace app
