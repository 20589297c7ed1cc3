// The text in which the editor shows the menu check's findings.
#pragma once

#include "menucheck.h"

#include <QString>

#include <vector>

// The most findings one message lists; the rest are counted, and the next check shows them once
// the listed ones are mended. A message box taller than the screen could not be read at all.
constexpr int kListedFindings = 20;

// "Die Menüprüfung hat nichts gefunden." for none; otherwise how many there are and one line
// per finding, at most kListedFindings of them, the first ones in the check's order.
QString menuCheckReport(const std::vector<MenuFinding>& findings);
