// Checks of the addresses the version check uses: the built-in version file address and the web
// addresses that the version file offers for download and home page.
#include "webaddress.h"

#include "cstring.h"

namespace {

bool isAsciiAlphanumeric(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

bool isHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

// Labels of letters, digits and "-", separated by single dots; neither end is a dot.
bool isHostName(std::string_view name) {
    if (name.empty() || name.size() > 253 || name.front() == '.' || name.back() == '.') {
        return false;
    }
    char previous = '.';
    for (const char character : name) {
        if (character == '.') {
            if (previous == '.') {
                return false;
            }
        } else if (!isAsciiAlphanumeric(character) && character != '-') {
            return false;
        }
        previous = character;
    }
    return true;
}

bool isBracketedIpv6(std::string_view name) {
    if (name.size() < 4 || name.front() != '[' || name.back() != ']') {
        return false;
    }
    for (const char character : name.substr(1, name.size() - 2)) {
        if (!isHexDigit(character) && character != ':' && character != '.') {
            return false;
        }
    }
    return true;
}

bool isPort(std::string_view port) {
    if (port.empty() || port.size() > 5) {
        return false;
    }
    unsigned value = 0;
    for (const char character : port) {
        if (character < '0' || character > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(character - '0');
    }
    return value >= 1 && value <= 65535;
}

} // namespace

std::optional<std::string> builtInVersionFileAddress(std::string_view host) {
    std::string_view name = host;
    std::string_view port;
    const std::size_t closingBracket = host.rfind(']');
    const std::size_t colon = host.rfind(':');
    if (colon != std::string_view::npos &&
        (closingBracket == std::string_view::npos || colon > closingBracket)) {
        name = host.substr(0, colon);
        port = host.substr(colon + 1);
        if (!isPort(port)) {
            return std::nullopt;
        }
    }
    if (!isHostName(name) && !isBracketedIpv6(name)) {
        return std::nullopt;
    }
    return "http://" + std::string(host) + std::string(kVersionFilePath);
}

bool isWebAddress(std::string_view address) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() > scheme.size() && SameTextAscii(address.substr(0, scheme.size()), scheme)) {
            const char first = address[scheme.size()];
            // A host follows: not another slash, nor a blank, nor the end.
            return first != '/' && first != '\\' && static_cast<unsigned char>(first) > ' ';
        }
    }
    return false;
}
