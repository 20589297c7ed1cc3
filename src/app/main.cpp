// The editor's program entry: "pavonet [PROJECT]" opens the main window, and the project as
// "Öffnen" would.
#include "mainform.h"
#include "previewscheme.h"
#include "programstart.h"
#include "startupreport.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    prepareWebPreview();
    QApplication application(argc, argv);
    initApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Erstellt Navigationsmenüs für Webseiten."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("Projekt"),
                                 QStringLiteral("Die Projektdatei (.pvb, .pvf), die geöffnet wird."),
                                 QStringLiteral("[Projekt]"));
    parser.process(application);

    Tmainform window;
    // Only with PAVONET_STARTUP_REPORT set: reports what the start found, then ends the program.
    StartupReport report(window);
    window.show();
    const QStringList projects = parser.positionalArguments();
    if (!projects.isEmpty()) {
        window.openProject(projects.constFirst());
    }
    report.writeWhenRunning();
    return QApplication::exec();
}
