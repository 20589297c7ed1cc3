// Writing a menu document as JSON text while walking its tree, in the layout of nlohmann-json's
// dump with an indent of two blanks (which scripts may already compare against).
#include "jsondocument.h"
#include "jsonitems.h"

#include "colortext.h"
#include "cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// Hands what it holds to the sink once it holds a chunk's worth, so that a large menu is never
// held whole as text. Its appends are inline and check the room left with one comparison: the
// writer makes about twenty of them per item, which cost std::string more than the bytes.
class JsonOut {
public:
    static constexpr std::size_t kChunkSize = 1 << 20;

    explicit JsonOut(const JsonSink& sink)
        : m_sink(sink) {
        grow(kChunkSize + kChunkSize / 4);
    }

    void put(char byte) {
        if (m_end == m_limit) {
            grow(1);
        }
        *m_end++ = byte;
    }
    void put(std::string_view text) {
        if (text.empty()) {
            return; // an empty view may hold no address, which memcpy must not be given
        }
        if (static_cast<std::size_t>(m_limit - m_end) < text.size()) {
            grow(text.size());
        }
        std::memcpy(m_end, text.data(), text.size());
        m_end += text.size();
    }
    // A line break and two blanks per level.
    void indent(std::size_t level) {
        const std::size_t size = 1 + 2 * level;
        if (static_cast<std::size_t>(m_limit - m_end) < size) {
            grow(size);
        }
        *m_end = '\n';
        std::memset(m_end + 1, ' ', size - 1);
        m_end += size;
    }

    void drainFull() {
        if (size() >= kChunkSize) {
            drain();
        }
    }
    void drain() {
        m_sink(std::string_view(m_text.data(), size()));
        m_end = m_text.data();
    }

private:
    std::size_t size() const { return static_cast<std::size_t>(m_end - m_text.data()); }
    void grow(std::size_t more) {
        const std::size_t used = m_text.empty() ? 0 : size();
        if (m_text.size() - used < more) {
            m_text.resize(std::max(2 * m_text.size(), used + more));
        }
        m_end = m_text.data() + used;
        m_limit = m_text.data() + m_text.size();
    }

    const JsonSink& m_sink;
    std::string m_text;
    char* m_end = nullptr;
    char* m_limit = nullptr;
};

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

// The length of the run of plain ASCII that text begins with, eight bytes at a time: a byte is
// not plain when it is below 0x20, at or above 0x80, a quote or a backslash.
std::size_t plainAsciiRun(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        // Exact as a whole (a byte's own mark may be wrong above one that matches): a byte below
        // 0x20, a zero where the quote or the backslash was, or a byte with its high bit set.
        const std::uint64_t quotes = word ^ (kOnes * '"');
        const std::uint64_t backslashes = word ^ (kOnes * '\\');
        const std::uint64_t special = ((word - kOnes * 0x20) & ~word) | ((quotes - kOnes) & ~quotes) |
                                      ((backslashes - kOnes) & ~backslashes) | (word & kHighs);
        if ((special & kHighs) != 0) {
            break;
        }
    }
    while (at < text.size() && plainAscii(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

// A JSON string of ASCII text (the keys).
void appendString(JsonOut& out, std::string_view ascii) {
    out.put('"');
    out.put(ascii);
    out.put('"');
}

// A JSON string of Windows-1252 text, converted to UTF-8 on the way: runs of plain ASCII are
// copied at once, which is nearly every byte of a menu.
void appendCp1252String(JsonOut& out, std::string_view cp1252) {
    out.put('"');
    std::array<char, 6> scratch{};
    while (!cp1252.empty()) {
        const std::size_t run = plainAsciiRun(cp1252);
        out.put(cp1252.substr(0, run));
        if (run == cp1252.size()) {
            break;
        }
        const auto byte = static_cast<unsigned char>(cp1252[run]);
        cp1252.remove_prefix(run + 1);
        if (byte < 0x80) {
            out.put(escapeOf(byte, scratch));
            continue;
        }
        // Every code point of Windows-1252 above ASCII lies below U+10000.
        const char32_t code = Cp1252ToCodePoint(byte);
        if (code < 0x800) {
            out.put(static_cast<char>(0xC0 | (code >> 6)));
        } else {
            out.put(static_cast<char>(0xE0 | (code >> 12)));
            out.put(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        }
        out.put(static_cast<char>(0x80 | (code & 0x3F)));
    }
    out.put('"');
}

// "key": with the indentation of its level, after the comma of the member before it.
void appendKey(JsonOut& out, std::size_t level, std::string_view key, bool first) {
    if (!first) {
        out.put(',');
    }
    out.indent(level);
    appendString(out, key);
    out.put(": ");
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
void appendItemFields(JsonOut& out, const MenuItem& item, std::size_t itemLevel) {
    static const TMTItem none;
    out.indent(itemLevel);
    out.put('{');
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

// The items below parent, at the indentation level of their list's members, without recursion:
// a menu may be as deep as kMaxJsonMenuDepth and as wide as memory allows.
void appendItems(JsonOut& out, const MenuItem& parent, std::size_t level) {
    struct Open {
        const MenuItem* parent;
        int next;
        std::size_t level; // of the list's members
    };
    if (!parent.HasChildren()) {
        out.put("[]");
        return;
    }
    out.put('[');
    std::vector<Open> stack{{&parent, 0, level}};
    while (!stack.empty()) {
        Open& list = stack.back();
        if (list.next == list.parent->ChildCount()) {
            out.indent(list.level - 1);
            out.put(']');
            stack.pop_back();
            if (!stack.empty()) {
                // The "children" list ends its item.
                out.indent(stack.back().level);
                out.put('}');
            }
            continue;
        }
        out.drainFull();
        const MenuItem& item = *list.parent->Child(list.next);
        if (list.next++ > 0) {
            out.put(',');
        }
        const std::size_t itemLevel = list.level;
        appendItemFields(out, item, itemLevel);
        if (item.HasChildren()) {
            out.put('[');
            stack.push_back({&item, 0, itemLevel + 2});
        } else {
            out.put("[]");
            out.indent(itemLevel);
            out.put('}');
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
    JsonOut out(sink);
    out.put('{');
    appendKey(out, 1, "name", true);
    appendCp1252String(out, document.Tree().Root().Caption());
    appendKey(out, 1, "format", false);
    out.put(std::string_view(std::to_string(format)));
    appendKey(out, 1, "settings", false);
    out.put('{');
    bool first = true;
    for (const SettingKey& row : kSettingsTable) {
        appendKey(out, 2, row.key, first);
        appendCp1252String(out, settingText(document, row));
        first = false;
    }
    out.indent(1);
    out.put('}');
    appendKey(out, 1, "items", false);
    appendItems(out, document.Tree().Root(), 2);
    appendKey(out, 1, "variables", false);
    const TParseList& list = document.Variables();
    if (list.Count() == 0) {
        out.put("[]");
    } else {
        out.put('[');
        for (int index = 0; index < list.Count(); ++index) {
            out.drainFull();
            const VarEntry& entry = list.Entry(index);
            if (index > 0) {
                out.put(',');
            }
            out.indent(2);
            out.put('{');
            appendKey(out, 3, "name", true);
            appendCp1252String(out, entry.Name);
            appendKey(out, 3, "value", false);
            appendCp1252String(out, entry.Data.Value);
            out.indent(2);
            out.put('}');
        }
        out.indent(1);
        out.put(']');
    }
    out.indent(0);
    out.put("}\n");
    out.drain();
}

std::string jsonItemsText(const std::vector<const MenuItem*>& items) {
    if (items.empty()) {
        return "[]\n";
    }
    std::string text;
    const JsonSink sink = [&text](std::string_view piece) { text.append(piece); };
    // The members of the list at level 1, as the items of a document stand at level 2.
    JsonOut out(sink);
    out.put('[');
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) {
            out.put(',');
        }
        appendItemFields(out, *items[index], 1);
        appendItems(out, *items[index], 3);
        out.indent(1);
        out.put('}');
    }
    out.indent(0);
    out.put("]\n");
    out.drain();
    return text;
}
