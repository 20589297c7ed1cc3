// The names of undo steps as the hints of "Rückgängig" and "Wiederherstellen" show them.
#pragma once

#include <QString>

#include <string_view>

class MenuItem;

// text between German quotation marks: „text“.
QString quoted(const QString& text);
// A menu item's caption (Windows-1252) between German quotation marks.
QString quotedCaption(const MenuItem& item);
QString quotedCp1252(std::string_view text);
