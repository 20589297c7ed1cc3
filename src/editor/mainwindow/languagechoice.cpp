// The user's choice of the language of the program's texts, kept with the window settings.
#include "languagechoice.h"

#include "csetting.h"

#include <QString>

namespace {

const QString kProgramName = QStringLiteral("Pavonet");
const QString kFormSettingsKey = QStringLiteral("FormSettings");
const QString kLanguageValue = QStringLiteral("Language");

} // namespace

Language languageOf(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::German:
        return Language::German;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    return UserLanguage();
}

LanguageChoice storedLanguageChoice() {
    ProgramRegistry registry;
    if (!OpenProgramKey(registry, kProgramName, kFormSettingsKey, false)) {
        return LanguageChoice::System;
    }
    const std::optional<QString> value = registry.readString(kLanguageValue);
    if (value == QStringLiteral("de")) {
        return LanguageChoice::German;
    }
    if (value == QStringLiteral("en")) {
        return LanguageChoice::English;
    }
    return LanguageChoice::System;
}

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
