// A menu document as JSON (UTF-8): what "show" prints and what every command accepts as a project.
#pragma once

#include "hwhtml.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using OrderedJson = nlohmann::ordered_json;

// Content of a JSON document that cannot become a menu document. The text is UTF-8 and names the
// field concerned (items[0].children[1].caption, settings.Title, variables[2].value).
class JsonDocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The deepest menu a JSON document may hold: the binary project format stores an item's depth in
// one byte, so no project can keep an item below this depth.
inline constexpr int kMaxJsonMenuDepth = 256;

// "name" (the root caption), "format", the 18 settings in storage order (colours as colour text),
// the items in menu order with their children, and the variables in list order.
OrderedJson documentToJson(const ThwHTML& document, int format);

// Fills a new, empty document from json. "name" and "format" are not read; a missing setting
// keeps its default, a missing item field is empty, a missing "children" means none. Throws
// JsonDocumentError for content of the wrong shape, an unknown key, a character that
// Windows-1252 cannot hold, or a menu deeper than kMaxJsonMenuDepth; ConversionError (with the
// project readers' Windows-1252 message) for a colour text that is neither a name nor a number.
void jsonToDocument(const OrderedJson& json, ThwHTML& document);
