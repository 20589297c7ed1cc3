// The character encoding of the files a template set makes, and the conversion of the engine's
// Windows-1252 texts into it.
#pragma once

#include <string>
#include <string_view>

enum class OutputEncoding {
    Windows1252, // the engine's own bytes, unchanged
    Utf8,
};

// The encoding a template set names: "UTF-8" or "utf8" in any letter case (blanks around it
// ignored) is UTF-8; anything else, an empty value included, keeps Windows-1252.
OutputEncoding OutputEncodingNamed(std::string_view name);

// A Windows-1252 text as it stands in a file of that encoding: unchanged for Windows-1252, and for
// UTF-8 converted character by character without a byte order mark. The five bytes the code page
// leaves undefined become the control characters of the same number (U+0081, U+008D, U+008F,
// U+0090, U+009D), as web browsers decode them.
std::string ToOutputEncoding(std::string_view cp1252, OutputEncoding encoding);
