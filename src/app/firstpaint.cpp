/*
 * Delays a piece of work until a set of windows has painted, using an event filter that strikes
 * each window off a list and deletes itself when the list is empty.
 */
#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace app {
namespace {

// Watches the windows until each has had its first paint event, then queues its work and
// goes.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(std::initializer_list<QWidget *> windows, std::function<void()> then)
        : QObject(qApp), m_then(std::move(then))
    {
        for (QWidget *w : windows) {
            m_waiting.append(w);
            w->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // removeOne() is false for a window already struck off, so a repeated paint is not counted
        // twice.
        if (event->type() == QEvent::Paint && m_waiting.removeOne(watched)) {
            watched->removeEventFilter(this);
            if (m_waiting.isEmpty()) {
                // The filter runs before the window handles the event; queueing lets that last
                // paint finish first.
                QMetaObject::invokeMethod(qApp, std::move(m_then), Qt::QueuedConnection);
                deleteLater();
            }
        }
        return false;
    }

private:
    QList<const QObject *> m_waiting; // compared, never followed
    std::function<void()> m_then;
};

} // namespace

void afterFirstPaint(std::initializer_list<QWidget *> windows, std::function<void()> then)
{
    new FirstPaintWatcher(windows, std::move(then));
}

} // namespace app
