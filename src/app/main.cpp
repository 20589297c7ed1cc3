// The editor's program entry: "pavonet [PROJECT]" opens the main window, and the project as
// "Öffnen" would.
#include "languagechoice.h"
#include "mainform.h"
#include "previewscheme.h"
#include "programlanguage.h"
#include "programstart.h"
#include "startupreport.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    prepareWebPreview();
    QApplication application(argc, argv);
    initApplication();
    // The stored choice, else the locale's language; also for the help text below.
    useLanguage(languageOf(storedLanguageChoice()));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Erstellt Navigationsmenüs für Webseiten."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("main", "Projekt"),
        QCoreApplication::translate("main", "Die Projektdatei (.pvb, .pvf), die geöffnet wird."),
        QCoreApplication::translate("main", "[Projekt]"));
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
