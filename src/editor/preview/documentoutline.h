// The node tree a browser's parser builds from an HTML document, worked out from the text for the
// plain subset of HTML that menus are written in, with where each node stands in the text. The
// preview compares the outlines of the shown and the new text to replace only the nodes that
// changed.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class DocumentOutline {
public:
    enum class NodeKind { Element, Text, Comment };

    struct Node {
        NodeKind kind = NodeKind::Text;
        // An element's tag name in lower case (static text); empty for the other kinds.
        QStringView name;
        // The node's source: from the start of its start tag (or its first character) to the end of
        // its end tag (or past its last character).
        qsizetype start = 0;
        qsizetype end = 0;
        // Where an element's start tag ends.
        qsizetype startTagEnd = 0;
        int parent = -1;
        std::vector<int> children;
        // A text node of the body that also holds the blanks after the body's end tag (the parser
        // puts them there): it is more than its source. Such a node has no source of its own when
        // the body ends with an element.
        bool holdsTail = false;
    };

    // The outline of text, or nothing when the text leaves the subset whose parse the outline
    // knows: an explicit html, head and body, strictly nested elements of a known set with their
    // end tags, and nothing that would make the parser move, close or reopen an element on its
    // own. A document with a script element or an event handler attribute has none either: its
    // scripts must run again on every change, which only a new document gives.
    static std::optional<DocumentOutline> of(QStringView text);

    // The html element is node 0.
    const Node& node(int index) const { return m_nodes[static_cast<std::size_t>(index)]; }
    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    // What precedes the html element (doctype, comments and blanks) ends here.
    qsizetype prologEnd() const { return m_prologEnd; }
    // The body's end tag starts here; what follows it is blanks and the html element's end tag.
    qsizetype epilogueStart() const { return m_epilogueStart; }

private:
    class Builder;
    std::vector<Node> m_nodes;
    qsizetype m_prologEnd = 0;
    qsizetype m_epilogueStart = 0;
};
