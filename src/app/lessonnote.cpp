#include "lessonnote.h"

#include <QLabel>
#include <QVBoxLayout>

namespace app {
namespace {

constexpr int NoteWidth = 280; // about 45 characters a line in the default font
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
    setFixedWidth(NoteWidth);
}

void LessonNote::showNote(const QString &title, const QString &text, const QWidget *beside)
{
    setWindowTitle(title);
    m_text->setText(text);
    adjustSize();
    const QRect frame = beside->frameGeometry();
    move(frame.right() + 1 + Gap, frame.top());
    show();
}

QString LessonNote::text() const
{
    return m_text->text();
}

} // namespace app
