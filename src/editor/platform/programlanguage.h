// The language the editor shows its texts in, and the Qt translators that show it.
#pragma once

#include "language.h"

// The language of the last useLanguage; German before the first. The editor's Host forms the
// engine's messages in it.
Language programLanguage();

// Installs the translators of the program's texts and of Qt's own (qtbase_de or qtbase_en from
// Qt's translations folder), replacing those of an earlier call, and makes the language that of
// the default QLocale, which the version-check plug-in follows. Needs the QApplication. German
// needs no translation of the program's texts: they are written in German.
void useLanguage(Language language);
