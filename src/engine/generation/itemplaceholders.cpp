// The placeholders that an item's snippet holds and the item's value for each.
#include "itemplaceholders.h"

#include "menutree.h"

namespace {

std::string_view captionOf(const ItemSubject& subject) {
    return subject.item.Caption().view();
}

// "$LinkIDHref$" comes first: it is the href of this file, which may differ from "$Link$". The
// table's own length is checked against kItemPlaceholderCount, so a row added here without it (or
// the count raised without a row) does not compile.
const auto kTable = std::to_array<ItemPlaceholder>({
    {"$LinkIDHref$",
     [](const ItemSubject& s) { return s.useHref ? std::string_view(s.href) : s.record.Link.view(); }},
    {"$LinkTarget$", [](const ItemSubject& s) { return s.record.Target.view(); }},
    {"$Link$", [](const ItemSubject& s) { return s.record.Link.view(); }},
    {"$Linkname$", captionOf},
    {"$LinkID$", [](const ItemSubject& s) { return s.linkId; }},
    {"$FirstLetter$", [](const ItemSubject& s) { return captionOf(s).substr(0, 1); }},
    {"$RestLetter$",
     [](const ItemSubject& s) {
         const std::string_view caption = captionOf(s);
         return caption.substr(caption.empty() ? 0 : 1);
     }},
});
static_assert(kTable.size() == kItemPlaceholderCount);

} // namespace

const std::array<ItemPlaceholder, kItemPlaceholderCount> kItemPlaceholders = kTable;

ItemValues ItemValuesOf(const ItemSubject& subject) {
    ItemValues values;
    for (std::size_t index = 0; index < kItemPlaceholderCount; ++index) {
        values[index] = kItemPlaceholders[index].value(subject);
    }
    return values;
}
