// The smallest replacement of nodes that turns the shown document into the parse of a new text.
#include "documentpatch.h"

namespace {

using Node = DocumentOutline::Node;

QStringView sourceOf(const Node& node, QStringView text) {
    return text.mid(node.start, node.end - node.start);
}

// Nodes with the same source in the same place are the same nodes: the outline's subset is parsed
// the same wherever it stands. A node that holds the blanks after the body also needs those.
bool sameNode(const Node& shown, QStringView shownText, const Node& next, QStringView nextText) {
    return shown.kind == next.kind && shown.holdsTail == next.holdsTail &&
           sourceOf(shown, shownText) == sourceOf(next, nextText);
}

bool sameStartTag(const Node& shown, QStringView shownText, const Node& next, QStringView nextText) {
    return shown.kind == DocumentOutline::NodeKind::Element &&
           next.kind == DocumentOutline::NodeKind::Element &&
           shownText.mid(shown.start, shown.startTagEnd - shown.start) ==
               nextText.mid(next.start, next.startTagEnd - next.start);
}

} // namespace

std::optional<DocumentPatch> documentPatch(const DocumentOutline& shown, QStringView shownText,
                                           const DocumentOutline& next, QStringView nextText) {
    if (shownText.left(shown.prologEnd()) != nextText.left(next.prologEnd()) ||
        shownText.mid(shown.epilogueStart()) != nextText.mid(next.epilogueStart()) ||
        !sameStartTag(shown.node(0), shownText, next.node(0), nextText)) {
        return std::nullopt;
    }
    DocumentPatch patch;
    int shownParent = 0;
    int nextParent = 0;
    for (;;) {
        const std::vector<int>& shownChildren = shown.node(shownParent).children;
        const std::vector<int>& nextChildren = next.node(nextParent).children;
        const auto shownChild = [&](std::size_t index) -> const Node& {
            return shown.node(shownChildren[index]);
        };
        const auto nextChild = [&](std::size_t index) -> const Node& {
            return next.node(nextChildren[index]);
        };
        const std::size_t common = std::min(shownChildren.size(), nextChildren.size());
        std::size_t same = 0;
        while (same < common && sameNode(shownChild(same), shownText, nextChild(same), nextText)) {
            ++same;
        }
        std::size_t sameAtEnd = 0;
        while (sameAtEnd < common - same &&
               sameNode(shownChild(shownChildren.size() - 1 - sameAtEnd), shownText,
                        nextChild(nextChildren.size() - 1 - sameAtEnd), nextText)) {
            ++sameAtEnd;
        }
        const std::size_t shownEnd = shownChildren.size() - sameAtEnd;
        const std::size_t nextEnd = nextChildren.size() - sameAtEnd;
        patch.parentName = shown.node(shownParent).name.toString();
        patch.childCount = static_cast<int>(shownChildren.size());
        patch.from = static_cast<int>(same);
        patch.to = static_cast<int>(shownEnd);
        if (same == shownEnd && same == nextEnd) {
            // The same nodes: the texts differ at most in how an end tag is spelled.
            return patch;
        }
        // One element changed inside, its start tag kept: the change lies within it.
        if (shownEnd - same == 1 && nextEnd - same == 1 &&
            sameStartTag(shownChild(same), shownText, nextChild(same), nextText)) {
            patch.path.append(static_cast<int>(same));
            shownParent = shownChildren[same];
            nextParent = nextChildren[same];
            continue;
        }
        // The html element's and the head's own nodes load files, name the charset or the base
        // of the links, or are the head and the body themselves: a new document takes them in.
        if (patch.path.isEmpty() || patch.parentName == u"head") {
            return std::nullopt;
        }
        for (std::size_t index = same; index < shownEnd; ++index) {
            if (shownChild(index).holdsTail) {
                return std::nullopt;
            }
        }
        for (std::size_t index = same; index < nextEnd; ++index) {
            if (nextChild(index).holdsTail) {
                return std::nullopt;
            }
        }
        if (same < nextEnd) {
            const qsizetype start = nextChild(same).start;
            patch.html = nextText.mid(start, nextChild(nextEnd - 1).end - start).toString();
        }
        return patch;
    }
}
