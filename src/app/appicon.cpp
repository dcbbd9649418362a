#include "appicon.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace app {
namespace {

// Watches the windows until each has had its first paint event, then hands the icon over
// from the event loop, once that paint is done, and goes.
class FirstPaintWatcher : public QObject
{
public:
    explicit FirstPaintWatcher(std::initializer_list<QWidget *> windows) : QObject(qApp)
    {
        for (QWidget *w : windows) {
            m_waiting.append(w);
            w->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_waiting.removeOne(watched)) {
            watched->removeEventFilter(this);
            if (m_waiting.isEmpty()) {
                QMetaObject::invokeMethod(
                    qApp, [] { QGuiApplication::setWindowIcon(appIcon()); }, Qt::QueuedConnection);
                deleteLater();
            }
        }
        return false;
    }

private:
    QList<const QObject *> m_waiting; // compared, never followed
};

} // namespace

QIcon appIcon()
{
    const QDir pictures(QStringLiteral(":/splinepad/icons"));
    QStringList names = pictures.entryList(QDir::Files);
    // Smallest first, the order in which the window system is handed the sizes: the names
    // are "splinepad-<size>.png", and of two sizes the one with fewer digits is smaller.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    // Read as PNG and nothing else: a reader allowed to guess the format loads every image
    // format plug-in to ask it (among them the SVG one, and Qt SVG with it). The pictures
    // stay in the PNG's straight (not premultiplied) ARGB, the form in which the window
    // system takes them: no window has to convert them, nor hold a converted copy.
    QIcon icon;
    for (const QString &name : std::as_const(names)) {
        QImageReader png(pictures.filePath(name), "png");
        png.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(png.read(), Qt::NoFormatConversion));
    }
    return icon;
}

void setWindowIconAfterFirstPaint(std::initializer_list<QWidget *> windows)
{
    new FirstPaintWatcher(windows);
}

} // namespace app
