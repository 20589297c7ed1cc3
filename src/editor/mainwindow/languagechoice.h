// The user's choice of the language of the program's texts, kept with the window settings.
#pragma once

#include "language.h"

// What the user chose; System follows the locale.
enum class LanguageChoice { System, German, English };

// The language a choice gives: System the locale's (UserLanguage), German and English themselves.
Language languageOf(LanguageChoice choice);

// The choice kept as "Language" with the window settings ("de", "en"; missing or any other value
// is System). Storing System removes the value. The change shows from the next start.
LanguageChoice storedLanguageChoice();
bool storeLanguageChoice(LanguageChoice choice);
