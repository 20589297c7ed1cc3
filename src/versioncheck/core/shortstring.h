// Short strings: the texts that callers hand to the plug-in's entry points.
#pragma once

#include <string>

// A short string is a length byte followed by that many single-byte characters, without a
// terminating zero. A null pointer counts as the empty text.
std::string shortStringToString(const unsigned char* shortString);
