#include "functiondialog.h"

#include "uitext.h"

#include "model/numbertext.h"
#include "script/script.h"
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

#include <charconv>
#include <string>

namespace app {
namespace {

QString label(ui::FunctionField field)
{
    return QString::fromStdString(ui::functionFieldLabel(field));
}

// A number as the fields show it: the shortest text that reads back, with the
// language's decimal separator.
QString fieldText(double x)
{
    return QString::fromStdString(model::numberText(x)).replace(QLatin1Char('.'),
                                                                QString::fromStdString(decimalSeparator()));
}

} // namespace

FunctionDialog::FunctionDialog(const model::Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setWindowTitle(uiText(texts::Id::FunctionTitle));
    const model::FunctionSetting start = ui::defaultFunction();
    m_expression = new QLineEdit(QString::fromStdString(start.expression), this);
    m_expression->setObjectName(QStringLiteral("expression"));
    m_expression->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
    m_from = new QLineEdit(fieldText(start.a), this);
    m_from->setObjectName(QStringLiteral("from"));
    m_to = new QLineEdit(fieldText(start.b), this);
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

    for (QLineEdit *field : {m_expression, m_from, m_to, m_nodes})
        connect(field, &QLineEdit::textChanged, this, &FunctionDialog::check);
    connect(m_equal, &QRadioButton::toggled, this, &FunctionDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_expression->selectAll();
    check();
}

void FunctionDialog::check()
{
    m_command.reset();
    const std::string separator = decimalSeparator();
    std::string why;
    QString problem;
    const auto end = [&](const QLineEdit *field, ui::FunctionField which) -> std::optional<double> {
        const std::optional<double> v = script::parseWorldCoordinate(
            model::fieldNumberText(field->text().trimmed().toStdString(), separator), &why, script::Wording::Users);
        if (!v && problem.isEmpty())
            problem = QString::fromStdString(ui::functionEndProblem(which, why));
        return v;
    };
    const std::optional<double> a = end(m_from, ui::FunctionField::From);
    const std::optional<double> b = end(m_to, ui::FunctionField::To);
    if (a && b) {
        // n as a whole number; anything else is out of range, as the command says.
        const std::string nodes = m_nodes->text().trimmed().toStdString();
        int n = 0;
        const auto [at, error] = std::from_chars(nodes.data(), nodes.data() + nodes.size(), n);
        if (error != std::errc() || at != nodes.data() + nodes.size())
            n = 0;
        const model::FunctionSetting setting{m_expression->text().trimmed().toStdString(), *a, *b, n,
                                             m_chebyshev->isChecked() ? core::NodeSpacing::Chebyshev
                                                                      : core::NodeSpacing::Equal};
        if (const std::optional<ui::FunctionProblem> refused = ui::functionProblem(m_session, setting))
            problem = QString::fromStdString(refused->text);
        else
            m_command = model::functionCommand(setting.a, setting.b, setting.n, setting.spacing, setting.expression);
    }
    m_problem->setText(problem);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_command.has_value());
}

} // namespace app
