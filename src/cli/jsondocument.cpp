// Conversion between a menu document and its JSON form.
#include "jsondocument.h"

#include "colortext.h"
#include "cp1252.h"

#include <cstdio>
#include <string>

namespace {

// Text taken from the document has to pass through here before it enters the JSON: nlohmann's
// dump() throws on a string that is not valid UTF-8, and a Windows-1252 byte such as 0xE9 alone is
// not.
std::string utf8(std::string_view cp1252) {
    return Cp1252ToUtf8(cp1252);
}

// --- document to JSON ---

std::string settingText(const ThwHTML& document, const SettingKey& row) {
    // The inverse of the switch in readSettings: a new kind needs a case in both, or a setting is
    // written in one form and read back in another.
    switch (row.kind) {
    case SettingKey::Kind::Colour:
        return ColorToText(document.GetColor(row.index));
    case SettingKey::Kind::Text:
        return document.GetStringValue(row.index);
    case SettingKey::Kind::Setting:
        break;
    }
    return document.GetSetting(row.index);
}

// Menus are at most kMaxJsonMenuDepth deep (the binary format's limit, which the text format and
// this reader keep too), so the recursion is bounded.
OrderedJson itemsToJson(const MenuItem& parent) {
    // An explicit array, so that an item without children gives [] and not null, which
    // requireArray would refuse on reading back.
    OrderedJson items = OrderedJson::array();
    for (int position = 0; position < parent.ChildCount(); ++position) {
        const MenuItem& item = *parent.Child(position);
        // Used for an item without data, which is still written with all its fields; the reference
        // below avoids copying data that does exist.
        const TMTItem empty;
        const TMTItem& data = item.Data() != nullptr ? *item.Data() : empty;
        OrderedJson entry = OrderedJson::object();
        entry["caption"] = utf8(item.Caption());
        entry["link"] = utf8(data.Link);
        entry["target"] = utf8(data.Target);
        entry["linkId"] = utf8(data.LinkID);
        entry["children"] = itemsToJson(item);
        items.push_back(std::move(entry));
    }
    return items;
}

// --- JSON to document ---

std::string describeCodePoint(char32_t codePoint) {
    // At least four hex digits, more when needed: 0x416 gives U+0416, 0x1F600 gives U+1F600. Even
    // eight digits fit the buffer.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    std::string shown;
    // The character itself, UTF-8 encoded, unless it is a control character that would not show.
    if (codePoint >= 0x20 && codePoint != 0x7F && !(codePoint >= 0x80 && codePoint < 0xA0)) {
        char32_t c = codePoint;
        if (c < 0x80) {
            shown += static_cast<char>(c);
        } else if (c < 0x800) {
            // The lead byte tells the length, and each following byte carries six bits. U+0416
            // takes this branch: 0x416 >> 6 is 0x10, giving 0xD0, and 0x416 & 0x3F is 0x16, giving
            // 0x96.
            shown += static_cast<char>(0xC0 | (c >> 6));
            shown += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            shown += static_cast<char>(0xE0 | (c >> 12));
            shown += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            shown += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            shown += static_cast<char>(0xF0 | (c >> 18));
            shown += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            shown += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            shown += static_cast<char>(0x80 | (c & 0x3F));
        }
        return "\"" + shown + "\" (" + code + ")";
    }
    // A control character is named by its code alone, for example U+0085.
    return code;
}

// The field's text in Windows-1252; refuses a character that Windows-1252 cannot hold, so that
// nothing is replaced silently.
std::string cp1252Field(const OrderedJson& value, const std::string& field) {
    // Numbers, booleans and null are refused, not converted: "link": null is an error, while a
    // missing "link" is empty.
    if (!value.is_string()) {
        throw JsonDocumentError("Das Feld " + field + " muss ein Text sein.");
    }
    // get_ref reads the string without a copy and throws on another type, so the check above must
    // come first.
    const Cp1252Encoding encoded = Utf8ToCp1252(value.get_ref<const std::string&>());
    if (!encoded.Ok()) {
        throw JsonDocumentError("Das Zeichen " + describeCodePoint(*encoded.unmappable) + " im Feld " +
                                field + " gibt es in Windows-1252 nicht.");
    }
    return encoded.bytes;
}

// Hands back the reference it was given, so a caller can check and use a value in one expression;
// the result lives only as long as the JSON it points into.
const OrderedJson& requireObject(const OrderedJson& value, const std::string& field) {
    if (!value.is_object()) {
        throw JsonDocumentError("Das Feld " + field + " muss ein Objekt sein.");
    }
    return value;
}

const OrderedJson& requireArray(const OrderedJson& value, const std::string& field) {
    if (!value.is_array()) {
        throw JsonDocumentError("Das Feld " + field + " muss eine Liste sein.");
    }
    return value;
}

// Being noreturn, it lets readSettings use the row after its null check without an else branch.
[[noreturn]] void unknownField(const std::string& field) {
    throw JsonDocumentError("Unbekanntes Feld " + field + ".");
}

// "items[0]" and "link" give "items[0].link"; an empty parent gives the key alone.
std::string joinField(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

// The match is exact, including letter case. The pointer leads into kSettingsTable and is not the
// caller's to free; null means an unknown key.
const SettingKey* findSetting(const std::string& key) {
    for (const SettingKey& row : kSettingsTable) {
        if (key == row.key) {
            return &row;
        }
    }
    return nullptr;
}

// Settings take effect one by one, so an exception at a later key leaves the earlier ones set in
// the document.
void readSettings(const OrderedJson& settings, ThwHTML& document) {
    requireObject(settings, "settings");
    for (const auto& [key, value] : settings.items()) {
        const std::string field = "settings." + key;
        const SettingKey* row = findSetting(key);
        if (row == nullptr) {
            unknownField(field);
        }
        // Colours must be JSON strings too, even when the text is a number; TextToColor interprets
        // it afterwards.
        const std::string text = cp1252Field(value, field);
        switch (row->kind) {
        case SettingKey::Kind::Colour:
            document.SetColor(row->index, TextToColor(text));
            break;
        case SettingKey::Kind::Text:
            document.SetStringValue(row->index, text);
            break;
        case SettingKey::Kind::Setting:
            document.SetSetting(row->index, text);
            break;
        }
    }
}

void readItems(const OrderedJson& items, const std::string& field, MenuItem& parent, int depth,
               ThwHTML& document) {
    requireArray(items, field);
    // depth is the level the items of this list would have, 1 for the top. An empty list passes at
    // any depth, because itemsToJson writes "children": [] for leaves too: an item on level 256
    // brings a call with depth 257, which must succeed.
    if (!items.empty() && depth > kMaxJsonMenuDepth) {
        throw JsonDocumentError("Das Menü hat mehr als " + std::to_string(kMaxJsonMenuDepth) +
                                " Ebenen; so tiefe Menüs kann kein Projekt halten (" + field + ").");
    }
    for (std::size_t position = 0; position < items.size(); ++position) {
        const std::string itemField = field + "[" + std::to_string(position) + "]";
        const OrderedJson& entry = requireObject(items[position], itemField);
        // All keys are checked before the item is added, so a misspelt one is reported instead of
        // silently losing its content.
        for (const auto& [key, value] : entry.items()) {
            if (key != "caption" && key != "link" && key != "target" && key != "linkId" &&
                key != "children") {
                unknownField(joinField(itemField, key));
            }
        }
        const auto text = [&](const char* key) {
            const auto found = entry.find(key);
            return found == entry.end() ? std::string() : cp1252Field(*found, joinField(itemField, key));
        };
        MenuItem& item = document.Tree().AddChild(parent, text("caption"));
        // Must come before the assignments below, which dereference Data(); an item can be without
        // data, as itemsToJson allows for.
        document.AttachItemData(item);
        item.Data()->Link = text("link");
        item.Data()->Target = text("target");
        item.Data()->LinkID = text("linkId");
        // Children are added under the item just made, in array order, which keeps the menu order.
        if (const auto children = entry.find("children"); children != entry.end()) {
            readItems(*children, joinField(itemField, "children"), item, depth + 1, document);
        }
    }
}

void readVariables(const OrderedJson& variables, ThwHTML& document) {
    requireArray(variables, "variables");
    for (std::size_t position = 0; position < variables.size(); ++position) {
        const std::string field = "variables[" + std::to_string(position) + "]";
        const OrderedJson& entry = requireObject(variables[position], field);
        // Declared inside the loop, so a missing "name" or "value" is empty and not left over from
        // the previous entry.
        std::string name;
        std::string value;
        for (const auto& [key, content] : entry.items()) {
            if (key == "name") {
                name = cp1252Field(content, field + ".name");
            } else if (key == "value") {
                value = cp1252Field(content, field + ".value");
            } else {
                unknownField(joinField(field, key));
            }
        }
        document.Variables().Add(std::move(name), std::move(value), false);
    }
}

} // namespace

OrderedJson documentToJson(const ThwHTML& document, int format) {
    OrderedJson json = OrderedJson::object();
    // The root gives only its caption; the items start with its children, and jsonToDocument
    // likewise adds them directly below the root.
    json["name"] = utf8(document.Tree().Root().Caption());
    json["format"] = format;
    OrderedJson settings = OrderedJson::object();
    // ordered_json keeps the order of insertion, so the table's order is the order of the output.
    for (const SettingKey& row : kSettingsTable) {
        settings[row.key] = utf8(settingText(document, row));
    }
    json["settings"] = std::move(settings);
    json["items"] = itemsToJson(document.Tree().Root());
    OrderedJson variables = OrderedJson::array();
    const TParseList& list = document.Variables();
    for (int index = 0; index < list.Count(); ++index) {
        const VarEntry& entry = list.Entry(index);
        OrderedJson variable = OrderedJson::object();
        variable["name"] = utf8(entry.Name);
        variable["value"] = utf8(entry.Data.Value);
        variables.push_back(std::move(variable));
    }
    json["variables"] = std::move(variables);
    return json;
}

void jsonToDocument(const OrderedJson& json, ThwHTML& document) {
    if (!json.is_object()) {
        throw JsonDocumentError("Das JSON-Dokument muss ein Objekt sein.");
    }
    // Sections are read in the order they have in the JSON, and none depends on another. A section
    // that is absent leaves its part of the document untouched; after an exception, what was
    // already read stays in it.
    for (const auto& [key, value] : json.items()) {
        if (key == "name" || key == "format") {
            continue; // what "show" reports about a load; nothing to read back
        }
        if (key == "settings") {
            readSettings(value, document);
        } else if (key == "items") {
            readItems(value, "items", document.Tree().Root(), 1, document);
        } else if (key == "variables") {
            readVariables(value, document);
        } else {
            unknownField(key);
        }
    }
}
