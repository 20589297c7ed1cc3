// Texts of the engine (Windows-1252 bytes) made fit to stand between the double quotes of an HTML
// attribute value, and the one rule by which a link is written there.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The text with ", ', < and > as character references, and & as "&amp;" unless it begins a
// character reference already ("&auml;", "&#228;", "&#xE4;"), so that a caption an author wrote
// with references keeps them. Every other byte stays as it is.
std::string EscapeForAttribute(std::string_view text);

// Appends the byte's two upper-case hexadecimal digits ("%" and them: percent-encoded).
void AppendHexByte(std::string& out, unsigned char byte);
void AppendPercentEncoded(std::string& out, unsigned char byte);
// Whether text holds at position at a "%" followed by two hexadecimal digits (either case).
bool BeginsPercentEncodedByte(std::string_view text, std::size_t at);
// The link without the blanks and control characters around it (every byte up to " "), which a
// browser ignores.
std::string_view TrimLinkBlanks(std::string_view link);

// How MendLink writes a byte otherwise than it stands.
enum class LinkChange { PercentEncoded, Slash };
// Told the position (in the link given) of each byte inside the trimmed link that MendLink writes
// otherwise than it stands, and how.
using LinkChangeListener = std::function<void(std::size_t at, LinkChange change)>;

// The link as a URL, the rule by which generation writes it and the menu check judges it: the
// blanks and control characters around it removed (TrimLinkBlanks), every byte that may not stand
// in a URL percent-encoded (blanks, ", <, >, `, ^, {, |, }, control characters, a "%" that begins
// no percent-encoded byte, a second "#", and "[" or "]" outside the host). A backslash in the path
// of a relative link or one of the schemes that treat it as "/" (http, https, file, ftp, ws, wss)
// becomes "/", as browsers read it; elsewhere it is percent-encoded. Bytes from 0x80 up are
// characters and stay as they are, unless encodeHighBytes is set (for a link in UTF-8): then they
// are percent-encoded as well, as a browser sends them.
std::string MendLink(std::string_view link, bool encodeHighBytes = false,
                     const LinkChangeListener& changed = {});

// A link as an href or src value: MendLink, and & written "&amp;".
std::string EncodeLinkForAttribute(std::string_view link, bool encodeHighBytes = false);
