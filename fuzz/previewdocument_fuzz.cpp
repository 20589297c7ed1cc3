// Fuzzes what the preview works out from the text of a generated menu file, which comes from the
// project and a template set, both perhaps received from someone else: the outline of a document
// and the patch from one document to another. The input is the shown text, a NUL byte and the new
// text (without a NUL, both are the same). Every outline and patch must stay within its text.
#include "documentoutline.h"
#include "documentpatch.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void checkOutline(const DocumentOutline& outline, const QString& text) {
    check(outline.nodeCount() > 0);
    check(outline.prologEnd() >= 0 && outline.prologEnd() <= outline.epilogueStart());
    check(outline.epilogueStart() <= text.size());
    for (int index = 0; index < outline.nodeCount(); ++index) {
        const DocumentOutline::Node& node = outline.node(index);
        check(node.start >= 0 && node.start <= node.end && node.end <= text.size());
        if (node.kind == DocumentOutline::NodeKind::Element) {
            check(node.startTagEnd >= node.start && node.startTagEnd <= node.end);
        }
        check(index == 0 ? node.parent == -1 : node.parent >= 0 && node.parent < index);
        for (const int child : node.children) {
            check(child > index && child < outline.nodeCount() && outline.node(child).parent == index);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string_view shownBytes = bytes.substr(0, split);
    const std::string_view nextBytes = split == std::string_view::npos ? bytes : bytes.substr(split + 1);
    const QString shownText = QString::fromUtf8(shownBytes.data(), static_cast<qsizetype>(shownBytes.size()));
    const QString nextText = QString::fromUtf8(nextBytes.data(), static_cast<qsizetype>(nextBytes.size()));

    const std::optional<DocumentOutline> shown = DocumentOutline::of(shownText);
    const std::optional<DocumentOutline> next = DocumentOutline::of(nextText);
    if (shown) {
        checkOutline(*shown, shownText);
    }
    if (next) {
        checkOutline(*next, nextText);
    }
    if (shown && next) {
        if (const std::optional<DocumentPatch> patch = documentPatch(*shown, shownText, *next, nextText)) {
            check(patch->from >= 0 && patch->from <= patch->to && patch->to <= patch->childCount);
        }
    }
    return 0;
}
