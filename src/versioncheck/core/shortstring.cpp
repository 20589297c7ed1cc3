// Short strings: the texts that callers hand to the plug-in's entry points.
#include "shortstring.h"

std::string shortStringToString(const unsigned char* shortString) {
    if (shortString == nullptr) {
        return {};
    }
    const std::size_t length = shortString[0];
    // The characters are copied, so the caller's buffer may go away once the entry returns.
    return std::string(reinterpret_cast<const char*>(shortString + 1), length);
}
