// A menu document as JSON (UTF-8): what "show" prints and what every command accepts as a project.
// Both directions stream: the reader builds the menu tree while it parses, the writer writes the
// tree while it walks it, so neither holds the document a second time as a JSON object model.
#pragma once

#include "hwhtml.h"
#include "message.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Content of a JSON document that cannot become a menu document. The message names the field
// concerned (items[0].children[1].caption, settings.Title, variables[2].value); it is formed in
// UTF-8 (what() holds the German text).
class JsonDocumentError : public LocalizedError<std::runtime_error, TextEncoding::Utf8> {
public:
    using LocalizedError::LocalizedError;
    std::string Text(Language language) const { return CarriedMessage().Text(language, TextEncoding::Utf8); }
};

// Text that is no JSON. byte counts from 1: the byte at which the parser gave up.
class JsonSyntaxError : public std::runtime_error {
public:
    JsonSyntaxError(const std::string& what, std::size_t byte)
        : std::runtime_error(what)
        , m_byte(byte) {}
    std::size_t byte() const { return m_byte; }

private:
    std::size_t m_byte;
};

// The deepest menu a JSON document may hold: the binary project format stores an item's depth in
// one byte, so no project can keep an item below this depth.
inline constexpr int kMaxJsonMenuDepth = 256;

// Fills a new, empty document from the JSON text. "name" and "format" are not read; a missing
// setting keeps its default, a missing item field is empty, a missing "children" means none; of
// a key given twice the last value counts (at the place of the first). Throws JsonSyntaxError
// for text that is no JSON (also when a fault of its content comes before the syntax error);
// JsonDocumentError for content of the wrong shape, an unknown key, a character that Windows-1252 cannot
// hold, or a menu deeper than kMaxJsonMenuDepth; ConversionError (with the project readers' Windows-1252
// message) for a colour text that is neither a name nor a number. After a throw the document holds what was
// read before the fault.
// Well-formed, faultless text is read in one pass (jsondocumentfastreader.h); any other is read
// again by the JSON library's parser, which reports the fault.
void readJsonDocument(std::string_view text, ThwHTML& document);
// The same with the JSON library's parser alone: what readJsonDocument does, for comparing both.
void readJsonDocumentWithLibraryParser(std::string_view text, ThwHTML& document);

// "name" (the root caption), "format", the 18 settings in storage order (colours as colour text),
// the items in menu order with their children, and the variables in list order; indented by two
// blanks per level and ended by a line break.
std::string jsonDocumentText(const ThwHTML& document, int format);
// The same text handed to sink piece by piece as it is made (pieces of about 1 MiB), so that a
// large menu is never held whole as text.
using JsonSink = std::function<void(std::string_view piece)>;
void writeJsonDocument(const ThwHTML& document, int format, const JsonSink& sink);
