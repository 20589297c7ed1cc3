// The node tree a browser's parser builds from an HTML document, for the plain subset of HTML that
// menus are written in. Inside the subset, the parser's tree follows the tags one to one: every
// element ends where its end tag stands, and each run of characters between two tags is one text
// node. Whatever could make the parser deviate from that (implied end tags, elements it closes,
// reopens or moves itself, tables, forms, foreign content, frames) is outside the subset.
#include "documentoutline.h"

#include <algorithm>
#include <iterator>

namespace {

// The elements of the body that the subset admits, besides style and the void ones.
constexpr QStringView kBodyElements[] = {
    u"a",      u"abbr",    u"address", u"article",    u"aside",  u"b",      u"bdi",     u"bdo", u"blockquote",
    u"center", u"cite",    u"code",    u"data",       u"dd",     u"del",    u"details", u"dfn", u"div",
    u"dl",     u"dt",      u"em",      u"figcaption", u"figure", u"footer", u"h1",      u"h2",  u"h3",
    u"h4",     u"h5",      u"h6",      u"header",     u"hgroup", u"i",      u"ins",     u"kbd", u"label",
    u"li",     u"main",    u"mark",    u"menu",       u"nav",    u"ol",     u"p",       u"q",   u"s",
    u"samp",   u"section", u"small",   u"span",       u"strong", u"sub",    u"summary", u"sup", u"time",
    u"u",      u"ul",      u"var"};
constexpr QStringView kBodyVoidElements[] = {u"br", u"hr", u"img", u"wbr"};
// Elements whose start tag closes an open p element.
constexpr QStringView kClosesParagraph[] = {
    u"address", u"article", u"aside",      u"blockquote", u"center",  u"dd",      u"details", u"div",
    u"dl",      u"dt",      u"figcaption", u"figure",     u"footer",  u"h1",      u"h2",      u"h3",
    u"h4",      u"h5",      u"h6",         u"header",     u"hgroup",  u"hr",      u"li",      u"main",
    u"menu",    u"nav",     u"ol",         u"p",          u"section", u"summary", u"ul"};
// The elements of the subset that the parser counts as special: they end its search for an open
// list item when a new one starts (address, div and p excepted).
constexpr QStringView kSpecial[] = {
    u"address", u"article", u"aside", u"blockquote", u"body",    u"center",  u"dd", u"details",
    u"div",     u"dl",      u"dt",    u"figcaption", u"figure",  u"footer",  u"h1", u"h2",
    u"h3",      u"h4",      u"h5",    u"h6",         u"header",  u"hgroup",  u"li", u"main",
    u"menu",    u"nav",     u"ol",    u"p",          u"section", u"summary", u"ul"};
constexpr QStringView kHeadings[] = {u"h1", u"h2", u"h3", u"h4", u"h5", u"h6"};

template <std::size_t size>
bool isOneOf(QStringView name, const QStringView (&names)[size]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAllBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), isBlank);
}

struct Tag {
    bool isEnd = false;
    QString name; // ASCII letters in lower case, as the parser compares them
    bool hasAttributes = false;
    bool hasEventHandler = false;
    qsizetype start = 0;
    qsizetype finish = 0; // past its ">"
};

} // namespace

class DocumentOutline::Builder {
public:
    explicit Builder(QStringView text)
        : m_text(text) {}

    std::optional<DocumentOutline> build();

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    bool startsWith(QStringView prefix) const {
        return m_text.mid(m_pos).startsWith(prefix, Qt::CaseInsensitive);
    }
    void skipBlanks() {
        while (!atEnd() && isBlank(m_text[m_pos])) {
            ++m_pos;
        }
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
    std::optional<Tag> readTag();
    // A comment at the current position, as a node of parent (none: -1); false when it is one the
    // subset leaves out.
    bool readComment(int parent);
    // The element of tag, a child of parent.
    int addElement(const Tag& tag, int parent);
    int addNode(NodeKind kind, qsizetype start, qsizetype end, int parent);
    // The text content of a style or title element, up to its end tag, and that end tag.
    bool readTextContent(int element);
    bool readHead(int html);
    bool readBody(int body);
    // Whether a new element of that name keeps the parser's tree as the tags give it.
    bool startsPlainly(QStringView name) const;

    QStringView m_text;
    qsizetype m_pos = 0;
    DocumentOutline m_outline;
    std::vector<int> m_open;
};

std::optional<Tag> DocumentOutline::Builder::readTag() {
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
    while (position < m_text.size() && !endsName(m_text[position])) {
        const QChar c = m_text[position++];
        tag.name += c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
    }
    for (;;) {
        while (position < m_text.size() && isBlank(m_text[position])) {
            ++position;
        }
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
        const qsizetype nameStart = position++;
        while (position < m_text.size() && !endsName(m_text[position]) && m_text[position] != u'=') {
            ++position;
        }
        tag.hasAttributes = true;
        if (m_text.mid(nameStart, position - nameStart).startsWith(u"on", Qt::CaseInsensitive)) {
            tag.hasEventHandler = true;
        }
        while (position < m_text.size() && isBlank(m_text[position])) {
            ++position;
        }
        if (position >= m_text.size() || m_text[position] != u'=') {
            continue;
        }
        ++position;
        while (position < m_text.size() && isBlank(m_text[position])) {
            ++position;
        }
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

bool DocumentOutline::Builder::readComment(int parent) {
    // "<!-->" and "<!--->" end at once, and "--!>" ends one as well: the subset keeps to "-->".
    const qsizetype close = m_text.indexOf(u"-->", m_pos + 4);
    if (close < 0 || m_text.mid(m_pos + 4).startsWith(u">") || m_text.mid(m_pos + 4).startsWith(u"->") ||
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
    Node node;
    node.kind = kind;
    node.start = start;
    node.end = end;
    node.parent = parent;
    m_outline.m_nodes.push_back(std::move(node));
    if (parent >= 0) {
        m_outline.m_nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    }
    return index;
}

int DocumentOutline::Builder::addElement(const Tag& tag, int parent) {
    const int index = addNode(NodeKind::Element, tag.start, tag.finish, parent);
    Node& node = m_outline.m_nodes[static_cast<std::size_t>(index)];
    node.name = tag.name;
    node.startTagEnd = tag.finish;
    return index;
}

bool DocumentOutline::Builder::readTextContent(int element) {
    const QString name = m_outline.m_nodes[static_cast<std::size_t>(element)].name;
    qsizetype close = m_pos;
    for (;;) {
        close = m_text.indexOf(u"</", close);
        if (close < 0) {
            return false;
        }
        const qsizetype after = close + 2 + name.size();
        if (m_text.mid(close + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0 &&
            after < m_text.size() &&
            (isBlank(m_text[after]) || m_text[after] == u'/' || m_text[after] == u'>')) {
            break;
        }
        close += 2;
    }
    if (close > m_pos) {
        addNode(NodeKind::Text, m_pos, close, element);
    }
    m_pos = close;
    const std::optional<Tag> end = readTag();
    if (!end || end->hasAttributes) {
        return false;
    }
    m_outline.m_nodes[static_cast<std::size_t>(element)].end = end->finish;
    m_pos = end->finish;
    return true;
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
    if (!startsWith(u"<h")) {
        return false;
    }
    const std::optional<Tag> headTag = readTag();
    if (!headTag || headTag->isEnd || headTag->name != u"head" || headTag->hasAttributes) {
        return false;
    }
    const int head = addElement(*headTag, html);
    m_pos = headTag->finish;
    for (;;) {
        if (atEnd()) {
            return false;
        }
        if (m_text[m_pos] != u'<' || !isMarkupAt(m_pos)) {
            // Only blanks stay in the head; any other character would end it.
            const qsizetype end = textEnd();
            if (!isAllBlank(m_text.mid(m_pos, end - m_pos))) {
                return false;
            }
            addNode(NodeKind::Text, m_pos, end, head);
            m_pos = end;
            continue;
        }
        if (startsWith(u"<!--")) {
            if (!readComment(head)) {
                return false;
            }
            continue;
        }
        const std::optional<Tag> tag = readTag();
        if (!tag || tag->hasEventHandler) {
            return false;
        }
        if (tag->isEnd) {
            if (tag->name != u"head" || tag->hasAttributes) {
                return false;
            }
            m_outline.m_nodes[static_cast<std::size_t>(head)].end = tag->finish;
            m_pos = tag->finish;
            break;
        }
        const int element = addElement(*tag, head);
        m_pos = tag->finish;
        if (tag->name == u"title" || tag->name == u"style") {
            if (!readTextContent(element)) {
                return false;
            }
        } else if (tag->name != u"meta" && tag->name != u"link" && tag->name != u"base") {
            return false;
        }
    }
    // Between head and body, blanks and comments belong to the html element.
    for (;;) {
        if (atEnd()) {
            return false;
        }
        if (m_text[m_pos] != u'<' || !isMarkupAt(m_pos)) {
            const qsizetype end = textEnd();
            if (!isAllBlank(m_text.mid(m_pos, end - m_pos))) {
                return false;
            }
            addNode(NodeKind::Text, m_pos, end, html);
            m_pos = end;
        } else if (startsWith(u"<!--")) {
            if (!readComment(html)) {
                return false;
            }
        } else {
            return true;
        }
    }
}

bool DocumentOutline::Builder::startsPlainly(QStringView name) const {
    const auto isOpen = [this](auto test) {
        return std::any_of(m_open.begin(), m_open.end(), [&](int index) {
            return test(QStringView(m_outline.m_nodes[static_cast<std::size_t>(index)].name));
        });
    };
    if (isOneOf(name, kClosesParagraph) && isOpen([](QStringView open) { return open == u"p"; })) {
        return false;
    }
    if (isOneOf(name, kHeadings) && isOpen([](QStringView open) { return isOneOf(open, kHeadings); })) {
        return false;
    }
    if (name == u"a" && isOpen([](QStringView open) { return open == u"a"; })) {
        return false; // the parser closes the open link first
    }
    if (name == u"li" || name == u"dd" || name == u"dt") {
        // A new list item closes an open one unless a special element lies between them.
        for (auto open = m_open.rbegin(); open != m_open.rend(); ++open) {
            const QStringView openName = m_outline.m_nodes[static_cast<std::size_t>(*open)].name;
            if (name == u"li" ? openName == u"li" : (openName == u"dd" || openName == u"dt")) {
                return false;
            }
            if (isOneOf(openName, kSpecial) && openName != u"address" && openName != u"div" &&
                openName != u"p") {
                break;
            }
        }
    }
    return true;
}

bool DocumentOutline::Builder::readBody(int body) {
    m_open = {body};
    for (;;) {
        if (atEnd()) {
            return false;
        }
        const int current = m_open.back();
        if (m_text[m_pos] != u'<' || !isMarkupAt(m_pos)) {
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
        if (!tag || tag->hasEventHandler) {
            return false;
        }
        if (tag->isEnd) {
            Node& open = m_outline.m_nodes[static_cast<std::size_t>(current)];
            if (tag->hasAttributes || tag->name != open.name) {
                return false;
            }
            m_pos = tag->finish;
            if (current == body) {
                m_outline.m_epilogueStart = tag->start;
                open.end = tag->finish;
                return true;
            }
            open.end = tag->finish;
            m_open.pop_back();
            continue;
        }
        m_pos = tag->finish;
        if (tag->name == u"style") {
            if (!readTextContent(addElement(*tag, current))) {
                return false;
            }
        } else if (isOneOf(tag->name, kBodyVoidElements)) {
            if (!startsPlainly(tag->name)) {
                return false;
            }
            addElement(*tag, current);
        } else if (isOneOf(tag->name, kBodyElements)) {
            if (!startsPlainly(tag->name)) {
                return false;
            }
            // A "/" before ">" does not end an HTML element: it stays open until its end tag.
            m_open.push_back(addElement(*tag, current));
        } else {
            return false;
        }
    }
}

std::optional<DocumentOutline> DocumentOutline::Builder::build() {
    if (m_text.contains(QChar(u'\0'))) {
        return std::nullopt;
    }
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
    const std::optional<Tag> htmlTag = readTag();
    if (!htmlTag || htmlTag->isEnd || htmlTag->name != u"html" || htmlTag->hasEventHandler) {
        return std::nullopt;
    }
    const int html = addElement(*htmlTag, -1);
    m_pos = htmlTag->finish;
    if (!readHead(html)) {
        return std::nullopt;
    }
    const std::optional<Tag> bodyTag = readTag();
    if (!bodyTag || bodyTag->isEnd || bodyTag->name != u"body" || bodyTag->hasEventHandler) {
        return std::nullopt;
    }
    const int body = addElement(*bodyTag, html);
    m_pos = bodyTag->finish;
    if (!readBody(body)) {
        return std::nullopt;
    }
    // After the body: blanks and the html element's end tag, nothing else. The parser puts the
    // blanks into the body, after its last node.
    bool blanksAfterBody = false;
    const auto skipBlanksAfterBody = [&] {
        const qsizetype before = m_pos;
        skipBlanks();
        blanksAfterBody = blanksAfterBody || m_pos > before;
    };
    skipBlanksAfterBody();
    if (startsWith(u"</html")) {
        const std::optional<Tag> end = readTag();
        if (!end || end->hasAttributes || end->name != u"html") {
            return std::nullopt;
        }
        m_outline.m_nodes[static_cast<std::size_t>(html)].end = end->finish;
        m_pos = end->finish;
        skipBlanksAfterBody();
    }
    if (!atEnd()) {
        return std::nullopt;
    }
    if (blanksAfterBody) {
        const std::vector<int>& children = m_outline.m_nodes[static_cast<std::size_t>(body)].children;
        if (!children.empty() &&
            m_outline.m_nodes[static_cast<std::size_t>(children.back())].kind == NodeKind::Text) {
            m_outline.m_nodes[static_cast<std::size_t>(children.back())].holdsTail = true;
        } else {
            const qsizetype at = m_outline.m_epilogueStart;
            m_outline.m_nodes[static_cast<std::size_t>(addNode(NodeKind::Text, at, at, body))].holdsTail =
                true;
        }
    }
    return std::move(m_outline);
}

std::optional<DocumentOutline> DocumentOutline::of(QStringView text) {
    return Builder(text).build();
}
