// Writing Hugo menu entries in TOML, YAML or JSON. All three take the same quoted strings with
// \uXXXX escapes, so one escape serves them.
#include "hugoexport.h"

#include "cp1252.h"

#include <cstdio>

namespace {

std::string quotedText(std::string_view utf8) {
    std::string text = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // The escape takes six characters and the closing zero a seventh, so eight bytes are
            // enough.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            text += escape;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

// The walk goes from the item up to the root and puts each place in front of those found so far.
// For the first child of the second top item, place grows from "-1" to "-2-1", giving "item-2-1".
// Built from positions, not captions, identifiers stay distinct when captions repeat.
std::string identifierOf(const MenuItem& item) {
    std::string place;
    for (const MenuItem* at = &item; at != nullptr && !at->IsRoot(); at = at->Parent()) {
        place = "-" + std::to_string(at->Position() + 1) + place;
    }
    return "item" + place;
}

// The texts are UTF-8 but not yet quoted. An empty url, parent or target means that the writers
// leave the key out; identifier, name and weight are written for each entry.
struct Entry {
    std::string identifier;
    std::string name;
    std::string url;
    std::string parent;
    std::string target;
    int weight = 0;
};

Entry entryOf(const MenuItem& item) {
    Entry entry;
    entry.identifier = identifierOf(item);
    entry.name = Cp1252ToUtf8(item.Caption().view());
    // An item may have no data; url and target then stay empty and are left out.
    if (const TMTItem* data = item.Data()) {
        entry.url = Cp1252ToUtf8(data->Link.view());
        entry.target = Cp1252ToUtf8(data->Target.view());
    }
    // The root is not written as an entry, so a top item must not name it as its parent: the
    // identifier would lead nowhere when the menu is read back.
    if (item.Parent() != nullptr && !item.Parent()->IsRoot()) {
        entry.parent = identifierOf(*item.Parent());
    }
    // Counting from 1 matters: weight 0 means "no weight" to Hugo and would put the first item
    // behind its siblings.
    entry.weight = item.Position() + 1;
    return entry;
}

void appendToml(std::string& out, const Entry& entry, const std::string& menuName) {
    // In TOML each double-bracket header adds one element to the array, so entries can be written
    // one after another with nothing around them.
    out += "[[menus." + quotedText(menuName) + "]]\n";
    out += "identifier = " + quotedText(entry.identifier) + "\n";
    out += "name = " + quotedText(entry.name) + "\n";
    if (!entry.url.empty()) {
        out += "url = " + quotedText(entry.url) + "\n";
    }
    out += "weight = " + std::to_string(entry.weight) + "\n";
    if (!entry.parent.empty()) {
        out += "parent = " + quotedText(entry.parent) + "\n";
    }
    if (!entry.target.empty()) {
        out += "params = { target = " + quotedText(entry.target) + " }\n";
    }
    out += "\n";
}

void appendYaml(std::string& out, const Entry& entry) {
    // The indentation is syntax: the dash stands below the menu name that HugoMenuText writes with
    // two blanks, and the later keys line up with identifier to belong to the same entry.
    out += "    - identifier: " + quotedText(entry.identifier) + "\n";
    out += "      name: " + quotedText(entry.name) + "\n";
    if (!entry.url.empty()) {
        out += "      url: " + quotedText(entry.url) + "\n";
    }
    out += "      weight: " + std::to_string(entry.weight) + "\n";
    if (!entry.parent.empty()) {
        out += "      parent: " + quotedText(entry.parent) + "\n";
    }
    if (!entry.target.empty()) {
        out += "      params:\n        target: " + quotedText(entry.target) + "\n";
    }
}

void appendJson(std::string& out, const Entry& entry, bool first) {
    // The comma is written before an entry, not after it, because JSON allows none behind the last
    // element.
    out += first ? "\n" : ",\n";
    out += "      {\"identifier\": " + quotedText(entry.identifier) + ", \"name\": " + quotedText(entry.name);
    if (!entry.url.empty()) {
        out += ", \"url\": " + quotedText(entry.url);
    }
    out += ", \"weight\": " + std::to_string(entry.weight);
    if (!entry.parent.empty()) {
        out += ", \"parent\": " + quotedText(entry.parent);
    }
    if (!entry.target.empty()) {
        out += ", \"params\": {\"target\": " + quotedText(entry.target) + "}";
    }
    out += "}";
}

} // namespace

std::string HugoMenuText(const ThwHTML& document, HugoConfigFormat format, const std::string& menuName) {
    std::string out;
    if (format == HugoConfigFormat::Yaml) {
        out += "menus:\n  " + quotedText(menuName) + ":\n";
    } else if (format == HugoConfigFormat::Json) {
        out += "{\n  \"menus\": {\n    " + quotedText(menuName) + ": [";
    }
    bool first = true;
    // Pre-order puts a parent's entry ahead of its children's. The root is visited too and
    // skipped, so first stays true when the menu has no items.
    document.Tree().ForEachPreOrder([&](MenuItem& item) {
        if (item.IsRoot()) {
            return;
        }
        const Entry entry = entryOf(item);
        switch (format) {
        case HugoConfigFormat::Toml:
            appendToml(out, entry, menuName);
            break;
        case HugoConfigFormat::Yaml:
            appendYaml(out, entry);
            break;
        case HugoConfigFormat::Json:
            appendJson(out, entry, first);
            break;
        }
        first = false;
    });
    if (format == HugoConfigFormat::Json) {
        // With no entries the bracket closes at once, giving [] on one line; otherwise it goes on
        // a line of its own below the last entry.
        out += first ? "]\n  }\n}\n" : "\n    ]\n  }\n}\n";
    } else if (format == HugoConfigFormat::Yaml && first) {
        // A YAML key with nothing below it would be null, not an empty list, so the header already
        // written is replaced by one with an explicit []. An empty menu in TOML gives an empty
        // text.
        out = "menus:\n  " + quotedText(menuName) + ": []\n";
    }
    return out;
}
