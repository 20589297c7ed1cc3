// The program chooses its language at the start: its help text follows the locale, and a
// language stored with the window settings wins over the locale.
#include "tempdir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// One row of the table: lang and stored go into the run, english says which of the two help texts
// has to come out. stored is dereferenced without a check, so "no choice" is written as "" and
// never as a null pointer.
struct HelpCase {
    const char* lang;
    const char* stored; // the stored choice, "" none
    bool english;
};

// "pavonet --help" with LANG set to lang and the settings of a fresh configuration folder.
QString helpText(const HelpCase& run) {
    const TempDir home;
    // With "de" the file holds Language=de under [FormSettings]; with "" no file is written, so
    // the locale alone is left to decide.
    if (*run.stored != '\0') {
        home.write("config/Harlowe Software/Pavonet.conf",
                   std::string("[FormSettings]\nLanguage=") + run.stored + "\n");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These take precedence over LANG when the message language is looked up, so one inherited
    // from the caller's shell would decide the result instead of the row.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(run.lang));
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path().string()));
    // On Unix QSettings looks here before it falls back to .config below HOME, so it has to be the
    // same "config" folder the file was written into.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PAVONET_BIN_DIR "/pavonet"), {QStringLiteral("--help")});
    // False after 30 seconds and also when the program never started. ASSERT_TRUE can't be used
    // here, because it returns without a value.
    EXPECT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    return QString::fromUtf8(program.readAllStandardOutput());
}

TEST(ProgramLanguage, TheHelpFollowsTheLocaleAndTheStoredChoiceWins) {
    // C and an empty LANG expect German just as de_DE does. The last two rows set the stored
    // choice against the locale.
    const HelpCase cases[] = {
        {"de_DE.UTF-8", "", false},
        {"C", "", false},
        {"", "", false},
        {"en_US.UTF-8", "", true},
        {"en_US.UTF-8", "de", false},
        {"de_DE.UTF-8", "en", true},
    };
    for (const HelpCase& run : cases) {
        SCOPED_TRACE(std::string(run.lang) + " stored " + run.stored);
        const QString help = helpText(run);
        if (run.english) {
            EXPECT_TRUE(help.contains(QStringLiteral("Builds navigation menus for web sites.")))
                << help.toStdString();
            EXPECT_TRUE(help.contains(QStringLiteral("The project file (.pvb, .pvf) to open.")));
            // The search is case-sensitive and "Projekt" doesn't match "project", so this catches
            // a German line left among English ones.
            EXPECT_FALSE(help.contains(QStringLiteral("Projekt")));
        } else {
            EXPECT_TRUE(help.contains(QStringLiteral("Erstellt Navigationsmenüs für Webseiten.")))
                << help.toStdString();
            EXPECT_TRUE(help.contains(QStringLiteral("Die Projektdatei (.pvb, .pvf), die geöffnet wird.")));
        }
    }
}

} // namespace
