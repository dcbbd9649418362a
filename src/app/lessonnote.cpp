#include "lessonnote.h"

#include <algorithm>

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace app {
namespace {

constexpr int Gap = 8; // from the drawing window's frame

} // namespace

LessonNote::LessonNote(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("lessonNote"));
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
}

void LessonNote::showNote(const QString &title, const QString &text, const QWidget *beside)
{
    setWindowTitle(title);
    m_text->setText(text);
    const QRect frame = beside->frameGeometry();
    // As wide as the surface, as high as the wrapped text needs at that width.
    setFixedWidth(beside->width());
    const int height = heightForWidth(beside->width());
    setFixedHeight(height > 0 ? height : sizeHint().height());
    QPoint at(frame.left(), frame.bottom() + 1 + Gap);
    // Kept on the screen, over the surface's foot if the screen is that short.
    if (const QScreen *screen = beside->screen())
        at.setY(std::min(at.y(), screen->availableGeometry().bottom() - frameGeometry().height() + 1));
    move(at);
    show();
}

QString LessonNote::text() const
{
    return m_text->text();
}

} // namespace app
