// The language of the editor's texts: the user's choice or the locale's language, and the Qt
// translators that show it.
#include "uilanguage.h"

#include "csetting.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

namespace {

// Decides between German and English and switches the running program to the result. A choice is
// read from or written to the program's settings, and languageOf turns it into a language, asking
// the environment only for System. useLanguage then applies that language to two translators which
// live in static variables and are shared by its calls. Storing a choice does not call
// useLanguage, so the texts on screen stay as they are.
const QString kProgramName = QStringLiteral("Pavonet");
const QString kFormSettingsKey = QStringLiteral("FormSettings");
const QString kLanguageValue = QStringLiteral("Language");

// An empty variable counts as unset, just like the null that getenv gives for a missing one.
bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

UiLanguage languageOfValue(std::string_view value) {
    // Examples: "de_AT.UTF-8" and "C.UTF-8" give German, "fr_FR" gives English.
    if (value.empty() || value == "C" || value.starts_with("C.") || value == "POSIX" ||
        value.starts_with("de")) {
        return UiLanguage::German;
    }
    return UiLanguage::English;
}

// The translators live as long as the program; each call of useLanguage reloads them.
QTranslator& programTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator() {
    static QTranslator translator;
    return translator;
}

} // namespace

UiLanguage languageOfLocaleVariables(const char* language, const char* lcAll, const char* lcMessages,
                                     const char* lang) {
    // With ":en:de" the empty first entry is skipped and "en" decides. A list of nothing but
    // colons decides nothing, and the variables below are asked instead.
    if (isSet(language)) {
        std::string_view list(language);
        // The first non-empty entry of the list.
        while (!list.empty()) {
            const std::size_t end = list.find(':');
            const std::string_view entry = list.substr(0, end);
            if (!entry.empty()) {
                return languageOfValue(entry);
            }
            if (end == std::string_view::npos) {
                break;
            }
            list.remove_prefix(end + 1);
        }
    }
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (isSet(value)) {
            return languageOfValue(value);
        }
    }
    return UiLanguage::German;
}

UiLanguage localeLanguage() {
    return languageOfLocaleVariables(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                     std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

UiLanguage languageOf(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::German:
        return UiLanguage::German;
    case LanguageChoice::English:
        return UiLanguage::English;
    case LanguageChoice::System:
        break;
    }
    // Reached for System, whose case leaves the switch without returning.
    return localeLanguage();
}

LanguageChoice storedLanguageChoice() {
    ProgramRegistry registry;
    if (!OpenProgramKey(registry, kProgramName, kFormSettingsKey, false)) {
        return LanguageChoice::System;
    }
    // A missing value is an empty optional, which equals neither text below and so ends as System.
    const std::optional<QString> value = registry.readString(kLanguageValue);
    if (value == QStringLiteral("de")) {
        return LanguageChoice::German;
    }
    if (value == QStringLiteral("en")) {
        return LanguageChoice::English;
    }
    return LanguageChoice::System;
}

// False means that the key could not be opened or that flush reported a failure.
bool storeLanguageChoice(LanguageChoice choice) {
    ProgramRegistry registry;
    if (!OpenProgramKey(registry, kProgramName, kFormSettingsKey, true)) {
        return false;
    }
    switch (choice) {
    case LanguageChoice::System:
        registry.deleteValue(kLanguageValue);
        break;
    case LanguageChoice::German:
        registry.writeString(kLanguageValue, QStringLiteral("de"));
        break;
    case LanguageChoice::English:
        registry.writeString(kLanguageValue, QStringLiteral("en"));
        break;
    }
    return registry.flush();
}

void useLanguage(UiLanguage language) {
    QTranslator& program = programTranslator();
    QTranslator& qt = qtTranslator();
    // Both are taken out before loading, so a second call never installs one twice, and a change
    // to German leaves the program's own texts untranslated. On the first call there is nothing to
    // remove, which Qt accepts.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    const bool english = language == UiLanguage::English;
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::German, QLocale::Germany));
    // Qt's own texts (standard buttons, file dialogs) come from the translations Qt installs.
    if (qt.load(english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_de"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
    // Built into the program (see src/editor/CMakeLists.txt), so the build tree and the installed
    // program find it alike.
    if (english && program.load(QStringLiteral(":/i18n/pavonet_en.qm"))) {
        // Qt searches the translator installed last first, so the program's texts take precedence
        // over Qt's.
        QCoreApplication::installTranslator(&program);
    }
}
