// The message table's section of the JSON form of projects and menu items. %1 of a field's text
// is the field's path (items[0].children[1].caption, settings.Title, variables[2].value).
#include "messagetable.h"

namespace {

constexpr MessageRow kRows[] = {
    {MessageId::JsonUnknownField, "Unbekanntes Feld %1.", "Unknown field %1."},
    {MessageId::JsonFieldNotText, "Das Feld %1 muss ein Text sein.", "The field %1 must be a string."},
    // %1: the character ("ä" (U+00E4), or U+0085 for one that does not show).
    {MessageId::JsonCharacterNotInCp1252, "Das Zeichen %1 im Feld %2 gibt es in Windows-1252 nicht.",
     "The character %1 in the field %2 does not exist in Windows-1252."},
    {MessageId::JsonDocumentNotObject, "Das JSON-Dokument muss ein Objekt sein.",
     "The JSON document must be an object."},
    {MessageId::JsonFieldNotObject, "Das Feld %1 muss ein Objekt sein.", "The field %1 must be an object."},
    {MessageId::JsonFieldNotList, "Das Feld %1 muss eine Liste sein.", "The field %1 must be an array."},
    // %1: the deepest level; %2: the list's path.
    {MessageId::JsonMenuTooDeep,
     "Das Menü hat mehr als %1 Ebenen; so tiefe Menüs kann kein Projekt halten (%2).",
     "The menu has more than %1 levels; no project can hold a menu that deep (%2)."},
    {MessageId::JsonItemsExpected, "Erwartet wird eine Liste von Menüpunkten oder ein ganzes Dokument.",
     "Expected a list of menu items or a whole document."},
};

} // namespace

std::span<const MessageRow> JsonDocumentMessages() {
    return kRows;
}
