// Refusing settings and item texts that no project file can hold.
#include "storablesettings.h"

#include "errors.h"
#include "hwhtml.h"
#include "message.h"
#include "textlimits.h"
#include "treewalk.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// Checks a document's settings and items before a save, throwing at the first text that cannot be
// stored. SaveProject calls both checks before it sets up any file, so a refusal leaves the saved
// project untouched.
bool holdsNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

} // namespace

void RequireStorableSettings(const ThwHTML& document) {
    // Uses StoreSettings with a writer that only inspects, so the texts checked are the very ones
    // a save would write, colours included.
    document.StoreSettings([](std::string_view key, const std::string& text) {
        if (holdsNul(text)) {
            throw LocalizedError<FormatError>(
                Message(MessageId::ProjectSettingNulCharacter, {std::string(key)}));
        }
        if (text.find_first_of("\r\n") != std::string::npos) {
            throw LocalizedError<FormatError>(
                Message(MessageId::ProjectSettingLineBreak, {std::string(key)}));
        }
    });
}

void RequireStorableItems(const ThwHTML& document) {
    // Lets items without data go through the same link and target tests; being static, it needs no
    // capture in the lambda.
    static const TMTItem kNoData;
    WalkItemsBelow(document.Tree().Root(), 0, [](const MenuItem& item, int) {
        const TMTItem& data = item.Data() != nullptr ? *item.Data() : kNoData;
        // The first bad field wins, in the order caption, link, target. The explicit optional
        // gives the last two branches a common type.
        const std::optional<MessageId> field =
            holdsNul(item.Caption()) ? MessageId::ProjectItemCaptionNulCharacter
            : holdsNul(data.Link)    ? MessageId::ProjectItemLinkNulCharacter
            : holdsNul(data.Target)  ? std::optional(MessageId::ProjectItemTargetNulCharacter)
                                     : std::nullopt;
        if (field) {
            throw LocalizedError<FormatError>(Message(*field, {QuotedFirstLine(item.Caption())}));
        }
        // True sends the walk below this item as well, so levels deeper than the two that
        // WriteTextTree writes are also checked.
        return true;
    });
}
