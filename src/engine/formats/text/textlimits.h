// Refusing texts that a text project's lines cannot hold, with a message that names the text.
#pragma once

#include "message.h"

#include <string>
#include <string_view>

// Throws FormatError: what (ProjectItemField: "der Link des Menüpunkts "Home"") holds a NUL byte or
// a line break.
[[noreturn]] void ThrowNotOneLine(bool nulByte, const Message& what);

// Throws unless text fits one line of a text project: no line break (unless lineBreaksAllowed, for
// values that are flattened) and no NUL byte, which ends the text for the reader. describe()
// names the text (a Message) and is built only on failure.
template <typename Describe>
void RequireOneLine(std::string_view text, Describe&& describe, bool lineBreaksAllowed = false) {
    const auto found =
        text.find_first_of(lineBreaksAllowed ? std::string_view("\0", 1) : std::string_view("\r\n\0", 3));
    if (found != std::string_view::npos) {
        ThrowNotOneLine(text[found] == '\0', describe());
    }
}

// A text for quoting in a message: its part before the first line break or NUL byte, followed by
// "..." when it was cut there, in double quotes and cut to a readable length.
std::string QuotedFirstLine(std::string_view text);
