// The refusal of a menu whose texts hold a NUL byte.
#include "nulcheck.h"

#include "menutree.h"
#include "treewalk.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

bool holdsNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

} // namespace

std::optional<Message> NulInMenuMessage(const MenuTree& tree, std::int32_t maxLevel) {
    std::optional<Message> message;
    std::vector<int> positions;
    WalkItemsBelow(tree.Root(), 0, [&](const MenuItem& item, int depth) {
        // The walk still visits later items after the first finding, so each of those visits
        // returns here and the first message stands.
        if (message || depth - 1 > maxLevel) {
            return false;
        }
        // Shrinking drops the steps of a deeper branch just left: after {2, 1, 3}, the fourth
        // child of item 2 gives {2, 4}, named "2.4". This needs each parent to be visited before
        // its children.
        positions.resize(static_cast<std::size_t>(depth));
        positions.back() = item.Position() + 1;
        const TMTItem* record = item.Data();
        // An item with several such texts is reported for one only, the caption before the link
        // and the link before the target. An item without a record has just its caption checked.
        const std::optional<MessageId> field =
            holdsNul(item.Caption())                      ? MessageId::GenerationCaptionNulCharacter
            : record != nullptr && holdsNul(record->Link) ? MessageId::GenerationLinkNulCharacter
            : record != nullptr && holdsNul(record->Target)
                ? std::optional(MessageId::GenerationTargetNulCharacter)
                : std::nullopt;
        if (!field) {
            return true;
        }
        std::string position;
        for (const int step : positions) {
            position += (position.empty() ? "" : ".") + std::to_string(step);
        }
        message = Message(*field, {position});
        return false;
    });
    return message;
}
