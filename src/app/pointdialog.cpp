/*
 * Builds a small form with two coordinate fields and judges it again on every edit. A change in
 * either field runs check(), which parses both, stores the pair when both are numbers, otherwise
 * shows the first problem, and switches OK on or off. Accepting needs no further step, as the
 * point is already stored by the time OK can be pressed.
 */
#include "pointdialog.h"

#include "uitext.h"

#include "model/numbertext.h"
#include "script/script.h"
#include "ui/pointdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace app {

PointDialog::PointDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(uiText(texts::Id::EnterPointTitle));
    m_x = new QLineEdit(QStringLiteral("0"), this);
    m_x->setObjectName(QStringLiteral("x"));
    m_y = new QLineEdit(QStringLiteral("0"), this);
    m_y->setObjectName(QStringLiteral("y"));
    m_problem = new QLabel(this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *fields = new QFormLayout;
    fields->addRow(QString::fromStdString(ui::pointFieldLabel(ui::Axis::X)), m_x);
    fields->addRow(QString::fromStdString(ui::pointFieldLabel(ui::Axis::Y)), m_y);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);

    connect(m_x, &QLineEdit::textChanged, this, &PointDialog::check);
    connect(m_y, &QLineEdit::textChanged, this, &PointDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_x->selectAll();
    // The fields got their initial 0 before the signals were connected, so the first check is run
    // by hand.
    check();
}

void PointDialog::check()
{
    std::string why;
    QString problem;
    const std::string separator = decimalSeparator();
    const auto read = [&](const QLineEdit *field) {
        return script::parseWorldCoordinate(model::fieldNumberText(field->text().trimmed().toStdString(), separator),
                                            &why, script::Wording::Users);
    };
    const std::optional<double> x = read(m_x);
    if (!x)
        problem = QString::fromStdString(ui::pointProblem(ui::Axis::X, why));
    // The x message is already built, so this read may overwrite the shared why.
    const std::optional<double> y = read(m_y);
    if (!y && problem.isEmpty())
        problem = QString::fromStdString(ui::pointProblem(ui::Axis::Y, why));
    // A bad field leaves the last valid pair in place: after 1 and 2, an unreadable y keeps (1,
    // 2).
    if (x && y)
        m_point = QPointF(*x, *y);
    m_problem->setText(problem);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(x && y);
}

} // namespace app
