#include "controlpanel.h"
#include "drawingwindow.h"

#include <QApplication>
#include <QCommandLineParser>

// splinepad: click points on the drawing window, press Draw, and the natural cubic
// spline through them is drawn.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("splinepad"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A session file to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(app);

    // Its construction brings up the drawing window; the panel itself is shown last.
    app::TControl_Panel panel;
    // The drawing window is the main window: closing it ends the program.
    QObject::connect(panel.draw2D(), &app::TDraw2D::closed, &app, &QCoreApplication::quit);
    panel.show();
    if (!parser.positionalArguments().isEmpty())
        panel.openFile(parser.positionalArguments().constFirst());
    return app.exec();
}
