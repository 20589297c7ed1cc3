// What the program sets up before its main window: names, title, icon and the German texts.
#include "programstart.h"

#include "programlanguage.h"
#include "toolbaricons.h"

#include <QApplication>

void initApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Harlowe Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavonet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PAVONET_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pavonet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pavonet"));
    QApplication::setWindowIcon(programIcon());
    // German until the program chooses (main does, after the settings can be read); once only,
    // so that a language chosen later stays.
    static bool translated = false;
    if (!translated) {
        useLanguage(Language::German);
        translated = true;
    }
}
