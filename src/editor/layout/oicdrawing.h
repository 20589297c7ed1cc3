// What the inspector's painting and its editing share: the chooser button's caption and font, and
// a colour of the engine as Qt draws it.
#pragma once

#include "ccolor.h"

#include <QColor>
#include <QFont>
#include <QString>

// The caption of the button that opens a colour or picture chooser.
inline const QString kChooserEllipsis = QStringLiteral("···");

inline QFont chooserButtonFont(const QFont& base) {
    QFont font = base;
    font.setFamily(QStringLiteral("Arial"));
    font.setBold(true);
    return font;
}

// TColor holds $00BBGGRR.
inline QColor toQColor(TColor color) {
    const auto bits = static_cast<unsigned>(color);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}
