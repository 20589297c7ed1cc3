// What the program sets up before its main window: names, title, icon and Qt's German texts.
#include "programstart.h"

#include "qtuserdialogs.h"
#include "toolbaricons.h"

#include <QApplication>

void initApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Harlowe Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavonet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PAVONET_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pavonet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pavonet"));
    QApplication::setWindowIcon(programIcon());
    static bool translated = false;
    if (!translated) {
        installQtGermanTranslation();
        translated = true;
    }
}
