// The language of the editor's texts: the locale variables in gettext's order, the stored choice
// and the menu that changes it.
#include "mainformfixture.h"
#include "uilanguage.h"

#include <QStatusBar>

namespace {

// Covers the language choice from its source to its use: a table of locale values goes straight
// into languageOfLocaleVariables(), then a choice is written to the program settings and read
// back, and last the menu in a real window makes the same change. The tests of the choice share
// the settings file, so the window test stores its choice before it opens the window. From then on
// the settings follow the menu, while the window keeps its texts.
struct LocaleCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    UiLanguage expected;
};

// A value that is set ends the search even if it names no language: with LC_ALL "C" and LANG
// "en_US.UTF-8" the result is German, since LANG is never reached. ":de" begins with an empty
// entry, yet it does not fall through to the English LANG either.
TEST(LocaleLanguage, TheFirstVariableSetDecidesAndOnlyGermanOrNoLanguageGivesGerman) {
    constexpr auto de = UiLanguage::German;
    constexpr auto en = UiLanguage::English;
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, de},
        {"", "", "", "", de},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", de},
        {nullptr, nullptr, nullptr, "de_AT", de},
        {nullptr, nullptr, nullptr, "de", de},
        {nullptr, nullptr, nullptr, "C", de},
        {nullptr, nullptr, nullptr, "C.UTF-8", de},
        {nullptr, nullptr, nullptr, "POSIX", de},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", en},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", en},
        {nullptr, nullptr, nullptr, "dk_DK", en},
        // LANGUAGE before LC_ALL before LC_MESSAGES before LANG; an empty value counts as unset.
        {"en_GB", "de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", en},
        {"", "en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", en},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", de},
        {nullptr, nullptr, "en_US.UTF-8", "de_DE.UTF-8", en},
        {nullptr, "C", nullptr, "en_US.UTF-8", de},
        // LANGUAGE is a list: its first entry decides.
        {"de:en", nullptr, nullptr, "en_US.UTF-8", de},
        {"en:de", nullptr, nullptr, "de_DE.UTF-8", en},
        {":de", nullptr, nullptr, "en_US.UTF-8", de},
    };
    for (const LocaleCase& c : cases) {
        // Null prints as "-" and an empty string as nothing, so a failing row shows which of the
        // two it passed.
        SCOPED_TRACE(testing::Message()
                     << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
                     << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-"));
        EXPECT_EQ(languageOfLocaleVariables(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
    }
}

class LanguageChoiceTest : public MainFormTest {};

TEST_F(LanguageChoiceTest, AChoiceIsKeptWithTheWindowSettingsAndWinsOverTheLocale) {
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::System);
    ASSERT_TRUE(storeLanguageChoice(LanguageChoice::English));
    // Reads the raw key, so the written form "en" is pinned as well as the round trip through
    // storedLanguageChoice().
    EXPECT_EQ(programSettings().value(QStringLiteral("FormSettings/Language")).toString(),
              QStringLiteral("en"));
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::English);
    EXPECT_EQ(languageOf(LanguageChoice::English), UiLanguage::English);
    ASSERT_TRUE(storeLanguageChoice(LanguageChoice::German));
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::German);
    EXPECT_EQ(languageOf(LanguageChoice::German), UiLanguage::German);
    ASSERT_TRUE(storeLanguageChoice(LanguageChoice::System));
    // System is kept as the absence of the key, which is also how settings without any choice
    // look.
    EXPECT_FALSE(programSettings().contains(QStringLiteral("FormSettings/Language")));
    // Compared with localeLanguage() and not with a fixed language, because the result depends on
    // the environment the test runs in.
    EXPECT_EQ(languageOf(LanguageChoice::System), localeLanguage());
    // A value the program did not write counts as no choice.
    programSettings().setValue(QStringLiteral("FormSettings/Language"), QStringLiteral("fr"));
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::System);
}

TEST_F(LanguageChoiceTest, TheInfoButtonsMenuShowsTheChoiceStoresANewOneAndSaysWhenItTakesEffect) {
    // An explicit German choice makes the German texts expected below independent of the machine's
    // locale.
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
    // Each language is named in itself, whatever the window's language; the ampersand marks the
    // mnemonic.
    EXPECT_EQ(german->text(), QStringLiteral("&Deutsch"));
    EXPECT_EQ(english->text(), QStringLiteral("&English"));

    english->trigger();
    // The three entries exclude each other: checking English must take the mark from German.
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(german->isChecked());
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::English);
    // The notice is still in German, the language the window was opened in, although English is
    // already stored.
    EXPECT_EQ(form.statusBar()->currentMessage(),
              QStringLiteral("Die Sprache wechselt beim nächsten Start des Programms."));
    // The running program keeps its texts until the restart.
    EXPECT_EQ(action("BtnSave")->text(), QStringLiteral("Speichern"));

    system->trigger();
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::System);
}

} // namespace
