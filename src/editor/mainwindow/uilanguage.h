// The language of the editor's texts: the user's choice or the locale's language, and the Qt
// translators that show it.
#pragma once

enum class UiLanguage { German, English };

// What the user chose; System follows the locale.
enum class LanguageChoice { System, German, English };

// The language of the locale variables as gettext reads them: the first one set of LANGUAGE (its
// first entry; it is a colon-separated list), LC_ALL, LC_MESSAGES and LANG. "de..." gives German,
// as do "C", "POSIX" and no value at all (German is the program's own language); any other
// language gives English. The arguments are the variables' values, null when unset.
UiLanguage languageOfLocaleVariables(const char* language, const char* lcAll, const char* lcMessages,
                                     const char* lang);

// languageOfLocaleVariables over this process's environment.
UiLanguage localeLanguage();

// The language a choice gives: System the locale's, German and English themselves.
UiLanguage languageOf(LanguageChoice choice);

// The choice kept as "Language" with the window settings ("de", "en"; missing or any other value
// is System). Storing System removes the value. The change shows from the next start.
LanguageChoice storedLanguageChoice();
bool storeLanguageChoice(LanguageChoice choice);

// Installs the translators of the program's texts and of Qt's own (qtbase_de or qtbase_en from
// Qt's translations folder), replacing those of an earlier call, and makes the language that of
// the default QLocale, which the version-check plug-in follows. Needs the QApplication. German
// needs no translation of the program's texts: they are written in German.
void useLanguage(UiLanguage language);
