#include "appicon.h"
#include "controlpanel.h"
#include "firstpaint.h"
#include "journalfile.h"
#include "language.h"
#include "platform.h"
#include "recovery.h"
#include "drawingwindow.h"
#include "sharedicons.h"
#include "unusedmemory.h"
#include "uitext.h"

#include "script/link.h"
#include "shell/runtimedirectory.h"
#include "shell/version.h"
#include "ui/form.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstring>

namespace {

// The command line: splinepad [FILE], plus --help and --version.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(app::uiText(
        texts::Id::DesktopSummary,
        {{"window", texts::tr(texts::Id::Draw2DTitle)}, {"draw", texts::tr(ui::form::Button2Caption)}}));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), app::uiText(texts::Id::FileArgumentHelp),
                                 QStringLiteral("[FILE]"));
}

// Whether the command line asks only for text (help, version): those are answered
// without a display, so that they work on a machine with no desktop at all.
bool asksForText(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char *option : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

} // namespace

// splinepad: click points on the drawing window, press Draw, and the natural cubic
// spline through them is drawn.
int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("splinepad"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(shell::Version));
    app::startLanguage();
    // Described once Qt's translations are in, which word the parser's own options.
    QCommandLineParser parser;

    if (asksForText(argc, argv)) {
        QCoreApplication textOnly(argc, argv);
        app::installQtTranslations(textOnly);
        describe(parser);
        parser.process(textOnly); // prints and exits
        return 0;
    }

    app::mapLargeBlocksApart();
    shell::provideRuntimeDirectory();
    QApplication app(argc, argv);
    app::installQtTranslations(app);
    describe(parser);
    parser.process(app);
    app::shareStandardIcons();
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.splinepad.splinepad"));

    // Its construction brings up the drawing window; the panel itself is shown last.
    app::TControl_Panel panel;
    // The drawing window is the main window: closing it ends the program.
    QObject::connect(panel.draw2D(), &app::TDraw2D::closed, &app, &QCoreApplication::quit);
    panel.show();
    app::setWindowIconAfterFirstPaint({panel.draw2D(), &panel});
    // A session link, unless a file of that name exists.
    if (!parser.positionalArguments().isEmpty()) {
        const QString argument = parser.positionalArguments().constFirst();
        if (script::isLink(argument.toStdString()) && !QFileInfo::exists(argument))
            panel.openLink(argument);
        else
            panel.openFile(argument);
    }
    // Once both windows are up: the session is kept from here on, and one an earlier run
    // left behind is offered back. Destroyed before the panel, at an ordinary end, it
    // removes this run's file.
    app::Recovery recovery(panel, app::Platform::desktop(), app::recoveryFolder());
    app::afterFirstPaint({panel.draw2D(), &panel}, [&recovery] { recovery.start(); });
    return app.exec();
}
