// The text in which the editor shows what an import changed or could not place.
#pragma once

#include "importedmenu.h"

#include <QString>

#include <vector>

// The most findings one message lists; the rest are counted. A message box taller than the screen
// could not be read at all.
constexpr int kListedImportFindings = 20;

// How many findings there are and one line per finding (in the program's language), at most
// kListedImportFindings of them, in menu order. "" for none: an import without findings tells
// nothing.
QString importFindingsReport(const std::vector<ImportFinding>& findings);

// A message of the engine in the program's language.
QString importMessageText(const Message& message);
