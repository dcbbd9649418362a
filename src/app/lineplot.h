#pragma once

#include "plot/rgb.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <QWidget>

namespace app {

// The curve colour as the Details window plots it: a colour too light to see on white
// becomes the start-up blue.
QColor curvePlotColor(plot::Rgb curve);

// A small x–y plot for the Details window: a title, a frame with the extreme values at
// the axes, and one or more polylines in one colour (each polyline its own piece, so
// that pieces running right to left need no sorting). On a log scale the y values are
// drawn as log10 with a tick at every power of ten, and zeros, which have no logarithm,
// as hollow marks on the bottom edge. It only paints what it is given.
class LinePlot : public QWidget
{
    Q_OBJECT

public:
    explicit LinePlot(const QString &title, QWidget *parent = nullptr);

    void setLogScale(bool on);
    void setMarkers(bool on); // a dot on every vertex
    void setColor(const QColor &color);
    void setLines(const QList<QPolygonF> &lines);
    void setNote(const QString &note); // shown in place of the plot when there are no lines

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QString m_note;
    QList<QPolygonF> m_lines;
    QColor m_color = QColor(plot::colors::DefaultCurve.r, plot::colors::DefaultCurve.g, plot::colors::DefaultCurve.b);
    bool m_log = false;
    bool m_markers = false;
};

} // namespace app
