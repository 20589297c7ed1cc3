// A NUL in a binary project's item texts: the mark of damaged bytes.
#include "binarydamage.h"

#include "errors.h"
#include "projecttext.h"

#include <algorithm>

bool HoldsDamagedByte(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

std::string ReadableForMessage(std::string_view text) {
    std::string readable(text);
    // The cast matters where char is signed: a byte such as 0xC3 would count as negative, so below
    // 0x20, and text outside ASCII would turn into question marks. Tabs and line breaks are
    // replaced too, one for one.
    std::replace_if(
        readable.begin(), readable.end(),
        [](char character) { return static_cast<unsigned char>(character) < 0x20; }, '?');
    return QuotedForMessage(readable);
}

void ThrowDamaged(const Message& what) {
    throw LocalizedError<FormatError>(Message(MessageId::ProjectPvbDamaged, {what}));
}

void ThrowRecordCut(const std::string& caption) {
    throw LocalizedError<FormatError>(Message(MessageId::ProjectPvbRecordCut, {caption}));
}
