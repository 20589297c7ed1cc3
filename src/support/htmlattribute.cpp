// Texts of the engine (Windows-1252 bytes) made fit to stand between the double quotes of an HTML
// attribute value.
#include "htmlattribute.h"

#include "cstring.h"

#include <array>

namespace {

constexpr bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text at position (an "&") begins a character reference: a name, a decimal or a
// hexadecimal number, ended by ";".
bool beginsCharacterReference(std::string_view text, std::size_t position) {
    std::size_t at = position + 1;
    std::size_t digits = 0;
    if (at < text.size() && text[at] == '#') {
        ++at;
        const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
        at += hex ? 1 : 0;
        while (at < text.size() && (hex ? HexDigitValue(text[at]) >= 0 : isAsciiDigit(text[at]))) {
            ++at;
            ++digits;
        }
    } else {
        while (at < text.size() && (isAsciiLetter(text[at]) || (digits > 0 && isAsciiDigit(text[at])))) {
            ++at;
            ++digits;
        }
    }
    return digits > 0 && at < text.size() && text[at] == ';';
}

// The bytes that a link keeps as they are: letters, digits and the marks that may stand in a URL;
// "&", "%", "#", "[", "]" and "\" have rules of their own.
constexpr std::array<bool, 256> kPlainUrlBytes = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        const auto candidate = static_cast<char>(byte);
        table[byte] = isAsciiLetter(candidate) || isAsciiDigit(candidate) ||
                      std::string_view("!$'()*+,-./:;=?@_~").find(candidate) != std::string_view::npos;
    }
    return table;
}();

bool isPlainUrlByte(char c) {
    return kPlainUrlBytes[static_cast<unsigned char>(c)];
}

// The length of the scheme with its ":" ("http:" gives 5), or 0 for a link without one. A single
// letter is a drive ("C:"), not a scheme.
std::size_t schemeLength(std::string_view link) {
    if (link.empty() || !isAsciiLetter(link.front())) {
        return 0;
    }
    std::size_t at = 1;
    while (at < link.size() && (isAsciiLetter(link[at]) || isAsciiDigit(link[at]) || link[at] == '+' ||
                                link[at] == '-' || link[at] == '.')) {
        ++at;
    }
    return at < link.size() && link[at] == ':' && at > 1 ? at + 1 : 0;
}

bool readsBackslashAsSlash(std::string_view scheme) {
    if (scheme.empty()) {
        return true; // relative: resolved against a page of one of these schemes
    }
    static constexpr std::array<std::string_view, 6> kSpecial = {
        "http:", "https:", "file:", "ftp:", "ws:", "wss:"};
    for (const std::string_view special : kSpecial) {
        if (SameTextAscii(scheme, special)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string EscapeForAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += beginsCharacterReference(text, at) ? "&" : "&amp;";
            break;
        default:
            out += text[at];
        }
    }
    return out;
}

namespace {

// The link rule, with "&" written as a character reference or as it is.
std::string mendLink(std::string_view link, bool encodeHighBytes, bool ampersandReference,
                     const LinkChangeListener& changed) {
    const std::string_view text = TrimLinkBlanks(link);
    const auto offset = static_cast<std::size_t>(text.data() - link.data());
    const std::size_t scheme = schemeLength(text);
    const bool backslashIsSlash = readsBackslashAsSlash(text.substr(0, scheme));
    // The host, after "//": where "[" and "]" enclose an IPv6 address.
    std::size_t hostBegin = std::string_view::npos;
    std::size_t hostEnd = std::string_view::npos;
    if (text.substr(scheme, 2) == "//") {
        hostBegin = scheme + 2;
        hostEnd = text.find_first_of("/\\?#", hostBegin);
        if (hostEnd == std::string_view::npos) {
            hostEnd = text.size();
        }
    }
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    bool inPath = true;
    bool inFragment = false;
    const auto staysAsItIs = [encodeHighBytes](char c) {
        return (static_cast<unsigned char>(c) >= 0x80 && !encodeHighBytes) || isPlainUrlByte(c);
    };
    const auto change = [&](std::size_t at, LinkChange how) {
        if (changed) {
            changed(offset + at, how);
        }
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (staysAsItIs(c)) {
            // A run of such bytes, most often the whole link, is copied at once.
            std::size_t end = at + 1;
            while (end < text.size() && staysAsItIs(text[end])) {
                ++end;
            }
            const std::string_view run = text.substr(at, end - at);
            out += run;
            inPath = inPath && run.find('?') == std::string_view::npos;
            at = end - 1;
        } else if (c == '&') {
            out += ampersandReference ? "&amp;" : "&";
        } else if (c == '%' && BeginsPercentEncodedByte(text, at)) {
            out += c;
        } else if (c == '#' && !inFragment) {
            out += c;
            inFragment = true;
            inPath = false;
        } else if ((c == '[' || c == ']') && at >= hostBegin && at < hostEnd) {
            out += c;
        } else if (c == '\\' && backslashIsSlash && inPath) {
            out += '/';
            change(at, LinkChange::Slash);
        } else {
            AppendPercentEncoded(out, byte);
            change(at, LinkChange::PercentEncoded);
        }
    }
    return out;
}

} // namespace

void AppendHexByte(std::string& out, unsigned char byte) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

void AppendPercentEncoded(std::string& out, unsigned char byte) {
    out += '%';
    AppendHexByte(out, byte);
}

bool BeginsPercentEncodedByte(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && text[at] == '%' && HexDigitValue(text[at + 1]) >= 0 &&
           HexDigitValue(text[at + 2]) >= 0;
}

std::string_view TrimLinkBlanks(std::string_view link) {
    std::size_t first = 0;
    std::size_t end = link.size();
    while (first < end && static_cast<unsigned char>(link[first]) <= ' ') {
        ++first;
    }
    while (end > first && static_cast<unsigned char>(link[end - 1]) <= ' ') {
        --end;
    }
    return link.substr(first, end - first);
}

std::string MendLink(std::string_view link, bool encodeHighBytes, const LinkChangeListener& changed) {
    return mendLink(link, encodeHighBytes, false, changed);
}

std::string EncodeLinkForAttribute(std::string_view link, bool encodeHighBytes) {
    return mendLink(link, encodeHighBytes, true, {});
}
