// The message table's section of the menus taken from other sites' files (an HTML page, a sitemap,
// a folder of pages, a Hugo configuration, an OPML outline) and given back as Hugo menu entries.
// %1 of most texts is the file concerned; an item is named by its place in the menu ("2.1": the
// first child of the second top item).
#include "messagetable.h"

namespace {

constexpr MessageRow kRows[] = {
    // %2: the largest size in MiB.
    {MessageId::ImportFileTooLarge, "%1 ist größer als %2 MiB; so große Dateien liest der Import nicht.",
     "%1 is larger than %2 MiB; the import does not read files that large."},
    {MessageId::ImportUnknownKind,
     "Was %1 ist, ist nicht zu erkennen: weder eine HTML-Seite noch eine Sitemap, ein Ordner, eine "
     "Hugo-Konfiguration oder eine OPML-Datei.",
     "What %1 is cannot be told: neither an HTML page nor a sitemap, a folder, a Hugo configuration or an "
     "OPML file."},
    {MessageId::ImportNoMenu, "In %1 steht kein Menü.", "%1 holds no menu."},
    // %2: the element left open (ul, nav).
    {MessageId::ImportPageEndsInMenu,
     "Die Seite %1 endet mitten im Menü: das Element <%2> ist nicht geschlossen. Ist die Datei vollständig?",
     "The page %1 ends in the middle of its menu: the element <%2> is not closed. Is the file complete?"},
    // %2: the deepest level; %3: the place of the item that lies deeper.
    {MessageId::ImportTooDeep,
     "Das Menü in %1 hat mehr als %2 Ebenen; so tiefe Menüs kann kein Projekt halten (Punkt %3).",
     "The menu in %1 has more than %2 levels; no project can hold a menu that deep (item %3)."},
    // %2: the most elements open at once.
    {MessageId::ImportMarkupTooDeep,
     "In %1 stehen mehr als %2 Elemente ineinander; so tief verschachtelt ist keine Seite mit einem Menü.",
     "%1 nests more than %2 elements in each other; no page with a menu is nested that deep."},
    // %2: the byte, counted from 1, at which the XML stops being well-formed.
    {MessageId::ImportNotXml, "%1 ist kein wohlgeformtes XML (Byte %2).",
     "%1 is not well-formed XML (byte %2)."},
    {MessageId::ImportNotSitemap, "%1 ist weder eine Sitemap (urlset) noch ein Sitemap-Index (sitemapindex).",
     "%1 is neither a sitemap (urlset) nor a sitemap index (sitemapindex)."},
    // %2: the most addresses allowed.
    {MessageId::ImportTooManyUrls, "%1 nennt mehr als %2 Adressen.", "%1 lists more than %2 addresses."},
    // %2: the address of the nested index.
    {MessageId::ImportSitemapNested, "Der Sitemap-Index %1 nennt wieder einen Sitemap-Index: %2",
     "The sitemap index %1 lists another sitemap index: %2"},
    // %2: the address the index names; %3: the file looked for.
    {MessageId::ImportSitemapMissing, "Die Sitemap %2 aus dem Index %1 liegt nicht als %3 vor.",
     "The sitemap %2 of the index %1 is not there as %3."},
    {MessageId::ImportNotOpml, "%1 ist keine OPML-Datei (opml mit body).",
     "%1 is no OPML file (opml with body)."},
    // %2: the line, counted from 1.
    {MessageId::ImportHugoSyntax, "Die Hugo-Konfiguration %1 ist fehlerhaft (Zeile %2).",
     "The Hugo configuration %1 is malformed (line %2)."},
    // %2: the menu's name.
    {MessageId::ImportHugoNoMenu, "Die Hugo-Konfiguration %1 hat kein Menü \"%2\".",
     "The Hugo configuration %1 has no menu \"%2\"."},
    // %2: the entry's number, counted from 1; %3: the menu's name.
    {MessageId::ImportHugoBadEntry,
     "Der Eintrag %2 des Menüs \"%3\" in %1 ist kein Menüeintrag mit Texten für name, url, pageRef, "
     "identifier und parent und einer ganzen Zahl für weight.",
     "Entry %2 of the menu \"%3\" in %1 is no menu entry with strings for name, url, pageRef, identifier and "
     "parent and a whole number for weight."},
    // %2: the identifiers of the entries that form the cycle.
    {MessageId::ImportHugoParentCycle,
     "In %1 sind die Einträge %2 im Kreis einer des anderen Eltern (parent); so entsteht kein Baum.",
     "In %1 the entries %2 are each other's parents (parent) in a cycle; that makes no tree."},
    // %1: the item's place; %2: the parent named.
    {MessageId::ImportHugoUnknownParent,
     "Punkt %1: Den Elterneintrag \"%2\" gibt es nicht; der Eintrag steht oben im Menü.",
     "Item %1: there is no parent entry \"%2\"; the entry stands at the top of the menu."},
    // %1: the item's place; %2: the identifier.
    {MessageId::ImportHugoDuplicateIdentifier,
     "Punkt %1: Den Bezeichner \"%2\" trägt schon ein früherer Eintrag; Kinder finden nur den früheren.",
     "Item %1: an earlier entry already has the identifier \"%2\"; children find only the earlier one."},
    // %1: the item's place; %2: the character ("€" (U+20AC)); %3: the character reference kept instead.
    {MessageId::ImportCharacterNotInCp1252,
     "Punkt %1: Das Zeichen %2 gibt es in Windows-1252 nicht; die Beschriftung hält es als %3.",
     "Item %1: the character %2 does not exist in Windows-1252; the caption keeps it as %3."},
    // %2: the most pages allowed.
    {MessageId::ImportFolderTooManyPages, "Im Ordner %1 liegen mehr als %2 Seiten.",
     "The folder %1 holds more than %2 pages."},
};

} // namespace

std::span<const MessageRow> ExchangeMessages() {
    return kRows;
}
