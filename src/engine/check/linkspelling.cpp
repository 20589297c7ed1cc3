// What in a link the published menu cannot carry as it is, and the link as it should be.
#include "linkspelling.h"

#include "cp1252.h"

#include <algorithm>

namespace {

// A browser drops these around a link: the C0 control characters and the blank.
bool isBlankOrControl(unsigned char byte) {
    return byte <= 0x20;
}

bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// Removed inside a link by a browser, not escaped.
bool isLineOrTab(unsigned char byte) {
    return byte == '\t' || byte == '\n' || byte == '\r';
}

bool isHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'F') ||
           (character >= 'a' && character <= 'f');
}

void appendEscape(std::string& text, unsigned char byte) {
    static const char kDigits[] = "0123456789ABCDEF";
    text += '%';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
}

void note(std::vector<LinkFault>& faults, LinkFault fault) {
    if (std::find(faults.begin(), faults.end(), fault) == faults.end()) {
        faults.push_back(fault);
    }
}

// The fault of one byte inside the link, if any, with what replaces it in the corrected link.
void examineInner(std::string_view link, std::size_t at, bool inQuery, PublishedEncoding encoding,
                  LinkSpelling& spelling) {
    const char character = link[at];
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"') {
        note(spelling.faults, LinkFault::Quote);
        appendEscape(spelling.corrected, byte);
    } else if (character == '<' || character == '>') {
        note(spelling.faults, LinkFault::AngleBracket);
        appendEscape(spelling.corrected, byte);
    } else if (character == ' ') {
        note(spelling.faults, LinkFault::Blank);
        appendEscape(spelling.corrected, byte);
    } else if (isControl(byte)) {
        note(spelling.faults, LinkFault::ControlCharacter);
        if (!isLineOrTab(byte)) {
            appendEscape(spelling.corrected, byte);
        }
    } else if (character == '%' &&
               !(at + 2 < link.size() && isHexDigit(link[at + 1]) && isHexDigit(link[at + 2]))) {
        note(spelling.faults, LinkFault::LonePercent);
        appendEscape(spelling.corrected, byte);
    } else if (byte >= 0x80 && inQuery && encoding == PublishedEncoding::Windows1252) {
        // A browser sends a query in the encoding of the page that holds the link; the server
        // behind it almost always expects UTF-8. The path and the fragment go as UTF-8 anyway.
        note(spelling.faults, LinkFault::NonAsciiInQuery);
        for (const char utf8Byte : Cp1252ToUtf8(link.substr(at, 1))) {
            appendEscape(spelling.corrected, static_cast<unsigned char>(utf8Byte));
        }
    } else {
        spelling.corrected += character;
    }
}

} // namespace

std::string_view TrimLinkBlanks(std::string_view cp1252Link) {
    std::size_t first = 0;
    std::size_t end = cp1252Link.size();
    while (first < end && isBlankOrControl(static_cast<unsigned char>(cp1252Link[first]))) {
        ++first;
    }
    while (end > first && isBlankOrControl(static_cast<unsigned char>(cp1252Link[end - 1]))) {
        --end;
    }
    return cp1252Link.substr(first, end - first);
}

LinkSpelling ExamineLink(std::string_view cp1252Link, PublishedEncoding encoding) {
    LinkSpelling spelling;
    const std::string_view inner = TrimLinkBlanks(cp1252Link);
    const std::size_t innerBegin = static_cast<std::size_t>(inner.data() - cp1252Link.data());
    const std::size_t innerEnd = innerBegin + inner.size();
    // The query runs from a "?" that stands before any "#" up to the next "#".
    std::size_t queryBegin = std::string_view::npos;
    std::size_t queryEnd = std::string_view::npos;
    const std::size_t mark = cp1252Link.find_first_of("?#", innerBegin);
    if (mark != std::string_view::npos && cp1252Link[mark] == '?') {
        queryBegin = mark + 1;
        queryEnd = cp1252Link.find('#', queryBegin);
    }
    for (std::size_t at = 0; at < cp1252Link.size(); ++at) {
        if (at >= innerBegin && at < innerEnd) {
            const bool inQuery = queryBegin != std::string_view::npos && at >= queryBegin && at < queryEnd;
            examineInner(cp1252Link.substr(0, innerEnd), at, inQuery, encoding, spelling);
            continue;
        }
        const auto byte = static_cast<unsigned char>(cp1252Link[at]);
        note(spelling.faults, byte == ' ' ? LinkFault::Blank : LinkFault::ControlCharacter);
    }
    return spelling;
}
