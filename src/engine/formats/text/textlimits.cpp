// The one-line guard of text project fields and its message.
#include "textlimits.h"

#include "errors.h"
#include "projecttext.h"

std::string QuotedFirstLine(std::string_view text) {
    const auto end = text.find_first_of(std::string_view("\r\n\0", 3));
    if (end == std::string_view::npos) {
        return QuotedForMessage(text);
    }
    return QuotedForMessage(std::string(text.substr(0, end)) + "...");
}

void ThrowNotOneLine(bool nulByte, const Message& what) {
    throw LocalizedError<FormatError>(
        Message(nulByte ? MessageId::ProjectPvfNulCharacter : MessageId::ProjectPvfLineBreak, {what}));
}
