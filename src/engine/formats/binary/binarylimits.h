// Refusing texts that a binary project's 16-bit string lengths cannot hold, with a message that
// names what is too long.
#pragma once

#include "binarysection.h"
#include "message.h"

#include <cstddef>
#include <string>
#include <string_view>

// Throws FormatError for a text of length bytes; what names it (ProjectItemField: "die Beschriftung
// des Menüpunkts "Home"").
[[noreturn]] void ThrowStringTooLong(std::size_t length, const Message& what);

// Throws unless text fits a 16-bit length; describe() names the text (a Message), built only on failure.
template <typename Describe>
void RequireStringFits(std::string_view text, Describe&& describe) {
    if (text.size() > kMaxSectionStringLength) {
        ThrowStringTooLong(text.size(), describe());
    }
}
