/*
 * Builds the form for typing a point and checks it again after each change to either field. One
 * function, check, parses both texts, stores the point, words the complaint and switches OK, so
 * these cannot disagree.
 */
#include "pointdialog.h"

#include "uitext.h"

#include "plot/viewport.h"
#include "script/script.h"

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
    // The ranges in the labels are for information: check does not compare the numbers with them.
    const plot::WorldWindow &w = plot::StartWindow;
    fields->addRow(QStringLiteral("&x (%1 to %2 on the surface):").arg(w.XMin).arg(w.XMax), m_x);
    fields->addRow(QStringLiteral("&y (%1 to %2 on the surface):").arg(w.YMin).arg(w.YMax), m_y);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);

    connect(m_x, &QLineEdit::textChanged, this, &PointDialog::check);
    connect(m_y, &QLineEdit::textChanged, this, &PointDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_x->selectAll();
    // The fields got their starting zeros before the signals were connected, so this first call
    // sets the point and the state of OK.
    check();
}

void PointDialog::check()
{
    std::string why;
    QString problem;
    // Both parses share why, so a complaint about x has to be put into words before y is read.
    const std::optional<double> x = script::parseWorldCoordinate(m_x->text().trimmed().toStdString(), &why);
    if (!x)
        problem = QStringLiteral("x %1.").arg(QString::fromStdString(why));
    const std::optional<double> y = script::parseWorldCoordinate(m_y->text().trimmed().toStdString(), &why);
    // One problem is shown at a time, x first; y's turn comes once x is right.
    if (!y && problem.isEmpty())
        problem = QStringLiteral("y %1.").arg(QString::fromStdString(why));
    // Stored only as a pair: while either field is wrong, the last valid point stays.
    if (x && y)
        m_point = QPointF(*x, *y);
    m_problem->setText(problem);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(x && y);
}

} // namespace app
