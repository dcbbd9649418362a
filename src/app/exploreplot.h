#pragma once

#include "model/exploration.h"
#include "plot/overlays.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <cstddef>
#include <optional>

class QTouchEvent;

namespace model {
class CommandLog;
}

namespace app {

// The Explore plot: the session's points as handles over the whole surface, shrunk to
// the largest square that fits (never enlarged), and the natural spline and the chosen
// overlays through the points as they are moved (model::Exploration). The surface
// itself is only its faded backdrop: exploring never changes the session.
//
// A handle is dragged with the mouse, a pen (through the mouse events Qt makes of it)
// or a finger (one handle a finger); with the focus on the plot, Tab and Shift+Tab go
// from handle to handle and on to the next control, and the arrow keys move the focused
// handle by a surface pixel (ui::explore::ArrowStep), with Shift by ShiftArrowStep; its
// sizes and colours are ui/explore.h's, which the page's Explore shares. Wherever it is
// dropped, a point lands on the world point of a click at the surface pixel under the
// handle's centre.
class ExplorePlot : public QWidget
{
    Q_OBJECT

public:
    explicit ExplorePlot(const model::CommandLog &log, QWidget *parent = nullptr);

    const model::Exploration &exploration() const { return m_exploration; }
    // The handle the keys move, or the one being dragged.
    std::optional<std::size_t> current() const;
    // Where the surface lies in the widget.
    QRectF target() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // The session changed: a new backdrop, and the session's points again if they are no
    // longer those the exploration started from.
    void refresh();
    void reset();
    void setOverlays(plot::Overlays which);

signals:
    // A point moved, or the exploration started again.
    void changed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Grip
    {
        std::size_t handle;
        QPointF offset; // from the pointer to the handle's centre, in surface pixels
    };

    // The continuous surface position under a widget position.
    QPointF toSurface(QPointF at) const;
    std::optional<Grip> grip(QPointF at, double radius) const;
    void drag(const Grip &grip, QPointF at);
    void touch(QTouchEvent *event);

    const model::CommandLog &m_log;
    model::Exploration m_exploration;
    plot::Overlays m_which;
    QImage m_backdrop;
    std::optional<std::size_t> m_focused;
    std::optional<Grip> m_mouse;
    QHash<int, Grip> m_fingers; // by touch point id
};

} // namespace app
