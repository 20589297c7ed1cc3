// Writing a menu document as JSON text while walking its tree, in the layout of nlohmann-json's
// dump with an indent of two blanks (which scripts may already compare against).
#include "jsondocument.h"
#include "jsonitems.h"

#include "colortext.h"
#include "cp1252.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// The escape of a byte that JSON does not take as it is inside a string (quote, backslash, control
// characters), with the short forms where JSON has them; empty for every other byte.
std::string_view escapeOf(unsigned char byte, std::array<char, 6>& scratch) {
    switch (byte) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (byte >= 0x20) {
        return {};
    }
    scratch = {'\\', 'u', '0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
    return {scratch.data(), scratch.size()};
}

bool plainAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

// A JSON string of ASCII text (the keys).
void appendString(std::string& out, std::string_view ascii) {
    out += '"';
    out += ascii;
    out += '"';
}

// A JSON string of Windows-1252 text, converted to UTF-8 on the way: runs of plain ASCII are
// copied at once, which is nearly every byte of a menu.
void appendCp1252String(std::string& out, std::string_view cp1252) {
    out += '"';
    std::array<char, 6> scratch{};
    std::size_t run = 0;
    for (std::size_t at = 0; at < cp1252.size(); ++at) {
        const auto byte = static_cast<unsigned char>(cp1252[at]);
        if (plainAscii(byte)) {
            continue;
        }
        out.append(cp1252.substr(run, at - run));
        run = at + 1;
        if (byte < 0x80) {
            out += escapeOf(byte, scratch);
            continue;
        }
        // Every code point of Windows-1252 above ASCII lies below U+10000.
        const char32_t code = Cp1252ToCodePoint(byte);
        if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    out.append(cp1252.substr(run));
    out += '"';
}

void appendIndent(std::string& out, std::size_t level) {
    out += '\n';
    out.append(2 * level, ' ');
}

// "key": with the indentation of its level, after the comma of the member before it.
void appendKey(std::string& out, std::size_t level, std::string_view key, bool first) {
    if (!first) {
        out += ',';
    }
    appendIndent(out, level);
    appendString(out, key);
    out += ": ";
}

std::string settingText(const ThwHTML& document, const SettingKey& row) {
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

// An item's opening brace and its texts, up to the key "children".
void appendItemFields(std::string& out, const MenuItem& item, std::size_t itemLevel) {
    static const TMTItem none;
    appendIndent(out, itemLevel);
    out += '{';
    const TMTItem& data = item.Data() != nullptr ? *item.Data() : none;
    appendKey(out, itemLevel + 1, "caption", true);
    appendCp1252String(out, item.Caption());
    appendKey(out, itemLevel + 1, "link", false);
    appendCp1252String(out, data.Link);
    appendKey(out, itemLevel + 1, "target", false);
    appendCp1252String(out, data.Target);
    appendKey(out, itemLevel + 1, "linkId", false);
    appendCp1252String(out, data.LinkID);
    appendKey(out, itemLevel + 1, "children", false);
}

// Hands what out holds to the sink once it holds a chunk's worth, so that a large menu is never
// held whole as text.
constexpr std::size_t kChunkSize = 1 << 20;

void drainFull(std::string& out, const JsonSink& sink) {
    if (out.size() >= kChunkSize) {
        sink(out);
        out.clear();
    }
}

// The items below parent, at the indentation level of their list's members, without recursion:
// a menu may be as deep as kMaxJsonMenuDepth and as wide as memory allows.
void appendItems(std::string& out, const MenuItem& parent, std::size_t level, const JsonSink& sink) {
    struct Open {
        const MenuItem* parent;
        int next;
        std::size_t level; // of the list's members
    };
    if (!parent.HasChildren()) {
        out += "[]";
        return;
    }
    out += '[';
    std::vector<Open> stack{{&parent, 0, level}};
    while (!stack.empty()) {
        Open& list = stack.back();
        if (list.next == list.parent->ChildCount()) {
            appendIndent(out, list.level - 1);
            out += ']';
            stack.pop_back();
            if (!stack.empty()) {
                // The "children" list ends its item.
                appendIndent(out, stack.back().level);
                out += '}';
            }
            continue;
        }
        drainFull(out, sink);
        const MenuItem& item = *list.parent->Child(list.next);
        if (list.next++ > 0) {
            out += ',';
        }
        const std::size_t itemLevel = list.level;
        appendItemFields(out, item, itemLevel);
        if (item.HasChildren()) {
            out += '[';
            stack.push_back({&item, 0, itemLevel + 2});
        } else {
            out += "[]";
            appendIndent(out, itemLevel);
            out += '}';
        }
    }
}

} // namespace

std::string jsonDocumentText(const ThwHTML& document, int format) {
    std::string text;
    writeJsonDocument(document, format, [&text](std::string_view piece) { text.append(piece); });
    return text;
}

void writeJsonDocument(const ThwHTML& document, int format, const JsonSink& sink) {
    std::string out;
    out.reserve(kChunkSize + kChunkSize / 4);
    out += '{';
    appendKey(out, 1, "name", true);
    appendCp1252String(out, document.Tree().Root().Caption());
    appendKey(out, 1, "format", false);
    out += std::to_string(format);
    appendKey(out, 1, "settings", false);
    out += '{';
    bool first = true;
    for (const SettingKey& row : kSettingsTable) {
        appendKey(out, 2, row.key, first);
        appendCp1252String(out, settingText(document, row));
        first = false;
    }
    appendIndent(out, 1);
    out += '}';
    appendKey(out, 1, "items", false);
    appendItems(out, document.Tree().Root(), 2, sink);
    appendKey(out, 1, "variables", false);
    const TParseList& list = document.Variables();
    if (list.Count() == 0) {
        out += "[]";
    } else {
        out += '[';
        for (int index = 0; index < list.Count(); ++index) {
            drainFull(out, sink);
            const VarEntry& entry = list.Entry(index);
            if (index > 0) {
                out += ',';
            }
            appendIndent(out, 2);
            out += '{';
            appendKey(out, 3, "name", true);
            appendCp1252String(out, entry.Name);
            appendKey(out, 3, "value", false);
            appendCp1252String(out, entry.Data.Value);
            appendIndent(out, 2);
            out += '}';
        }
        appendIndent(out, 1);
        out += ']';
    }
    appendIndent(out, 0);
    out += "}\n";
    sink(out);
}

std::string jsonItemsText(const std::vector<const MenuItem*>& items) {
    if (items.empty()) {
        return "[]\n";
    }
    std::string text;
    const JsonSink sink = [&text](std::string_view piece) { text.append(piece); };
    // The members of the list at level 1, as the items of a document stand at level 2.
    std::string out = "[";
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            out += ',';
        }
        appendItemFields(out, *items[index], 1);
        appendItems(out, *items[index], 3, sink);
        appendIndent(out, 1);
        out += '}';
    }
    appendIndent(out, 0);
    out += "]\n";
    sink(out);
    return text;
}
