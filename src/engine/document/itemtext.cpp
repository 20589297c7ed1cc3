// Compact menu item texts: short ones in place, longer ones in an own allocation or in a tree's
// storage.
#include "itemtext.h"

#include "message.h"

#include <limits>
#include <ostream>
#include <stdexcept>

ItemText& ItemText::operator=(const ItemText& other) {
    if (this != &other) {
        assign(other.view());
    }
    return *this;
}

ItemText& ItemText::operator=(ItemText&& other) {
    if (this != &other) {
        if (other.tag() != kStoredTag) {
            release();
            take(other);
        } else {
            assign(other.view());
        }
    }
    return *this;
}

void ItemText::assign(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw LocalizedError<std::length_error>(Message(MessageId::DocumentTextTooLong));
    }
    // Copied before the old text goes: text may be a part of it.
    if (text.size() <= kInlineCapacity) {
        char copy[kInlineCapacity];
        if (!text.empty()) {
            std::memcpy(copy, text.data(), text.size());
        }
        release();
        setShort(std::string_view(copy, text.size()));
        return;
    }
    char* copy = new char[text.size()];
    std::memcpy(copy, text.data(), text.size());
    release();
    setLong(copy, text.size(), kOwnedTag);
}

std::ostream& operator<<(std::ostream& out, const ItemText& text) {
    return out << text.view();
}
