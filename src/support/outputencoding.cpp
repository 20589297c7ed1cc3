// The character encoding of the files a template set makes, and the conversion of the engine's
// Windows-1252 texts into it.
#include "outputencoding.h"

#include "cp1252.h"
#include "cstring.h"

OutputEncoding OutputEncodingNamed(std::string_view name) {
    const std::string trimmed = TrimBlanks(name);
    return SameTextAscii(trimmed, "UTF-8") || SameTextAscii(trimmed, "utf8") ? OutputEncoding::Utf8
                                                                             : OutputEncoding::Windows1252;
}

std::string ToOutputEncoding(std::string_view cp1252, OutputEncoding encoding) {
    return encoding == OutputEncoding::Utf8 ? Cp1252ToUtf8(cp1252) : std::string(cp1252);
}
