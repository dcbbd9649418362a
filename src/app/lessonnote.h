#pragma once

#include <QWidget>

class QLabel;

namespace app {

// The note of an open example: a small tool window under the drawing window, titled
// with the example's title, that says in one paragraph what to notice. The Control Panel
// shows it when an example opens and hides it when that session ends (the next Open,
// Clear, or an Undo of the example's Open).
class LessonNote : public QWidget
{
    Q_OBJECT

public:
    explicit LessonNote(QWidget *parent = nullptr);

    // Shows the note under the window `beside`, as wide as it (the Details window opens
    // to its right).
    void showNote(const QString &title, const QString &text, const QWidget *beside);
    QString text() const;

private:
    QLabel *m_text = nullptr;
};

} // namespace app
