// Texts of the engine (Windows-1252 bytes) made fit to stand between the double quotes of an HTML
// attribute value.
#pragma once

#include <string>
#include <string_view>

// The text with ", ', < and > as character references, and & as "&amp;" unless it begins a
// character reference already ("&auml;", "&#228;", "&#xE4;"), so that a caption an author wrote
// with references keeps them. Every other byte stays as it is.
std::string EscapeForAttribute(std::string_view text);

// A link as an href or src value: blanks at both ends removed (browsers drop them too), every byte
// that may not stand in a URL percent-encoded (blanks, ", <, >, `, ^, {, |, }, control characters,
// a "%" that begins no percent-encoded byte, a second "#", and "[" or "]" outside the host), and
// & written "&amp;". A backslash in the path of a relative link or one of the schemes that treat
// it as "/" (http, https, file, ftp, ws, wss) becomes "/", as browsers read it; elsewhere it is
// percent-encoded. Bytes from 0x80 up are characters and stay as they are, unless encodeHighBytes
// is set (for a link in UTF-8): then they are percent-encoded as well, as a browser sends them.
std::string EncodeLinkForAttribute(std::string_view link, bool encodeHighBytes = false);
