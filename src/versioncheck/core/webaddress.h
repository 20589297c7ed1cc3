// Checks of the addresses the version check uses: the built-in version file address and the web
// addresses that the version file offers for download and home page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The fixed path of the version file on the update server.
inline constexpr std::string_view kVersionFilePath = "/software/version.txt";

// "http://" + host + kVersionFilePath, or nothing when host is not a plain host name, IPv4 address
// or bracketed IPv6 address with an optional ":port" (1-65535). Nothing else is allowed in it, so a
// host setting can never change the scheme or the path.
std::optional<std::string> builtInVersionFileAddress(std::string_view host);

// True for an address that begins with "http://" or "https://" (letters in any case) followed by a
// host. Only such addresses from the network are handed to the system's default program; anything
// else (a local program path, "file:", "javascript:", ...) would let the version file start local
// programs or files.
bool isWebAddress(std::string_view address);
