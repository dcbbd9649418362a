// splinepad-startup-floor: the least a Qt Widgets program must do to show splinepad's two
// windows as the user sees them at start-up: the same titles, sizes and places, the
// panel's buttons and texts in the same fonts, and a white 500 × 500 image in the drawing
// window — but no model, no axes, no label font. startup.sh measures it beside splinepad;
// the difference is what splinepad itself costs at start-up.
#include "plot/rgb.h"
#include "texts/catalog.h"
#include "ui/form.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

class Surface : public QWidget
{
public:
    Surface() : m_image(ui::form::Draw2D.width, ui::form::Draw2D.height, QImage::Format_BGR888)
    {
        m_image.fill(Qt::white);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

QFont withPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

// A widget at the place and size the form gives it.
template<typename Widget>
Widget *place(Widget *widget, const ui::form::Rect &r)
{
    widget->setGeometry(r.left, r.top, r.width, r.height);
    return widget;
}

QString text(texts::Id id)
{
    return QString::fromStdString(texts::tr(id));
}

} // namespace

int main(int argc, char **argv)
{
    namespace form = ui::form;
    QApplication app(argc, argv);

    Surface drawing;
    drawing.setWindowTitle(text(texts::Id::Draw2DTitle));
    drawing.move(form::Draw2D.left, form::Draw2D.top);
    drawing.setFixedSize(form::Draw2D.width, form::Draw2D.height);

    QWidget panel;
    panel.setWindowTitle(text(texts::Id::ControlPanelTitle));
    panel.move(form::Control_Panel.left, form::Control_Panel.top);
    panel.setFixedSize(form::Control_Panel.width, form::Control_Panel.height);
    auto *instruction = place(new QLabel(text(form::StaticText1Caption), &panel), form::StaticText1);
    instruction->setFont(withPixelSize(instruction->font(), form::InstructionPixelSize));
    place(new QPushButton(text(form::Button1Caption), &panel), form::Button1);
    place(new QPushButton(text(form::Button2Caption), &panel), form::Button2);
    place(new QPushButton(text(form::Button3Caption), &panel), form::Button3);
    const QFont credit = withPixelSize(panel.font(), form::CreditPixelSize);
    place(new QLabel(text(form::StaticText9Caption), &panel), form::StaticText9)->setFont(credit);
    place(new QLabel(text(form::StaticText10Caption), &panel), form::StaticText10)->setFont(credit);
    auto *indicator = place(new QLabel(&panel), form::ColorIndicator);
    QImage blue(form::ColorIndicator.width, form::ColorIndicator.height, QImage::Format_BGR888);
    blue.fill(QColor(plot::colors::DefaultCurve.r, plot::colors::DefaultCurve.g, plot::colors::DefaultCurve.b));
    indicator->setPixmap(QPixmap::fromImage(blue));
    place(new QPushButton(text(form::Button4Caption), &panel), form::Button4);

    drawing.show();
    panel.show();
    return app.exec();
}
