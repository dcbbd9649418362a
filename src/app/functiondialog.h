#pragma once

#include "model/command.h"
#include "model/session.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace app {

// "Function…": f(x) as typed, the interval [A, B], the number of nodes and their
// spacing, opening with Runge's function on [−5, 5] at 11 equal nodes
// (ui::defaultFunction). The ends are read as Enter Point reads its fields. OK is enabled
// only while the function command would take what is typed on this session
// (ui::functionProblem, f at every node included); the line under the fields says what is
// wrong otherwise.
class FunctionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FunctionDialog(const model::Session &session, QWidget *parent = nullptr);

    // The function command; set once the dialog was accepted.
    const std::optional<model::Command> &command() const { return m_command; }

private:
    void check();

    const model::Session &m_session;
    QLineEdit *m_expression = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLineEdit *m_nodes = nullptr;
    QRadioButton *m_equal = nullptr;
    QRadioButton *m_chebyshev = nullptr;
    QLabel *m_problem = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    std::optional<model::Command> m_command;
};

} // namespace app
