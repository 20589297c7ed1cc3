// The menu check: what will go wrong when a document's menu is published with its template set,
// told to the author before it happens. It only reads the document; generation writes what it
// always writes.
#pragma once

#include "message.h"
#include "publishedencoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MenuItem;
class ThwHTML;

enum class MenuFindingKind {
    // One finding per item in the menu:
    EmptyCaption,
    EmptyLink,      // also a link of blanks only
    LinkCharacters, // characters that break the attribute or must be escaped (linkspelling.h)
    NulCharacter,   // a NUL byte in the caption, link or target: no menu is made, no project saved
    // One finding per item, text setting or variable:
    UnpublishableText, // bytes the set's output encoding cannot carry (publishedencoding.h)
    // One finding for the whole menu, naming how many items and the first of them:
    LeftOutByMaxLevel, // items deeper than the set's MaxLevel, which appear nowhere
};

struct MenuFinding {
    MenuFindingKind Kind;
    // The item concerned, for LeftOutByMaxLevel the first item left out; null for a setting or
    // a variable.
    const MenuItem* Item = nullptr;
    // A sentence that names the item by caption and position ("Position 2.1": the second
    // top-menu item's first child), formed in Windows-1252 in the language of whoever shows it.
    ::Message Message;
};

// What the check needs to know of the template set.
struct CheckedSet {
    std::int32_t MaxLevel = 255;
    PublishedEncoding Encoding = PublishedEncoding::Windows1252;
};

// The set that the document's last successful LoadTemplateSet read.
CheckedSet LoadedSetOf(const ThwHTML& document);

// Every finding, in this order: the items left out by MaxLevel; then item by item in menu order
// (only items that appear in the menu), each with its findings in the order of MenuFindingKind;
// then the eight text settings in the order of the settings table, the main file's name and the
// sub-menu files' extension, then the variables in list order.
std::vector<MenuFinding> CheckMenu(const ThwHTML& document, const CheckedSet& set);

// Reads the document's chosen template set as generation does, and checks the menu against it.
// Nothing when the set cannot be read: LoadTemplateSet has told the host why, with the message
// generation would show.
std::optional<std::vector<MenuFinding>> CheckMenuWithChosenSet(ThwHTML& document);
