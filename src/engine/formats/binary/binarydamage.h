// Recognising a binary project whose bytes were damaged: an item's text then holds a NUL, which
// no save writes there (it refuses such a menu), because a length that no longer fits makes the
// reader take the lengths and level bytes of the records after it into the text.
#pragma once

#include "message.h"

#include <string>
#include <string_view>

// Whether an item's text read from a binary project marks the file as damaged. Only NUL does:
// every other byte, control characters included, is one a save keeps.
bool HoldsDamagedByte(std::string_view text);

// text quoted for a message, its control characters shown as "?" so that the message reads.
std::string ReadableForMessage(std::string_view text);

// Throws FormatError: the file is damaged, what (a Message) holds a null character.
[[noreturn]] void ThrowDamaged(const Message& what);

// Throws FormatError: the file is damaged, the record of the item named caption (quoted) runs past
// the end of its section.
[[noreturn]] void ThrowRecordCut(const std::string& caption);

// Throws FormatError ("Die Datei ist beschädigt: ...") when text holds such a byte; describe()
// names the text (ProjectItemField), built only on failure.
template <typename Describe>
void RequireUndamaged(std::string_view text, Describe&& describe) {
    if (HoldsDamagedByte(text)) {
        ThrowDamaged(describe());
    }
}
