// The node tree a browser's parser builds from an HTML document, for the plain subset of HTML that
// menus are written in. Inside the subset, the parser's tree follows the tags one to one: every
// element ends where its end tag stands, and each run of characters between two tags is one text
// node. Whatever could make the parser deviate from that (implied end tags, elements it closes,
// reopens or moves itself, tables, forms, foreign content, frames) is outside the subset.
#include "documentoutline.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

enum Trait : unsigned {
    InBody = 1u << 0,
    InHead = 1u << 1,
    IsVoid = 1u << 2,
    // Its content is text up to its end tag.
    HasText = 1u << 3,
    // Ends the parser's search for an open list item when a new one starts (unless it is also
    // Transparent).
    Special = 1u << 4,
    Transparent = 1u << 5,
    ClosesParagraph = 1u << 6,
    Paragraph = 1u << 7,
    Heading = 1u << 8,
    Link = 1u << 9,
    ListItem = 1u << 10,
    DefinitionItem = 1u << 11,
};

struct Element {
    std::u16string_view name;
    unsigned traits;
};

constexpr unsigned kBlock = InBody | Special | ClosesParagraph;
constexpr unsigned kHeading = kBlock | Heading;

// The elements of the subset, sorted by name. html, head and body are found where the document
// needs them, and nowhere else.
constexpr Element kElements[] = {
    {u"a", InBody | Link},
    {u"abbr", InBody},
    {u"address", kBlock | Transparent},
    {u"article", kBlock},
    {u"aside", kBlock},
    {u"b", InBody},
    {u"base", InHead | IsVoid},
    {u"bdi", InBody},
    {u"bdo", InBody},
    {u"blockquote", kBlock},
    {u"body", Special},
    {u"br", InBody | IsVoid},
    {u"center", kBlock},
    {u"cite", InBody},
    {u"code", InBody},
    {u"data", InBody},
    {u"dd", kBlock | DefinitionItem},
    {u"del", InBody},
    {u"details", kBlock},
    {u"dfn", InBody},
    {u"div", kBlock | Transparent},
    {u"dl", kBlock},
    {u"dt", kBlock | DefinitionItem},
    {u"em", InBody},
    {u"figcaption", kBlock},
    {u"figure", kBlock},
    {u"footer", kBlock},
    {u"h1", kHeading},
    {u"h2", kHeading},
    {u"h3", kHeading},
    {u"h4", kHeading},
    {u"h5", kHeading},
    {u"h6", kHeading},
    {u"head", 0},
    {u"header", kBlock},
    {u"hgroup", kBlock},
    {u"hr", InBody | IsVoid | ClosesParagraph},
    {u"html", 0},
    {u"i", InBody},
    {u"img", InBody | IsVoid},
    {u"ins", InBody},
    {u"kbd", InBody},
    {u"label", InBody},
    {u"li", kBlock | ListItem},
    {u"link", InHead | IsVoid},
    {u"main", kBlock},
    {u"mark", InBody},
    {u"menu", kBlock},
    {u"meta", InHead | IsVoid},
    {u"nav", kBlock},
    {u"ol", kBlock},
    {u"p", kBlock | Transparent | Paragraph},
    {u"q", InBody},
    {u"s", InBody},
    {u"samp", InBody},
    {u"section", kBlock},
    {u"small", InBody},
    {u"span", InBody},
    {u"strong", InBody},
    {u"style", InHead | InBody | HasText},
    {u"sub", InBody},
    {u"summary", kBlock},
    {u"sup", InBody},
    {u"time", InBody},
    {u"title", InHead | HasText},
    {u"u", InBody},
    {u"ul", kBlock},
    {u"var", InBody},
    {u"wbr", InBody | IsVoid},
};

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QChar asciiLower(QChar c) {
    return c >= u'A' && c <= u'Z' ? QChar(static_cast<char16_t>(c.unicode() + 32)) : c;
}

// The parser folds only ASCII letters: a general case-insensitive comparison would also match
// letters such as U+017F with "s".
bool startsWithAsciiFolded(QStringView text, QStringView lowerPrefix) {
    if (text.size() < lowerPrefix.size()) {
        return false;
    }
    for (qsizetype index = 0; index < lowerPrefix.size(); ++index) {
        if (asciiLower(text[index]) != lowerPrefix[index]) {
            return false;
        }
    }
    return true;
}

bool isAllBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), isBlank);
}

// The element of a tag name as it stands in the text, or null when the subset has none.
const Element* findElement(QStringView name) {
    constexpr qsizetype kLongest = 10;
    char16_t lower[kLongest];
    if (name.size() > kLongest) {
        return nullptr;
    }
    for (qsizetype index = 0; index < name.size(); ++index) {
        lower[index] = asciiLower(name[index]).unicode();
    }
    const std::u16string_view wanted(lower, static_cast<std::size_t>(name.size()));
    const auto found =
        std::lower_bound(std::begin(kElements), std::end(kElements), wanted,
                         [](const Element& element, std::u16string_view key) { return element.name < key; });
    return found != std::end(kElements) && found->name == wanted ? found : nullptr;
}

struct Tag {
    bool isEnd = false;
    const Element* element = nullptr; // null: outside the subset
    bool hasAttributes = false;
    bool hasEventHandler = false;
    qsizetype start = 0;
    qsizetype finish = 0; // past its ">"

    bool is(std::u16string_view name) const { return element != nullptr && element->name == name; }
};

} // namespace

class DocumentOutline::Builder {
public:
    explicit Builder(QStringView text)
        : m_text(text) {}

    std::optional<DocumentOutline> build();

private:
    struct Open {
        int node;
        unsigned traits;
    };

    bool atEnd() const { return m_pos >= m_text.size(); }
    bool startsWith(QStringView lowerPrefix) const {
        return startsWithAsciiFolded(m_text.mid(m_pos), lowerPrefix);
    }
    void skipBlanks() { m_pos = blanksEnd(m_pos); }
    // Where the blanks from position on end.
    qsizetype blanksEnd(qsizetype position) const {
        while (position < m_text.size() && isBlank(m_text[position])) {
            ++position;
        }
        return position;
    }
    // Whether the "<" at position begins markup: a tag, an end tag, a comment or the like. Any
    // other "<" is a character of the text.
    bool isMarkupAt(qsizetype position) const {
        if (position + 1 >= m_text.size()) {
            return false;
        }
        const QChar next = m_text[position + 1];
        return isAsciiLetter(next) || next == u'/' || next == u'!' || next == u'?';
    }
    bool atText() const { return m_text[m_pos] != u'<' || !isMarkupAt(m_pos); }
    // Where the run of text at the current position ends.
    qsizetype textEnd() const {
        qsizetype position = m_pos;
        while (position < m_text.size()) {
            position = m_text.indexOf(u'<', position);
            if (position < 0) {
                return m_text.size();
            }
            if (isMarkupAt(position)) {
                return position;
            }
            ++position;
        }
        return m_text.size();
    }
    Node& node(int index) { return m_outline.m_nodes[static_cast<std::size_t>(index)]; }
    // The tag at the current position ("<" and a letter, or "</" and a letter); nothing when it is
    // another kind of markup or the text ends inside it.
    std::optional<Tag> readTag() const;
    // The start tag of the element name at the current position; nothing for any other tag, and
    // for one with an event handler (or, without attributes allowed, with any attribute).
    std::optional<Tag> readStartTag(std::u16string_view name, bool attributesAllowed) const;
    // A comment at the current position, as a node of parent (none: -1); false when it is one the
    // subset leaves out.
    bool readComment(int parent);
    int addNode(NodeKind kind, qsizetype start, qsizetype end, int parent);
    // The element of tag, a child of parent, with the text content and end tag of a style or a
    // title read as well; -1 when that content does not end.
    int addElement(const Tag& tag, int parent);
    // Blanks, which the parser keeps as a text node of parent, and comments; false at anything
    // else but a tag.
    bool readBlanksAndComments(int parent);
    bool readHead(int html);
    bool readBody(int body);
    // Whether a new element keeps the parser's tree as the tags give it.
    bool startsPlainly(const Element& element) const;
    void push(int index, unsigned traits);
    void pop();
    // Counts the open paragraphs, headings and links of an element with traits opened (by 1)
    // or closed (by -1).
    void countOpen(unsigned traits, int by);

    QStringView m_text;
    qsizetype m_pos = 0;
    DocumentOutline m_outline;
    std::vector<Open> m_open;
    int m_openParagraphs = 0;
    int m_openHeadings = 0;
    int m_openLinks = 0;
};

std::optional<Tag> DocumentOutline::Builder::readTag() const {
    Tag tag;
    tag.start = m_pos;
    qsizetype position = m_pos + 1;
    if (m_text[position] == u'/') {
        tag.isEnd = true;
        ++position;
    }
    if (position >= m_text.size() || !isAsciiLetter(m_text[position])) {
        return std::nullopt; // an ignored or bogus end tag
    }
    const auto endsName = [](QChar c) { return isBlank(c) || c == u'/' || c == u'>'; };
    const qsizetype nameStart = position;
    while (position < m_text.size() && !endsName(m_text[position])) {
        ++position;
    }
    tag.element = findElement(m_text.mid(nameStart, position - nameStart));
    for (;;) {
        position = blanksEnd(position);
        if (position >= m_text.size()) {
            return std::nullopt;
        }
        const QChar c = m_text[position];
        if (c == u'>') {
            tag.finish = position + 1;
            return tag;
        }
        if (c == u'/') {
            ++position;
            continue;
        }
        // An attribute: its name runs to a blank, "/", ">" or "=" (a leading "=" belongs to it).
        const qsizetype attributeStart = position++;
        while (position < m_text.size() && !endsName(m_text[position]) && m_text[position] != u'=') {
            ++position;
        }
        tag.hasAttributes = true;
        if (startsWithAsciiFolded(m_text.mid(attributeStart, position - attributeStart), u"on")) {
            tag.hasEventHandler = true;
        }
        position = blanksEnd(position);
        if (position >= m_text.size() || m_text[position] != u'=') {
            continue;
        }
        position = blanksEnd(position + 1);
        if (position >= m_text.size()) {
            return std::nullopt;
        }
        const QChar quote = m_text[position];
        if (quote == u'"' || quote == u'\'') {
            const qsizetype close = m_text.indexOf(quote, position + 1);
            if (close < 0) {
                return std::nullopt;
            }
            position = close + 1;
        } else {
            while (position < m_text.size() && !isBlank(m_text[position]) && m_text[position] != u'>') {
                ++position;
            }
        }
    }
}

std::optional<Tag> DocumentOutline::Builder::readStartTag(std::u16string_view name,
                                                          bool attributesAllowed) const {
    std::optional<Tag> tag = readTag();
    if (!tag || tag->isEnd || !tag->is(name) || tag->hasEventHandler ||
        (!attributesAllowed && tag->hasAttributes)) {
        return std::nullopt;
    }
    return tag;
}

bool DocumentOutline::Builder::readComment(int parent) {
    // "<!-->" and "<!--->" end at once, and "--!>" ends one as well: the subset keeps to "-->".
    const qsizetype close = m_text.indexOf(u"-->", m_pos + 4);
    const QStringView content = m_text.mid(m_pos + 4);
    if (close < 0 || content.startsWith(u">") || content.startsWith(u"->") ||
        m_text.mid(m_pos, close - m_pos).contains(u"--!>")) {
        return false;
    }
    if (parent >= 0) {
        addNode(NodeKind::Comment, m_pos, close + 3, parent);
    }
    m_pos = close + 3;
    return true;
}

int DocumentOutline::Builder::addNode(NodeKind kind, qsizetype start, qsizetype end, int parent) {
    const int index = static_cast<int>(m_outline.m_nodes.size());
    Node& added = m_outline.m_nodes.emplace_back();
    added.kind = kind;
    added.start = start;
    added.end = end;
    added.parent = parent;
    if (parent >= 0) {
        node(parent).children.push_back(index);
    }
    return index;
}

int DocumentOutline::Builder::addElement(const Tag& tag, int parent) {
    const int index = addNode(NodeKind::Element, tag.start, tag.finish, parent);
    node(index).name = QStringView(tag.element->name);
    node(index).startTagEnd = tag.finish;
    m_pos = tag.finish;
    if ((tag.element->traits & HasText) == 0) {
        return index;
    }
    // The content ends at the first end tag of the element's name.
    const QStringView name(tag.element->name);
    qsizetype close = m_pos;
    for (;;) {
        close = m_text.indexOf(u"</", close);
        if (close < 0) {
            return -1;
        }
        const qsizetype after = close + 2 + name.size();
        if (after < m_text.size() && startsWithAsciiFolded(m_text.mid(close + 2), name) &&
            (isBlank(m_text[after]) || m_text[after] == u'/' || m_text[after] == u'>')) {
            break;
        }
        close += 2;
    }
    if (close > m_pos) {
        addNode(NodeKind::Text, m_pos, close, index);
    }
    m_pos = close;
    const std::optional<Tag> end = readTag();
    if (!end || end->hasAttributes) {
        return -1;
    }
    node(index).end = end->finish;
    m_pos = end->finish;
    return index;
}

bool DocumentOutline::Builder::readBlanksAndComments(int parent) {
    for (;;) {
        if (atEnd()) {
            return false;
        }
        if (atText()) {
            const qsizetype end = textEnd();
            if (!isAllBlank(m_text.mid(m_pos, end - m_pos))) {
                return false;
            }
            addNode(NodeKind::Text, m_pos, end, parent);
            m_pos = end;
        } else if (startsWith(u"<!--")) {
            if (!readComment(parent)) {
                return false;
            }
        } else {
            return true;
        }
    }
}

bool DocumentOutline::Builder::readHead(int html) {
    // Before the head blanks are dropped; comments belong to the html element.
    for (;;) {
        skipBlanks();
        if (!startsWith(u"<!--")) {
            break;
        }
        if (!readComment(html)) {
            return false;
        }
    }
    if (!startsWith(u"<head")) {
        return false;
    }
    const std::optional<Tag> headTag = readStartTag(u"head", false);
    if (!headTag) {
        return false;
    }
    const int head = addElement(*headTag, html);
    // In the head: blanks (any other character would end it), comments and its own elements.
    for (;;) {
        if (!readBlanksAndComments(head)) {
            return false;
        }
        const std::optional<Tag> tag = readTag();
        if (!tag || tag->element == nullptr || tag->hasEventHandler) {
            return false;
        }
        if (tag->isEnd) {
            if (!tag->is(u"head") || tag->hasAttributes) {
                return false;
            }
            node(head).end = tag->finish;
            m_pos = tag->finish;
            break;
        }
        if ((tag->element->traits & InHead) == 0 || addElement(*tag, head) < 0) {
            return false;
        }
    }
    // Between head and body, blanks and comments belong to the html element.
    return readBlanksAndComments(html);
}

bool DocumentOutline::Builder::startsPlainly(const Element& element) const {
    const unsigned traits = element.traits;
    if ((traits & ClosesParagraph) != 0 && m_openParagraphs > 0) {
        return false;
    }
    if ((traits & Heading) != 0 && m_openHeadings > 0) {
        return false;
    }
    if ((traits & Link) != 0 && m_openLinks > 0) {
        return false; // the parser closes the open link first
    }
    if ((traits & (ListItem | DefinitionItem)) != 0) {
        // A new list item closes an open one unless a special element lies between them.
        const unsigned item = traits & (ListItem | DefinitionItem);
        for (auto open = m_open.rbegin(); open != m_open.rend(); ++open) {
            if ((open->traits & item) != 0) {
                return false;
            }
            if ((open->traits & Special) != 0 && (open->traits & Transparent) == 0) {
                break;
            }
        }
    }
    return true;
}

void DocumentOutline::Builder::countOpen(unsigned traits, int by) {
    m_openParagraphs += (traits & Paragraph) != 0 ? by : 0;
    m_openHeadings += (traits & Heading) != 0 ? by : 0;
    m_openLinks += (traits & Link) != 0 ? by : 0;
}

void DocumentOutline::Builder::push(int index, unsigned traits) {
    m_open.push_back({index, traits});
    countOpen(traits, 1);
}

void DocumentOutline::Builder::pop() {
    countOpen(m_open.back().traits, -1);
    m_open.pop_back();
}

bool DocumentOutline::Builder::readBody(int body) {
    m_open.clear();
    push(body, Special);
    for (;;) {
        if (atEnd()) {
            return false;
        }
        const int current = m_open.back().node;
        if (atText()) {
            const qsizetype end = textEnd();
            addNode(NodeKind::Text, m_pos, end, current);
            m_pos = end;
            continue;
        }
        if (startsWith(u"<!--")) {
            if (!readComment(current)) {
                return false;
            }
            continue;
        }
        const std::optional<Tag> tag = readTag();
        if (!tag || tag->element == nullptr || tag->hasEventHandler) {
            return false;
        }
        if (tag->isEnd) {
            if (tag->hasAttributes || QStringView(tag->element->name) != node(current).name) {
                return false;
            }
            node(current).end = tag->finish;
            m_pos = tag->finish;
            if (current == body) {
                m_outline.m_epilogueStart = tag->start;
                return true;
            }
            pop();
            continue;
        }
        const unsigned traits = tag->element->traits;
        if ((traits & InBody) == 0 || !startsPlainly(*tag->element)) {
            return false;
        }
        const int element = addElement(*tag, current);
        if (element < 0) {
            return false;
        }
        // A "/" before ">" does not end an HTML element: it stays open until its end tag.
        if ((traits & (IsVoid | HasText)) == 0) {
            push(element, traits);
        }
    }
}

std::optional<DocumentOutline> DocumentOutline::Builder::build() {
    if (m_text.contains(QChar(u'\0'))) {
        return std::nullopt;
    }
    m_outline.m_nodes.reserve(static_cast<std::size_t>(m_text.size() / 16 + 8));
    // Before the html element: a doctype, comments and blanks, none of them part of the outline.
    for (;;) {
        skipBlanks();
        if (startsWith(u"<!--")) {
            if (!readComment(-1)) {
                return std::nullopt;
            }
        } else if (startsWith(u"<!doctype")) {
            // A ">" ends the doctype wherever it stands.
            const qsizetype close = m_text.indexOf(u'>', m_pos);
            if (close < 0) {
                return std::nullopt;
            }
            m_pos = close + 1;
        } else {
            break;
        }
    }
    m_outline.m_prologEnd = m_pos;
    if (!startsWith(u"<html")) {
        return std::nullopt;
    }
    const std::optional<Tag> htmlTag = readStartTag(u"html", true);
    if (!htmlTag) {
        return std::nullopt;
    }
    const int html = addElement(*htmlTag, -1);
    if (!readHead(html)) {
        return std::nullopt;
    }
    const std::optional<Tag> bodyTag = readStartTag(u"body", true);
    if (!bodyTag) {
        return std::nullopt;
    }
    const int body = addElement(*bodyTag, html);
    if (!readBody(body)) {
        return std::nullopt;
    }
    // After the body: blanks and the html element's end tag, nothing else. The parser puts the
    // blanks into the body, after its last node.
    const qsizetype afterBody = m_pos;
    skipBlanks();
    if (startsWith(u"</html")) {
        const std::optional<Tag> end = readTag();
        if (!end || end->hasAttributes || !end->is(u"html")) {
            return std::nullopt;
        }
        node(html).end = end->finish;
        m_pos = end->finish;
        skipBlanks();
    }
    if (!atEnd()) {
        return std::nullopt;
    }
    const bool blanksAfterBody =
        std::any_of(m_text.begin() + afterBody, m_text.end(), [](QChar c) { return isBlank(c); });
    if (blanksAfterBody) {
        const std::vector<int>& children = node(body).children;
        if (!children.empty() && node(children.back()).kind == NodeKind::Text) {
            node(children.back()).holdsTail = true;
        } else {
            const qsizetype at = m_outline.m_epilogueStart;
            node(addNode(NodeKind::Text, at, at, body)).holdsTail = true;
        }
    }
    return std::move(m_outline);
}

std::optional<DocumentOutline> DocumentOutline::of(QStringView text) {
    return Builder(text).build();
}
