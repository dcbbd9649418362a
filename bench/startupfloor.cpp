// splinepad-startup-floor: the least a Qt Widgets program must do to show splinepad's two
// windows, with their titles, sizes and places, and nothing in them. startup.sh measures
// it beside splinepad; the difference is what splinepad itself costs at start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QWidget drawing;
    drawing.setWindowTitle(QStringLiteral("Interpolation"));
    drawing.move(263, 107);
    drawing.setFixedSize(500, 500);

    QWidget panel;
    panel.setWindowTitle(QStringLiteral("Control Panel"));
    panel.move(84, 93);
    panel.setFixedSize(225, 162);

    drawing.show();
    panel.show();
    return app.exec();
}
