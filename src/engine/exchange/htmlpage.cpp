// Parsing a page with the HTML5 parser and reading its elements' texts.
#include "htmlpage.h"

#include "cp1252.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Plain malloc and free are handed to the parser because ~HtmlPage frees and replaces one of the
// parser's own arrays. Both sides must use the same heap, so change this pair and the destructor
// together.
void* allocate(void* /*userData*/, size_t size) {
    return std::malloc(size);
}

void deallocate(void* /*userData*/, void* pointer) {
    std::free(pointer);
}

// Decides the encoding for the whole page: a single bad sequence makes the constructor read all of
// it as Windows-1252. Empty input and pure ASCII are valid.
bool isValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 0;
        // The smallest code point that needs this many bytes. Anything below it is an overlong
        // form: C0 AF would decode to 0x2F, which is under 0x80, and is refused.
        char32_t lowest = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            lowest = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid; this also keeps the loop below
        // from reading past the end.
        if (at + length > bytes.size()) {
            return false;
        }
        // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. C3 BC gives 3, then 3 * 64 + 0x3C = 0xFC, the letter ü.
        char32_t codePoint = lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(bytes[at + next]);
            if ((byte & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        at += length;
    }
    return true;
}

// Templates keep their children in the same struct as elements. Text, comments and the like have
// none and give null, so callers test the result. The node itself must not be null.
const GumboVector* childrenOf(const GumboNode* node) {
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT:
        return &node->v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        return &node->v.element.children;
    default:
        return nullptr;
    }
}

// Casting const away is allowed here because the node came in as non-const; the destructor needs
// the writable vector.
GumboVector* childrenOf(GumboNode* node) {
    return const_cast<GumboVector*>(childrenOf(static_cast<const GumboNode*>(node)));
}

// The white space of HTML. A no-break space is not among it, so it survives in captions.
bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Appends text to out with white space collapsed; pendingBlank carries a blank over pieces.
void appendCollapsed(std::string& out, std::string_view text, bool& pendingBlank) {
    for (const char c : text) {
        if (isWhiteSpace(c)) {
            pendingBlank = true;
            continue;
        }
        // A blank is written only once a further character follows and something precedes it,
        // which trims both ends: "  a \n b " gives "a b".
        if (pendingBlank && !out.empty()) {
            out += ' ';
        }
        pendingBlank = false;
        out += c;
    }
}

// Elements whose text is code or fallback content and must not end up in a caption.
bool isSkippedElement(const GumboNode* node) {
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
        return false;
    }
    const GumboTag tag = node->v.element.tag;
    return tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_TEMPLATE ||
           tag == GUMBO_TAG_NOSCRIPT;
}

} // namespace

// Estimates from the raw text how deep the parser's tree may get, so that the constructor can
// refuse a page before a tree is built. "<div><div></div><b>" gives 2: the closed div makes room
// for the b.
std::size_t EstimatedNesting(std::string_view bytes) {
    // Elements that have no end tag, or whose end tag may be left out. Counting them would make a
    // long flat list of unclosed <li> look deeply nested. Their end tags are ignored too, which
    // keeps the count balanced.
    static const std::string_view uncounted[] = {
        "area",   "base",  "br",    "col",   "embed",    "hr",   "img",  "input",  "link", "meta",
        "source", "track", "wbr",   "li",    "p",        "dt",   "dd",   "option", "tr",   "td",
        "th",     "tbody", "thead", "tfoot", "colgroup", "html", "head", "body"};
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    std::size_t depth = 0;
    std::size_t deepest = 0;
    std::size_t at = 0;
    while ((at = bytes.find('<', at)) != std::string_view::npos) {
        if (bytes.substr(at, 4) == "<!--") {
            const std::size_t end = bytes.find("-->", at + 4);
            // A comment that is not closed swallows the rest of the page, which ends the scan.
            at = end == std::string_view::npos ? bytes.size() : end + 3;
            continue;
        }
        const bool closing = at + 1 < bytes.size() && bytes[at + 1] == '/';
        std::size_t nameStart = at + (closing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < bytes.size() && std::isalnum(static_cast<unsigned char>(bytes[nameEnd]))) {
            ++nameEnd;
        }
        // Moves at least one byte past the '<', so the loop always gets on, whatever follows.
        at = nameEnd;
        // Not a tag: "<3", a lone '<' in text, or a declaration such as <!DOCTYPE>.
        if (nameEnd == nameStart || !std::isalpha(static_cast<unsigned char>(bytes[nameStart]))) {
            continue;
        }
        std::string name(bytes.substr(nameStart, nameEnd - nameStart));
        std::transform(name.begin(), name.end(), name.begin(), lower);
        if (std::find(std::begin(uncounted), std::end(uncounted), name) != std::end(uncounted)) {
            continue;
        }
        if (closing) {
            // A stray end tag must not take the unsigned depth below zero, where it would wrap to
            // a huge value.
            depth -= depth > 0 ? 1 : 0;
            continue;
        }
        const std::size_t tagEnd = bytes.find('>', at);
        if (tagEnd != std::string_view::npos && tagEnd > 0 && bytes[tagEnd - 1] == '/') {
            continue; // <x/>: nothing stays open
        }
        deepest = std::max(deepest, ++depth);
        // A '<' in the content of these elements is text and opens nothing. The scan resumes at
        // the next "</", so their end tag is still seen and lowers the depth again.
        if (name == "script" || name == "style" || name == "textarea" || name == "title") {
            const std::size_t end = bytes.find("</", at);
            at = end == std::string_view::npos ? bytes.size() : end;
        }
    }
    return deepest;
}

HtmlPage::HtmlPage(std::string_view bytes, const std::string& sourceName)
    : m_text(isValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes))
    , m_output(nullptr) {
    // Checked before anything is allocated by the parser. Throwing from a constructor means the
    // destructor does not run, and at this point there is no tree to free.
    if (EstimatedNesting(m_text) > kMaxPageNesting) {
        throw ImportError(
            Message(MessageId::ImportMarkupTooDeep, {sourceName, std::to_string(kMaxPageNesting)}));
    }
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = allocate;
    options.deallocator = deallocate;
    // The parse errors are not reported; keeping none bounds their memory.
    options.max_errors = 0;
    // The tree refers back into the text it was parsed from, for instance through
    // original_end_tag, so m_text must stay unchanged for as long as m_output is used.
    m_output = gumbo_parse_with_options(&options, m_text.data(), m_text.size());
}

HtmlPage::~HtmlPage() {
    if (m_output == nullptr) {
        return;
    }
    // The parser frees its tree recursively, one call per level: a page nested a million levels
    // deep would overflow the stack. So every node first becomes a direct child of the document,
    // which leaves the parser's walk two levels deep. The lists are the parser's own vectors,
    // allocated by the functions given to it, so the document's may be replaced here.
    std::vector<GumboNode*> nodes;
    std::vector<GumboNode*> pending{m_output->document};
    while (!pending.empty()) {
        GumboNode* node = pending.back();
        pending.pop_back();
        // Nodes without a child vector, such as text, are leaves here and need no change.
        if (GumboVector* children = childrenOf(node)) {
            for (unsigned int index = 0; index < children->length; ++index) {
                auto* child = static_cast<GumboNode*>(children->data[index]);
                nodes.push_back(child);
                pending.push_back(child);
            }
            // The children are now held in nodes. Emptying the vector keeps the parser from
            // reaching a node a second time through its old parent and freeing it twice; the array
            // itself stays with the node and is freed with it.
            children->length = 0;
        }
    }
    // By now this vector's length is zero as well, but its array still exists and has to be freed
    // before it is replaced.
    GumboVector& top = m_output->document->v.document.children;
    if (!nodes.empty()) {
        auto** flat = static_cast<void**>(std::malloc(nodes.size() * sizeof(void*)));
        if (flat != nullptr) {
            std::memcpy(flat, nodes.data(), nodes.size() * sizeof(void*));
            std::free(top.data);
            top.data = flat;
            top.length = static_cast<unsigned int>(nodes.size());
            top.capacity = top.length;
        }
        // Without memory for the list the nodes are left to the process rather than risk the
        // stack: a leak on a path that never happens in practice.
    }
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = allocate;
    options.deallocator = deallocate;
    gumbo_destroy_output(&options, m_output);
}

// The node belongs to the page: it and everything reached from it end with the HtmlPage.
const GumboNode* HtmlPage::Document() const {
    return m_output->document;
}

std::vector<const GumboNode*> ChildElements(const GumboNode* node) {
    std::vector<const GumboNode*> elements;
    if (const GumboVector* children = childrenOf(node)) {
        for (unsigned int index = 0; index < children->length; ++index) {
            const auto* child = static_cast<const GumboNode*>(children->data[index]);
            // Text, comments and <template> nodes are left out, so callers may read v.element of
            // what they get without checking the type.
            if (child->type == GUMBO_NODE_ELEMENT) {
                elements.push_back(child);
            }
        }
    }
    return elements;
}

bool IsElement(const GumboNode* node, GumboTag tag) {
    return node != nullptr && node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag;
}

// A missing attribute and an empty one look the same to the caller. The view points into the
// parser's tree, so copy it if it must outlive the page.
std::string_view AttributeOf(const GumboNode* node, const char* name) {
    if (node == nullptr || node->type != GUMBO_NODE_ELEMENT) {
        return {};
    }
    const GumboAttribute* attribute = gumbo_get_attribute(&node->v.element.attributes, name);
    return attribute != nullptr ? std::string_view(attribute->value) : std::string_view();
}

// Compares whole class names, with regard to case: "sr-only-focusable" does not match "sr-only".
bool HasClass(const GumboNode* node, std::string_view className) {
    const std::string_view classes = AttributeOf(node, "class");
    std::size_t at = 0;
    while (at < classes.size()) {
        while (at < classes.size() && isWhiteSpace(classes[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < classes.size() && !isWhiteSpace(classes[end])) {
            ++end;
        }
        if (classes.substr(at, end - at) == className) {
            return true;
        }
        at = end;
    }
    return false;
}

bool IsScreenReaderOnly(const GumboNode* node) {
    return HasClass(node, "hidden-text") || HasClass(node, "sr-only") || HasClass(node, "visually-hidden") ||
           HasClass(node, "screen-reader-text");
}

bool IsList(const GumboNode* node) {
    return IsElement(node, GUMBO_TAG_UL) || IsElement(node, GUMBO_TAG_OL) || IsElement(node, GUMBO_TAG_MENU);
}

// Splits the text in one pass: what lies in a screen-reader-only element goes to hidden, the rest
// is returned, both with white space collapsed. "Übersicht<span class=hidden-text>:
// Produkte</span>" returns "Übersicht" and sets hidden to ": Produkte". hidden may be null, and
// its previous content is replaced.
std::string VisibleText(const GumboNode* node, std::string* hidden, bool skipLists) {
    std::string visible;
    std::string hiddenText;
    // One pending blank for each of the two texts, so white space inside hidden text adds none to
    // the visible text.
    bool visibleBlank = false;
    bool hiddenBlank = false;
    // Depth-first in document order; each entry remembers whether it lies in hidden text.
    std::vector<std::pair<const GumboNode*, bool>> pending{{node, false}};
    while (!pending.empty()) {
        const auto [current, inHidden] = pending.back();
        pending.pop_back();
        switch (current->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            if (inHidden) {
                appendCollapsed(hiddenText, current->v.text.text, hiddenBlank);
            } else {
                appendCollapsed(visible, current->v.text.text, visibleBlank);
            }
            break;
        case GUMBO_NODE_ELEMENT: {
            // node itself is exempt from skipLists, so that the text of a list or <details> can
            // still be asked for directly; nested ones belong to sub-menus.
            if (isSkippedElement(current) || (skipLists && current != node &&
                                              (IsList(current) || IsElement(current, GUMBO_TAG_DETAILS)))) {
                break;
            }
            // A line break separates words: "A<br>B" reads "A B", not "AB".
            if (current->v.element.tag == GUMBO_TAG_BR) {
                (inHidden ? hiddenBlank : visibleBlank) = true;
            }
            // Passed down with each child, so everything below a screen-reader-only element counts
            // as hidden. This holds for node itself too.
            const bool childrenHidden = inHidden || IsScreenReaderOnly(current);
            const GumboVector& children = current->v.element.children;
            // Pushed last to first because the stack hands out the last entry first; this keeps
            // the text in document order.
            for (unsigned int index = children.length; index > 0; --index) {
                pending.emplace_back(static_cast<const GumboNode*>(children.data[index - 1]), childrenHidden);
            }
            break;
        }
        default:
            break;
        }
    }
    if (hidden != nullptr) {
        *hidden = std::move(hiddenText);
    }
    return visible;
}

// The search includes node itself and runs in document order. An explicit stack replaces
// recursion, so deep markup costs heap memory and not call stack.
const GumboNode* FirstElement(const GumboNode* node, GumboTag tag) {
    std::vector<const GumboNode*> pending{node};
    while (!pending.empty()) {
        const GumboNode* current = pending.back();
        pending.pop_back();
        if (IsElement(current, tag)) {
            return current;
        }
        if (const GumboVector* children = childrenOf(current)) {
            for (unsigned int index = children->length; index > 0; --index) {
                pending.push_back(static_cast<const GumboNode*>(children->data[index - 1]));
            }
        }
    }
    return nullptr;
}

// The <h1> is tried when the <title> is missing or has no visible text. Only the first element of
// each kind is looked at; an empty result leaves the fallback to the caller.
std::string PageTitle(const HtmlPage& page) {
    for (const GumboTag tag : {GUMBO_TAG_TITLE, GUMBO_TAG_H1}) {
        if (const GumboNode* element = FirstElement(page.Document(), tag)) {
            std::string text = VisibleText(element);
            if (!text.empty()) {
                return text;
            }
        }
    }
    return {};
}
