/*
 * Builds the function dialog and keeps its command in step with the fields. Every edit runs
 * check(), which reads all the fields together through ui::readFunctionFields and ends with either
 * a command and OK enabled, or a problem text and OK disabled. The command is thus ready before
 * the dialog is accepted, and accepting does no further reading.
 */
#include "functiondialog.h"

#include "uitext.h"

#include "model/numbertext.h"
#include "ui/functiondialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>
#include <variant>

namespace app {
namespace {

QString label(ui::FunctionField field)
{
    return QString::fromStdString(ui::functionFieldLabel(field));
}

} // namespace

// The session is held by reference and read again at each edit, so it must outlive the dialog.
FunctionDialog::FunctionDialog(const model::Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setWindowTitle(uiText(texts::Id::FunctionTitle));
    const model::FunctionSetting start = ui::defaultFunction();
    m_expression = new QLineEdit(QString::fromStdString(start.expression), this);
    m_expression->setObjectName(QStringLiteral("expression"));
    m_expression->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
    // Written with the same decimal separator that check() reads with, so the starting values are
    // read back correctly.
    m_from = new QLineEdit(QString::fromStdString(model::fieldText(start.a, decimalSeparator())), this);
    m_from->setObjectName(QStringLiteral("from"));
    m_to = new QLineEdit(QString::fromStdString(model::fieldText(start.b, decimalSeparator())), this);
    m_to->setObjectName(QStringLiteral("to"));
    m_nodes = new QLineEdit(QString::number(start.n), this);
    m_nodes->setObjectName(QStringLiteral("nodes"));
    m_equal = new QRadioButton(QString::fromStdString(ui::spacingLabel(core::NodeSpacing::Equal)), this);
    m_equal->setObjectName(QStringLiteral("equal"));
    m_chebyshev = new QRadioButton(QString::fromStdString(ui::spacingLabel(core::NodeSpacing::Chebyshev)), this);
    m_chebyshev->setObjectName(QStringLiteral("chebyshev"));
    auto *spacingGroup = new QButtonGroup(this);
    spacingGroup->addButton(m_equal);
    spacingGroup->addButton(m_chebyshev);
    (start.spacing == core::NodeSpacing::Equal ? m_equal : m_chebyshev)->setChecked(true);
    auto *syntax = new QLabel(QString::fromStdString(ui::functionSyntax()), this);
    syntax->setWordWrap(true);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *fields = new QFormLayout;
    fields->addRow(label(ui::FunctionField::Expression), m_expression);
    fields->addRow(QString(), syntax);
    auto *interval = new QHBoxLayout;
    auto *toLabel = new QLabel(label(ui::FunctionField::To), this);
    toLabel->setBuddy(m_to);
    interval->addWidget(m_from);
    interval->addWidget(toLabel);
    interval->addWidget(m_to);
    // A row whose field is a layout gets no buddy from the form, so this label is made by hand and
    // tied to the first field.
    auto *fromLabel = new QLabel(label(ui::FunctionField::From), this);
    fromLabel->setBuddy(m_from);
    fields->addRow(fromLabel, interval);
    fields->addRow(label(ui::FunctionField::Nodes), m_nodes);
    auto *spacing = new QHBoxLayout;
    spacing->addWidget(m_equal);
    spacing->addWidget(m_chebyshev);
    spacing->addStretch();
    fields->addRow(label(ui::FunctionField::Spacing), spacing);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);

    // Connected only after the fields are filled and the label and buttons exist, because check()
    // uses them all.
    for (QLineEdit *field : {m_expression, m_from, m_to, m_nodes})
        connect(field, &QLineEdit::textChanged, this, &FunctionDialog::check);
    // One button is enough: the two exclude each other, so a change of spacing always toggles this
    // one.
    connect(m_equal, &QRadioButton::toggled, this, &FunctionDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_expression->selectAll();
    // Nothing has been edited yet, so this first call sets the command and the state of OK for the
    // starting values.
    check();
}

void FunctionDialog::check()
{
    // Cleared first, so that input which fails to read cannot leave the command of an earlier edit
    // behind.
    m_command.reset();
    const auto read = ui::readFunctionFields(
        m_session,
        {m_expression->text().toStdString(), m_from->text().toStdString(), m_to->text().toStdString(),
         m_nodes->text().toStdString(), m_chebyshev->isChecked() ? core::NodeSpacing::Chebyshev : core::NodeSpacing::Equal},
        decimalSeparator());
    if (const auto *setting = std::get_if<model::FunctionSetting>(&read))
        m_command = model::functionCommand(setting->a, setting->b, setting->n, setting->spacing, setting->expression);
    // std::get throws if the variant holds the other type. It is evaluated only while there is no
    // command, which is when the reading returned a problem.
    m_problem->setText(m_command ? QString() : QString::fromStdString(std::get<ui::FunctionProblem>(read).text));
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_command.has_value());
}

} // namespace app
