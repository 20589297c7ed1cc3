// main() of the GUI tests: a QApplication on the offscreen platform, settings and the user's data
// folder in a temporary folder, and a skipped test reported to CTest as such (skippedtests.h).
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "previewscheme.h"
#include "skippedtests.h"

int main(int argc, char** argv) {
    // A test may give the offscreen platform options of its own (a screen of a given size).
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir settingsFolder;
    // Never the developer's own settings: every QSettings of the test writes below this folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    // Nor the user's own data folder, where the editor keeps its autosaves.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settingsFolder.filePath(QStringLiteral("data"))));
    // The preview's scheme exists only when registered before the QApplication.
    prepareWebPreview();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RunAllTestsReportingSkips();
}
