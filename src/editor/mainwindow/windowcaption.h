// The main window's caption with the modified mark in Qt's way: a "[*]" placeholder in the
// window title, shown as "*" while the document is modified.
#pragma once

#include <QString>

// The window title for caption: the placeholder goes before " - " and the program's title when the
// caption ends with them, else at its end. A "[*]" inside the caption itself (a file name may hold
// it) is escaped, so that only the mark is replaced.
QString captionWithMark(const QString& caption, const QString& programTitle);
// The title as the window shows it: the placeholder replaced by "*" or by nothing.
QString shownCaption(const QString& caption, const QString& programTitle, bool modified);
