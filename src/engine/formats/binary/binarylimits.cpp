// The length guard of binary project strings and its message.
#include "binarylimits.h"

#include "errors.h"

void ThrowStringTooLong(std::size_t length, const Message& what) {
    throw LocalizedError<FormatError>(
        Message(MessageId::ProjectPvbTextTooLong, {what, std::to_string(length)}));
}
