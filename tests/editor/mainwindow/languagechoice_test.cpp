// The language of the program's texts: the stored choice, and the menu that changes it.
#include "languagechoice.h"
#include "mainformfixture.h"

#include <QStatusBar>

namespace {

// Checks that the chosen language survives in the program's settings and that the menu on the info
// button shows and changes it. Following the system is not stored as a value of its own but as the
// absence of the key, so a missing and an unknown value lead to the same choice. A new choice
// reaches the settings at once, while the texts of the open window stay as they were.
class LanguageChoiceTest : public MainFormTest {};

TEST_F(LanguageChoiceTest, AChoiceIsKeptWithTheWindowSettingsAndWinsOverTheLocale) {
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::System);
    ASSERT_TRUE(storeLanguageChoice(LanguageChoice::English));
    EXPECT_EQ(programSettings().value(QStringLiteral("FormSettings/Language")).toString(),
              QStringLiteral("en"));
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::English);
    EXPECT_EQ(languageOf(LanguageChoice::English), Language::English);
    ASSERT_TRUE(storeLanguageChoice(LanguageChoice::German));
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::German);
    EXPECT_EQ(languageOf(LanguageChoice::German), Language::German);
    ASSERT_TRUE(storeLanguageChoice(LanguageChoice::System));
    // Choosing the system's language removes the key that German left behind; otherwise the old
    // choice would go on winning over the locale.
    EXPECT_FALSE(programSettings().contains(QStringLiteral("FormSettings/Language")));
    EXPECT_EQ(languageOf(LanguageChoice::System), UserLanguage());
    // A value the program did not write counts as no choice.
    programSettings().setValue(QStringLiteral("FormSettings/Language"), QStringLiteral("fr"));
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::System);
}

TEST_F(LanguageChoiceTest, TheInfoButtonsMenuShowsTheChoiceStoresANewOneAndSaysWhenItTakesEffect) {
    // Stored before the window opens, so that the menu has a definite choice to tick instead of
    // the default.
    ASSERT_TRUE(storeLanguageChoice(LanguageChoice::German));
    Tmainform& form = openWindow();
    QMenu* menu = action("TBItem7")->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("LanguageMenu"));
    auto* system = menu->findChild<QAction*>(QStringLiteral("languageSystem"));
    auto* german = menu->findChild<QAction*>(QStringLiteral("languageGerman"));
    auto* english = menu->findChild<QAction*>(QStringLiteral("languageEnglish"));
    ASSERT_TRUE(system && german && english);
    EXPECT_FALSE(system->isChecked());
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(english->isChecked());
    EXPECT_EQ(german->text(), QStringLiteral("&Deutsch"));
    EXPECT_EQ(english->text(), QStringLiteral("&English"));

    english->trigger();
    // The three entries exclude each other: ticking one has to take the tick from the one before.
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(german->isChecked());
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::English);
    EXPECT_EQ(form.statusBar()->currentMessage(),
              QStringLiteral("Die Sprache wechselt beim nächsten Start des Programms."));
    // The running program keeps its texts until the restart.
    EXPECT_EQ(action("BtnSave")->text(), QStringLiteral("Speichern"));

    system->trigger();
    // Going back from a stored language to the system's has to work from the menu as well.
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::System);
}

} // namespace
