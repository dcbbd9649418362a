#pragma once

#include <QDialog>
#include <QPointF>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace app {

// "Enter Point": two fields for a point's world coordinates, x to the right and y up,
// read as the script's point command reads them (decimal numbers, finite), with the
// locale's decimal separator or the point (model::fieldNumberText). OK is enabled
// only while both fields hold such a number; the line under the fields says what is
// wrong otherwise.
class PointDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PointDialog(QWidget *parent = nullptr);

    // The point typed; meaningful once the dialog was accepted.
    QPointF point() const { return m_point; }

private:
    void check();

    QLineEdit *m_x = nullptr;
    QLineEdit *m_y = nullptr;
    QLabel *m_problem = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPointF m_point;
};

} // namespace app
