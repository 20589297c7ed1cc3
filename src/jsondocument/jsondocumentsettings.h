// The document's settings as the JSON readers find them: the row of a key, and a value set.
#pragma once

#include "colortext.h"
#include "hwhtml.h"

#include <string>
#include <string_view>

// The row of kSettingsTable with that key, or null.
inline const SettingKey* findSetting(std::string_view key) {
    for (const SettingKey& row : kSettingsTable) {
        if (key == row.key) {
            return &row;
        }
    }
    return nullptr;
}

// Sets the row's setting to the text (Windows-1252; a colour as colour text). Throws
// ConversionError for a colour text that is neither a name nor a number, setting nothing.
inline void setSetting(ThwHTML& document, const SettingKey& row, const std::string& text) {
    switch (row.kind) {
    case SettingKey::Kind::Colour:
        document.SetColor(row.index, TextToColor(text));
        break;
    case SettingKey::Kind::Text:
        document.SetStringValue(row.index, text);
        break;
    case SettingKey::Kind::Setting:
        document.SetSetting(row.index, text);
        break;
    }
}
