// The built-in version file address, the web address check and short strings.
#include "webaddress.h"

#include "shortstring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks three small conversions from tables and byte arrays: a host joined into a version file
// address or refused, an address judged by its scheme and host, and a length-prefixed string
// copied into a std::string. A refused host gives an empty optional, not an exception.
TEST(BuiltInVersionFileAddress, JoinsAPlainHostWithTheFixedPath) {
    const std::pair<const char*, const char*> accepted[] = {
        {"update.harlowe-software.example", "http://update.harlowe-software.example/software/version.txt"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080/software/version.txt"},
        {"localhost", "http://localhost/software/version.txt"},
        {"[::1]:65535", "http://[::1]:65535/software/version.txt"},
        {"[::1]", "http://[::1]/software/version.txt"},
    };
    for (const auto& [host, address] : accepted) {
        EXPECT_EQ(builtInVersionFileAddress(host), std::optional<std::string>(address)) << host;
    }
}

TEST(BuiltInVersionFileAddress, RefusesAnythingThatCouldChangeSchemeOrPath) {
    // Ports 0 and 65536 are refused, while 65535 is in the accepted table. A /, ? or # would end
    // the host early, and an @ would turn the text before it into user information.
    for (const char* host :
         {"", "evil.example/x?", "a@b", "host:", "host:0", "host:65536", "host:80x", "a..b", ".a", "a.",
          "ex ample", "http://a", "a#b", "[::1", "[zz]", "a\\b", "a%2f"}) {
        EXPECT_EQ(builtInVersionFileAddress(host), std::nullopt) << host;
    }
}

TEST(IsWebAddress, OnlyHttpAndHttpsWithAHost) {
    const std::pair<const char*, bool> rows[] = {
        {"http://example.org/download.zip", true},
        {"HTTPS://example.org", true},
        {"Http://x", true},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"https:// example.org", false},
        {"file:///usr/bin/xterm", false},
        {"/usr/bin/xterm", false},
        {"C:\\Windows\\notepad.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"httpx://example.org/", false},
        {"", false},
    };
    for (const auto& [address, isWeb] : rows) {
        EXPECT_EQ(isWebAddress(address), isWeb) << address;
    }
}

TEST(ShortStringToString, TakesTheLengthByteAndNoTerminatingZero) {
    // The length byte says 3, so the copy is a, zero, b; c and d lie past the length.
    const unsigned char text[] = {3, 'a', 0, 'b', 'c', 'd'};
    EXPECT_EQ(shortStringToString(text), std::string("a\0b", 3));
    const unsigned char empty[] = {0, 'x'};
    EXPECT_EQ(shortStringToString(empty), "");
    EXPECT_EQ(shortStringToString(nullptr), "");

    unsigned char longest[256];
    // 255 is the largest length one byte can hold; read as a signed char it would be negative.
    longest[0] = 255;
    for (int index = 1; index < 256; ++index) {
        longest[index] = static_cast<unsigned char>(index);
    }
    const std::string copied = shortStringToString(longest);
    ASSERT_EQ(copied.size(), 255u);
    EXPECT_EQ(static_cast<unsigned char>(copied.back()), 255);
}

} // namespace
