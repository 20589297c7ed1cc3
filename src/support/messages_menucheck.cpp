// The message table's section of the menu check: its findings and the pieces they are made of (an
// item's name, the texts that hold a fault, lists of them). A list joins its first part and the
// rest through MenuCheckListSeries and its last through MenuCheckListPair.
#include "messagetable.h"

namespace {

// Holds the German and English wording of the menu check, partly whole findings and partly pieces
// that fill the numbered places of others. A finding grows from the inside out: "spaces that must
// be encoded" fits %3 of the link finding, and an item's name fits its %1. Rows that look like
// duplicates carry grammar: "Item" opens a sentence and "item" stands inside one, though the
// German is the same for both. A place number must mean the same value in both languages of a row.
constexpr MessageRow kRows[] = {
    {MessageId::MenuCheckItemNamed, "Eintrag %1 (Position %2)", "Item %1 (position %2)"},
    {MessageId::MenuCheckItemUncaptioned, "Eintrag ohne Beschriftung (Position %1)",
     "Item without a caption (position %1)"},
    {MessageId::MenuCheckItemNamedWithin, "Eintrag %1 (Position %2)", "item %1 (position %2)"},
    {MessageId::MenuCheckItemUncaptionedWithin, "Eintrag ohne Beschriftung (Position %1)",
     "item without a caption (position %1)"},
    {MessageId::MenuCheckAbout, "%1: %2", "%1: %2"},
    {MessageId::MenuCheckSetting, "Die Einstellung \"%1\": %2", "The setting \"%1\": %2"},
    {MessageId::MenuCheckVariable, "Die Variable %1: %2", "The variable %1: %2"},
    {MessageId::MenuCheckEmptyCaption,
     "%1: Die Beschriftung ist leer; der Menüpunkt erscheint ohne Text, und sein Link hat keinen Namen.",
     "%1: The caption is empty; the menu item appears without text, and its link has no name."},
    {MessageId::MenuCheckEmptyLink,
     "%1: Der Link ist leer; ein leerer Link führt auf die Seite zurück, in der das Menü steht.",
     "%1: The link is empty; an empty link leads back to the page that holds the menu."},
    {MessageId::MenuCheckLinkCharacters, "%1: Der Link %2 enthält %3; richtig wäre %4.",
     "%1: The link %2 contains %3; the correct form is %4."},
    {MessageId::MenuCheckLinkQuote, "ein Anführungszeichen (\"), das das Attribut vorzeitig beendet",
     "a quotation mark (\") that ends the attribute early"},
    {MessageId::MenuCheckLinkAngleBracket, "ein \"<\" oder \">\", das kodiert werden muss",
     "a \"<\" or \">\" that must be encoded"},
    {MessageId::MenuCheckLinkBlank, "Leerzeichen, die kodiert werden müssen", "spaces that must be encoded"},
    {MessageId::MenuCheckLinkControlCharacter, "Steuerzeichen, die nicht in einen Link gehören",
     "control characters that do not belong in a link"},
    {MessageId::MenuCheckLinkLonePercent, "ein \"%\" ohne zwei Hexadezimalziffern danach",
     "a \"%\" without two hexadecimal digits after it"},
    {MessageId::MenuCheckLinkNonAsciiInQuery,
     "in der Abfrage (nach \"?\") Zeichen außerhalb von ASCII, die ein Browser aus einer Seite in "
     "Windows-1252 in Windows-1252 statt in UTF-8 sendet",
     "characters outside ASCII in the query (after \"?\"), which a browser sends from a page in "
     "Windows-1252 in Windows-1252 instead of UTF-8"},
    {MessageId::MenuCheckLinkBackslash, "ein \"\\\", das ein Browser als \"/\" liest",
     "a \"\\\" that a browser reads as \"/\""},
    {MessageId::MenuCheckLinkOtherCharacter,
     "Zeichen, die in einem Link nicht stehen dürfen und kodiert werden müssen",
     "characters that may not stand in a link and must be encoded"},
    {MessageId::MenuCheckListPair, "%1 und %2", "%1 and %2"},
    {MessageId::MenuCheckListSeries, "%1, %2", "%1, %2"},
    {MessageId::MenuCheckCaptionSubject, "Die Beschriftung", "The caption"},
    {MessageId::MenuCheckLinkSubject, "Der Link", "The link"},
    {MessageId::MenuCheckTargetSubject, "Das Ziel", "The target"},
    {MessageId::MenuCheckValueSubject, "Ihr Wert", "Its value"},
    {MessageId::MenuCheckCaptionObject, "die Beschriftung", "the caption"},
    {MessageId::MenuCheckLinkObject, "der Link", "the link"},
    {MessageId::MenuCheckTargetObject, "das Ziel", "the target"},
    {MessageId::MenuCheckNulOne,
     "%1 enthält ein Nullzeichen; so wird kein Menü erstellt und das Projekt nicht gespeichert.",
     "%1 contains a null character; with it, no menu is created and the project is not saved."},
    {MessageId::MenuCheckNulMany,
     "%1 enthalten Nullzeichen; so wird kein Menü erstellt und das Projekt nicht gespeichert.",
     "%1 contain null characters; with them, no menu is created and the project is not saved."},
    {MessageId::MenuCheckUnpublishableOneByte,
     "%1 enthält das Byte %2, das in Windows-1252 kein Zeichen ist; ein Menü in %3 kann es nicht richtig "
     "wiedergeben.",
     "%1 contains the byte %2, which is not a character in Windows-1252; a menu in %3 cannot show it "
     "correctly."},
    {MessageId::MenuCheckUnpublishableBytes,
     "%1 enthält die Bytes %2, die in Windows-1252 keine Zeichen sind; ein Menü in %3 kann sie nicht "
     "richtig wiedergeben.",
     "%1 contains the bytes %2, which are not characters in Windows-1252; a menu in %3 cannot show them "
     "correctly."},
    {MessageId::MenuCheckUnpublishableManyOneByte,
     "%1 enthalten das Byte %2, das in Windows-1252 kein Zeichen ist; ein Menü in %3 kann es nicht richtig "
     "wiedergeben.",
     "%1 contain the byte %2, which is not a character in Windows-1252; a menu in %3 cannot show it "
     "correctly."},
    {MessageId::MenuCheckUnpublishableManyBytes,
     "%1 enthalten die Bytes %2, die in Windows-1252 keine Zeichen sind; ein Menü in %3 kann sie nicht "
     "richtig wiedergeben.",
     "%1 contain the bytes %2, which are not characters in Windows-1252; a menu in %3 cannot show them "
     "correctly."},
    {MessageId::MenuCheckOneLevel, "1 Ebene", "1 level"},
    {MessageId::MenuCheckLevels, "%1 Ebenen", "%1 levels"},
    {MessageId::MenuCheckOneLeftOut,
     "Die Menüvorlage %1 zeigt nur %2 (MaxLevel %3): 1 tieferer Eintrag fehlt im Menü, %4.",
     "The menu template %1 shows only %2 (MaxLevel %3): 1 deeper item is missing from the menu, %4."},
    {MessageId::MenuCheckManyLeftOut,
     "Die Menüvorlage %1 zeigt nur %2 (MaxLevel %3): %4 tiefere Einträge fehlen im Menü; der erste ist %5.",
     "The menu template %1 shows only %2 (MaxLevel %3): %4 deeper items are missing from the menu; the "
     "first is %5."},
};

} // namespace

// MessageTableSections calls this to list the section. Singular and plural have rows of their own,
// and their places can differ: "The caption" takes "contains", while "The caption and the link", a
// subject and an object joined as a pair, takes "contain". For one left-out item %4 is the item
// itself, as the 1 is part of the text; for several, %4 is the number and %5 the first item. With
// "1 level", MaxLevel 1 and three items, the English ends "shows only 1 level (MaxLevel 1): 3
// deeper items are missing from the menu; the first is" and then the item.
std::span<const MessageRow> MenuCheckMessages() {
    // The span takes its length from the array's type, so a row added above is included with no
    // count to update. It copies no rows: it points at kRows, whose rows point at string literals,
    // and both last for the whole run. As kRows is a compile-time constant, the call also works
    // while other files' globals are still being set up. The unnamed namespace keeps this kRows
    // apart from the arrays of the same name in the other sections.
    return kRows;
}
