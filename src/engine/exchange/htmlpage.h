// An HTML page parsed by a real HTML5 parser, with the few questions the import asks of its
// elements: tag, attribute, class, the text a reader sees.
#pragma once

#include "importedmenu.h"

#include <gumbo.h>

#include <string>
#include <string_view>
#include <vector>

// The largest page the import parses; a menu page is a few hundred kilobytes at most.
inline constexpr std::uintmax_t kMaxPageBytes = 32u * 1024 * 1024;

// Elements open at once in any real page number a few dozen; far more is an attack on the parser.
inline constexpr std::size_t kMaxPageNesting = 4096;

// The most elements the markup keeps open at once, counted from its tags alone (void elements and
// those whose end tag may be left out, li or p, not counted; comments, scripts and styles skipped):
// an upper bound of the parser's depth, found in one pass.
std::size_t EstimatedNesting(std::string_view bytes);

class HtmlPage {
public:
    // Parses bytes as UTF-8, or as Windows-1252 when they are not valid UTF-8 (what the menus of
    // older template sets are).
    // Throws ImportError (ImportMarkupTooDeep, naming sourceName) for markup nested deeper than
    // kMaxPageNesting, which the parser would take time quadratic in the depth to build.
    HtmlPage(std::string_view bytes, const std::string& sourceName);
    ~HtmlPage();
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;

    const GumboNode* Document() const;
    // The length of the UTF-8 text parsed: the offset at which it ends.
    std::size_t TextSize() const { return m_text.size(); }

private:
    std::string m_text;
    GumboOutput* m_output;
};

// The element's children that are elements, in order.
std::vector<const GumboNode*> ChildElements(const GumboNode* node);
bool IsElement(const GumboNode* node, GumboTag tag);
// The attribute's value, "" when it is missing.
std::string_view AttributeOf(const GumboNode* node, const char* name);
// Whether the class attribute names className among its words.
bool HasClass(const GumboNode* node, std::string_view className);
// True for text only screen readers announce (visually hidden by a class meant for it).
bool IsScreenReaderOnly(const GumboNode* node);

// What a reader sees of the element: its text with runs of white space made one blank and cut at
// both ends; scripts, styles and screen-reader-only text left out. hidden, when given, receives
// the screen-reader-only text the same way.
// skipLists leaves out nested lists and <details> (an item's own text without its sub-menu).
std::string VisibleText(const GumboNode* node, std::string* hidden = nullptr, bool skipLists = false);
// Lists that hold menu items: ul, ol and menu.
bool IsList(const GumboNode* node);

// The first element below node (in document order, node itself included) with the tag, or null.
const GumboNode* FirstElement(const GumboNode* node, GumboTag tag);

// The page's <title>, else its first <h1>; "" when it has neither.
std::string PageTitle(const HtmlPage& page);
