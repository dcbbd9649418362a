// splinepad-startup-floor: the least a Qt Widgets program must do to show splinepad's two
// windows as the user sees them at start-up: the same titles, sizes and places, the
// panel's buttons and texts in the same fonts, and a white 500 × 500 image in the drawing
// window — but no model, no axes, no label font. startup.sh measures it beside splinepad;
// the difference is what splinepad itself costs at start-up.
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
    Surface() : m_image(500, 500, QImage::Format_BGR888) { m_image.fill(Qt::white); }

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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    Surface drawing;
    drawing.setWindowTitle(QStringLiteral("Interpolation"));
    drawing.move(263, 107);
    drawing.setFixedSize(500, 500);

    QWidget panel;
    panel.setWindowTitle(QStringLiteral("Control Panel"));
    panel.move(84, 93);
    panel.setFixedSize(217, 135);
    auto *instruction = new QLabel(QStringLiteral("Set Points with Mouse"), &panel);
    instruction->setFont(withPixelSize(instruction->font(), 15));
    instruction->setGeometry(26, 46, 165, 20);
    (new QPushButton(QStringLiteral("Clear"), &panel))->setGeometry(72, 7, 60, 26);
    (new QPushButton(QStringLiteral("Draw"), &panel))->setGeometry(7, 7, 59, 26);
    (new QPushButton(QStringLiteral("Exit"), &panel))->setGeometry(137, 7, 65, 26);
    const QFont credit = withPixelSize(panel.font(), 9);
    auto *copyright = new QLabel(QStringLiteral("\u00a9"), &panel);
    copyright->setFont(credit);
    copyright->setGeometry(3, 110, 11, 15);
    auto *name = new QLabel(QStringLiteral("splinepad"), &panel);
    name->setFont(credit);
    name->setGeometry(16, 110, 74, 15);
    auto *indicator = new QLabel(&panel);
    QImage blue(81, 25, QImage::Format_BGR888);
    blue.fill(QColor(0, 0, 200));
    indicator->setPixmap(QPixmap::fromImage(blue));
    indicator->setGeometry(96, 72, 81, 25);
    (new QPushButton(QStringLiteral("Curve Color"), &panel))->setGeometry(8, 70, 82, 25);

    drawing.show();
    panel.show();
    return app.exec();
}
