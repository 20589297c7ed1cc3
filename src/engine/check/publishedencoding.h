// The encoding a template set publishes its menu in, and which of the project's texts it cannot
// carry into the published files.
#pragma once

#include <string_view>
#include <vector>

enum class PublishedEncoding { Windows1252, Utf8 };

// The encoding's name as the user knows it ("Windows-1252", "UTF-8").
const char* PublishedEncodingName(PublishedEncoding encoding);

// One of the five bytes Windows-1252 leaves undefined: 0x81, 0x8D, 0x8F, 0x90, 0x9D.
bool IsUndefinedInCp1252(unsigned char byte);

// The bytes of a Windows-1252 text that the published files cannot carry as the characters they
// stand for, each once, in the order they first occur.
std::vector<unsigned char> UnpublishableBytes(std::string_view cp1252Text, PublishedEncoding encoding);
