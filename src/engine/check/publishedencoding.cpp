// The encoding a template set publishes its menu in, and which texts it cannot carry.
#include "publishedencoding.h"

#include <algorithm>

bool IsUndefinedInCp1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

namespace {

// Written unchanged into a Windows-1252 file, or converted to UTF-8 (where they keep their
// numbers and become C1 control characters), the undefined bytes reach the reader as control
// characters, which HTML does not allow in a document: no page shows them as the author meant,
// whichever encoding the set writes. Every defined character of Windows-1252 has a place in both
// encodings, so both cannot carry the same bytes; an encoding that held less would say so here.
bool cannotCarry(unsigned char byte, PublishedEncoding encoding) {
    switch (encoding) {
    case PublishedEncoding::Windows1252:
    case PublishedEncoding::Utf8:
        return IsUndefinedInCp1252(byte);
    }
    return true;
}

} // namespace

const char* PublishedEncodingName(PublishedEncoding encoding) {
    return encoding == PublishedEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

std::vector<unsigned char> UnpublishableBytes(std::string_view cp1252Text, PublishedEncoding encoding) {
    std::vector<unsigned char> found;
    for (const char character : cp1252Text) {
        const auto byte = static_cast<unsigned char>(character);
        if (cannotCarry(byte, encoding) && std::find(found.begin(), found.end(), byte) == found.end()) {
            found.push_back(byte);
        }
    }
    return found;
}
