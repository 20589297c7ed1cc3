// Reading a well-formed JSON document straight into the menu tree in one pass over its bytes,
// without a general JSON parser's events and copies. It takes only text that it can read exactly
// as the JSON library's parser (jsondocumentreader.cpp) would and that holds no fault of content;
// for anything else it gives up, and the library's parser reads the text again and reports.
#include "jsondocumentfastreader.h"

#include "colortext.h"
#include "cp1252.h"
#include "errors.h"
#include "jsondocument.h"
#include "jsondocumentscan.h"
#include "jsondocumentsettings.h"
#include "jsondocumentutf8.h"
#include "parallelphases.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace jsonscan;

// Thrown to give up; never leaves this file.
struct GiveUp {};

// The top items of a document of at least this many bytes per thread are read on several threads.
constexpr std::size_t kBytesPerThread = std::size_t{4} * 1024 * 1024;
// Parts per thread, so that a thread slowed by the machine's other work leaves its share to others.
constexpr std::size_t kPartsPerThread = 4;
std::atomic<std::size_t> g_textsReadInParts{0};

// How deep a value that the document does not read ("name", "format") may nest here; deeper ones
// are left to the library's parser, which does not recurse.
constexpr int kMaxSkippedDepth = 64;

// Which of a small object's keys have been seen, to give up on a key given twice (whose last
// value counts at the place of the first: the library's reader handles that).
class SeenKeys {
public:
    void mark(std::size_t index) {
        if (m_seen & (1U << index)) {
            throw GiveUp{};
        }
        m_seen |= 1U << index;
    }

private:
    std::uint32_t m_seen = 0;
};

class FastReader {
public:
    FastReader(std::string_view text, ThwHTML& document)
        : m_text(text)
        , m_document(&document)
        , m_tree(document.Tree()) {}
    // A reader of a part of the top items only, from at on, into a tree of its own.
    FastReader(std::string_view text, std::size_t at, MenuTree& tree)
        : m_text(text)
        , m_at(at)
        , m_tree(tree) {}

    void read() {
        skipBlanks();
        expect('{');
        readRoot();
        skipBlanks();
        if (m_at != m_text.size()) {
            throw GiveUp{};
        }
        // The colours checked first: a colour text that is no colour gives up before anything
        // is set.
        for (const auto& [row, text] : m_settings) {
            if (row->kind == SettingKey::Kind::Colour) {
                static_cast<void>(TextToColor(text));
            }
        }
        for (const auto& [row, text] : m_settings) {
            setSetting(*m_document, *row, text);
        }
        for (auto& [name, value] : m_variables) {
            m_document->Variables().Add(std::move(name), std::move(value), false);
        }
    }

private:
    char peek() const {
        if (m_at >= m_text.size()) {
            throw GiveUp{};
        }
        return m_text[m_at];
    }

    void skipBlanks() {
        const char* data = m_text.data();
        while (m_at + kWordSize <= m_text.size()) {
            const std::uint64_t found = nonBlanks(wordAt(data + m_at));
            if (found != 0) {
                m_at += firstMarkedByte(found);
                return;
            }
            m_at += kWordSize;
        }
        while (m_at < m_text.size()) {
            const char c = data[m_at];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
                return;
            }
            ++m_at;
        }
    }

    // Where the plain run of string bytes (no quotation mark, backslash, control character or
    // byte of a UTF-8 sequence) that begins at at ends.
    std::size_t plainRunEnd(std::size_t at) const {
        const char* data = m_text.data();
        while (at + kWordSize <= m_text.size()) {
            const std::uint64_t found = stringStops(wordAt(data + at));
            if (found != 0) {
                return at + firstMarkedByte(found);
            }
            at += kWordSize;
        }
        while (at < m_text.size() && !isStringStop(static_cast<unsigned char>(data[at]))) {
            ++at;
        }
        return at;
    }

    void expect(char c) {
        if (peek() != c) {
            throw GiveUp{};
        }
        ++m_at;
    }

    // After a member or element: true when another follows (a comma was read), false at close.
    bool another(char close) {
        skipBlanks();
        const char c = peek();
        ++m_at;
        if (c == ',') {
            skipBlanks();
            return true;
        }
        if (c != close) {
            throw GiveUp{};
        }
        return false;
    }

    // Whether the object or array just opened is empty (its close is read).
    bool closesAtOnce(char close) {
        skipBlanks();
        if (peek() == close) {
            ++m_at;
            return true;
        }
        return false;
    }

    // The string that begins here (at its quotation mark) as UTF-8: a view into the text when it
    // holds no escape, else the decoded bytes in scratch. ascii tells whether it is ASCII alone.
    std::string_view readString(std::string& scratch, bool& ascii) {
        expect('"');
        const std::size_t begin = m_at;
        ascii = true;
        // The common case: no escape, no control character, plain ASCII or well-formed UTF-8.
        for (;;) {
            m_at = plainRunEnd(m_at);
            const auto byte = static_cast<unsigned char>(peek());
            if (byte == '"') {
                ++m_at;
                return m_text.substr(begin, m_at - 1 - begin);
            }
            if (byte >= 0x80) {
                const std::size_t length = utf8SequenceLength(m_text.substr(m_at));
                if (length == 0) {
                    throw GiveUp{};
                }
                ascii = false;
                m_at += length;
                continue;
            }
            if (byte < 0x20) {
                throw GiveUp{};
            }
            break; // an escape
        }
        scratch.assign(m_text.substr(begin, m_at - begin));
        for (;;) {
            const auto byte = static_cast<unsigned char>(peek());
            if (byte == '"') {
                ++m_at;
                return scratch;
            }
            if (byte < 0x20) {
                throw GiveUp{};
            }
            if (byte >= 0x80) {
                const std::size_t length = utf8SequenceLength(m_text.substr(m_at));
                if (length == 0) {
                    throw GiveUp{};
                }
                ascii = false;
                scratch.append(m_text.substr(m_at, length));
                m_at += length;
                continue;
            }
            ++m_at;
            if (byte != '\\') {
                scratch += static_cast<char>(byte);
                continue;
            }
            const char escape = peek();
            ++m_at;
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                scratch += escape;
                break;
            case 'b':
                scratch += '\b';
                break;
            case 'f':
                scratch += '\f';
                break;
            case 'n':
                scratch += '\n';
                break;
            case 'r':
                scratch += '\r';
                break;
            case 't':
                scratch += '\t';
                break;
            case 'u': {
                char32_t c = readHex4();
                if (c >= 0xDC00 && c <= 0xDFFF) {
                    throw GiveUp{};
                }
                if (c >= 0xD800 && c <= 0xDBFF) {
                    expect('\\');
                    expect('u');
                    const char32_t low = readHex4();
                    if (low < 0xDC00 || low > 0xDFFF) {
                        throw GiveUp{};
                    }
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                }
                ascii = ascii && c < 0x80;
                appendUtf8(scratch, c);
                break;
            }
            default:
                throw GiveUp{};
            }
        }
    }

    std::string_view readString(std::string& scratch) {
        bool ascii = true;
        return readString(scratch, ascii);
    }

    char32_t readHex4() {
        char32_t value = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char c = peek();
            ++m_at;
            int nibble = -1;
            if (c >= '0' && c <= '9') {
                nibble = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                nibble = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                nibble = c - 'A' + 10;
            }
            if (nibble < 0) {
                throw GiveUp{};
            }
            value = value * 16 + static_cast<char32_t>(nibble);
        }
        return value;
    }

    // A field's text in Windows-1252: ASCII as it stands, anything else converted into converted;
    // a character that Windows-1252 cannot hold is a fault, left to the library's reader to report.
    static std::string_view cp1252Text(std::string_view utf8, bool ascii, std::string& converted) {
        if (ascii) {
            return utf8;
        }
        // U+00A0 to U+00FF (two bytes of UTF-8, which readString found well-formed) are the same
        // byte in Windows-1252: most texts need nothing else.
        converted.resize(utf8.size());
        std::size_t size = 0;
        bool latin1 = true;
        for (std::size_t at = 0; at < utf8.size() && latin1; ++at) {
            const auto byte = static_cast<unsigned char>(utf8[at]);
            if (byte < 0x80) {
                converted[size++] = static_cast<char>(byte);
                continue;
            }
            const auto next = static_cast<unsigned char>(utf8[at + 1]);
            latin1 = byte == 0xC3 || (byte == 0xC2 && next >= 0xA0);
            converted[size++] = static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
            ++at;
        }
        converted.resize(size);
        if (latin1) {
            return converted;
        }
        Cp1252Encoding encoded = Utf8ToCp1252(utf8);
        if (!encoded.Ok()) {
            throw GiveUp{};
        }
        converted = std::move(encoded.bytes);
        return converted;
    }

    // The text member whose value begins here; anything but a string gives up.
    std::string readText() {
        skipBlanks();
        std::string scratch;
        std::string converted;
        bool ascii = true;
        const std::string_view utf8 = readString(scratch, ascii);
        return std::string(cp1252Text(utf8, ascii, converted));
    }

    // A value the document does not read, of any kind, checked for its syntax only.
    void skipValue(int depth) {
        if (depth > kMaxSkippedDepth) {
            throw GiveUp{};
        }
        skipBlanks();
        const char c = peek();
        if (c == '"') {
            readString(m_scratch);
        } else if (c == '{') {
            ++m_at;
            if (closesAtOnce('}')) {
                return;
            }
            do {
                readString(m_scratch);
                skipBlanks();
                expect(':');
                skipValue(depth + 1);
            } while (another('}'));
        } else if (c == '[') {
            ++m_at;
            if (closesAtOnce(']')) {
                return;
            }
            do {
                skipValue(depth + 1);
            } while (another(']'));
        } else if (c == 't' || c == 'f' || c == 'n') {
            const std::string_view word = c == 't' ? "true" : c == 'f' ? "false" : "null";
            if (m_text.substr(m_at, word.size()) != word) {
                throw GiveUp{};
            }
            m_at += word.size();
        } else {
            skipInteger();
        }
    }

    // Only integers of up to 15 digits: every double the library reads them as is exact, and
    // fractions and exponents, which can exceed a double, are left to it.
    void skipInteger() {
        if (peek() == '-') {
            ++m_at;
        }
        const std::size_t begin = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
            ++m_at;
        }
        const std::size_t digits = m_at - begin;
        if (digits == 0 || digits > 15 || (digits > 1 && m_text[begin] == '0')) {
            throw GiveUp{};
        }
        if (m_at < m_text.size() && (m_text[m_at] == '.' || m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            throw GiveUp{};
        }
    }

    // The key of the member that begins here, its colon read.
    std::string_view readKey() {
        skipBlanks();
        const std::string_view key = readString(m_keyScratch);
        skipBlanks();
        expect(':');
        skipBlanks();
        return key;
    }

    void readRoot() {
        if (closesAtOnce('}')) {
            return;
        }
        SeenKeys seen;
        do {
            const std::string_view key = readKey();
            if (key == "name" || key == "format") {
                seen.mark(key == "name" ? 0 : 1);
                skipValue(0);
            } else if (key == "settings") {
                seen.mark(2);
                expect('{');
                readSettings();
            } else if (key == "items") {
                seen.mark(3);
                expect('[');
                readTopItems();
            } else if (key == "variables") {
                seen.mark(4);
                expect('[');
                readVariables();
            } else {
                throw GiveUp{};
            }
        } while (another('}'));
    }

    void readSettings() {
        if (closesAtOnce('}')) {
            return;
        }
        SeenKeys seen;
        do {
            const SettingKey* row = findSetting(readKey());
            if (row == nullptr) {
                throw GiveUp{};
            }
            seen.mark(static_cast<std::size_t>(row - kSettingsTable.data()));
            m_settings.emplace_back(row, readText());
        } while (another('}'));
    }

    void readVariables() {
        if (closesAtOnce(']')) {
            return;
        }
        do {
            skipBlanks();
            expect('{');
            std::string name;
            std::string value;
            if (!closesAtOnce('}')) {
                SeenKeys seen;
                do {
                    const std::string_view key = readKey();
                    if (key != "name" && key != "value") {
                        throw GiveUp{};
                    }
                    const bool isName = key == "name";
                    seen.mark(isName ? 0 : 1);
                    (isName ? name : value) = readText();
                } while (another('}'));
            }
            m_variables.emplace_back(std::move(name), std::move(value));
        } while (another(']'));
    }

    // The top items, whose list's "[" was read: on several threads when the list is long and
    // its items can be told apart by their indentation, else one after another.
    void readTopItems() {
        const std::size_t begin = m_at;
        if (!readTopItemsInParts()) {
            m_at = begin;
            readItems(m_tree.Root(), 1);
        }
    }

    // Where the top item that begins here (at its "{") is found again: as a line break, the
    // blanks that indent it and its "{". Empty when it does not begin a line.
    std::string_view topItemMark() const {
        std::size_t lineStart = m_at;
        while (lineStart > 0 && (m_text[lineStart - 1] == ' ' || m_text[lineStart - 1] == '\t')) {
            --lineStart;
        }
        if (lineStart == 0 || m_text[lineStart - 1] != '\n') {
            return {};
        }
        return m_text.substr(lineStart - 1, m_at + 1 - (lineStart - 1));
    }

    // Where, from at on and before limit, a line begins with mark (the "{" of what may be a top
    // item, as indented as the first); npos when none does.
    std::size_t findTopItemMark(std::string_view mark, std::size_t at, std::size_t limit) const {
        const std::size_t indent = mark.size() - 1;
        while (at < limit) {
            const void* found = std::memchr(m_text.data() + at, '{', limit - at);
            if (found == nullptr) {
                return std::string_view::npos;
            }
            const auto brace = static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data());
            if (brace >= indent && m_text.substr(brace - indent, mark.size()) == mark) {
                return brace;
            }
            at = brace + 1;
        }
        return std::string_view::npos;
    }

    // Reads the top items in parts on several threads, each part into a tree of its own, the
    // trees joined in order at the end. A part begins where a line begins with a "{" indented as
    // the first top item's; that this is a top item and not one further down is known only when
    // the part before has ended exactly there. False, with nothing read into the document's tree,
    // when there is one part only or a part did not end where the next began: the caller then
    // reads the list from its start as one.
    bool readTopItemsInParts() {
        const unsigned threads = ThreadsFor(m_text.size() - m_at, kBytesPerThread);
        if (threads <= 1 || closesAtOnce(']')) {
            return false;
        }
        skipBlanks();
        const std::string_view mark = topItemMark();
        if (mark.empty()) {
            return false;
        }
        // Where each part begins: the first top item, then the first item so marked after each
        // of evenly spread places, if any before the next place.
        const std::size_t wanted = std::size_t{threads} * kPartsPerThread;
        const std::size_t span = m_text.size() - m_at;
        std::vector<std::size_t> starts{m_at};
        for (std::size_t part = 1; part < wanted; ++part) {
            const std::size_t from = std::max(m_at + span * part / wanted, starts.back() + 1);
            const std::size_t start = findTopItemMark(mark, from, m_at + span * (part + 1) / wanted);
            if (start != std::string_view::npos) {
                starts.push_back(start);
            }
        }
        if (starts.size() < 2) {
            return false;
        }
        const std::size_t parts = starts.size();
        std::vector<std::unique_ptr<MenuTree>> trees(parts);
        std::vector<std::size_t> ends(parts);
        std::atomic<bool> failed{false};
        const std::array<RangeWork, 1> work{[&](std::size_t begin, std::size_t end) {
            for (std::size_t part = begin; part < end && !failed.load(std::memory_order_relaxed); ++part) {
                trees[part] = std::make_unique<MenuTree>();
                FastReader reader(m_text, starts[part], *trees[part]);
                const std::size_t next = part + 1 < parts ? starts[part + 1] : std::string_view::npos;
                try {
                    if (!reader.readTopItemsUpTo(next)) {
                        failed = true;
                    }
                } catch (const GiveUp&) {
                    failed = true;
                }
                ends[part] = reader.m_at;
            }
        }};
        RunPhasesInParallel(parts, threads, work);
        if (failed) {
            return false;
        }
        for (const std::unique_ptr<MenuTree>& tree : trees) {
            m_tree.AppendLoadedChildrenOf(m_tree.Root(), *tree);
        }
        m_at = ends.back();
        g_textsReadInParts.fetch_add(1, std::memory_order_relaxed);
        return true;
    }

    // Reads top items, the first beginning here (at its "{"), as children of this reader's root:
    // up to the item that begins at next, or to the end of the list when next is npos (its "]"
    // read). False when the list does not reach next or passes it in the middle of an item.
    bool readTopItemsUpTo(std::size_t next) {
        for (;;) {
            expect('{');
            readItem(m_tree.Root(), 1);
            skipBlanks();
            const char c = peek();
            ++m_at;
            if (c == ']') {
                return next == std::string_view::npos;
            }
            if (c != ',') {
                throw GiveUp{};
            }
            skipBlanks();
            if (m_at >= next) {
                return m_at == next;
            }
        }
    }

    // The items of a list whose "[" was read, as children of parent at menu depth depth.
    void readItems(MenuItem& parent, int depth) {
        if (closesAtOnce(']')) {
            return;
        }
        if (depth > kMaxJsonMenuDepth) {
            throw GiveUp{};
        }
        do {
            skipBlanks();
            expect('{');
            readItem(parent, depth);
        } while (another(']'));
    }

    // One item whose "{" was read. It is made when its children begin, with the texts read so
    // far, or at its end; texts after its children are set then, as the library's reader does.
    void readItem(MenuItem& parent, int depth) {
        enum Field { Caption, Link, Target, LinkId, Children };
        // The views point into the JSON text, or into the reader's rooms for the field (decoded
        // escapes, converted texts), which the items below this one reuse: once this item is
        // made, they point to its own texts instead.
        std::array<std::string_view, 4> texts{};
        MenuItem* item = nullptr;
        bool textsAfterChildren = false;
        if (!closesAtOnce('}')) {
            SeenKeys seen;
            do {
                const std::string_view key = readKey();
                Field field = Children;
                if (key == "caption") {
                    field = Caption;
                } else if (key == "link") {
                    field = Link;
                } else if (key == "target") {
                    field = Target;
                } else if (key == "linkId") {
                    field = LinkId;
                } else if (key != "children") {
                    throw GiveUp{};
                }
                seen.mark(field);
                if (field == Children) {
                    expect('[');
                    item = &makeItem(parent, texts);
                    const TMTItem& data = *item->Data();
                    texts = {item->Caption().view(), data.Link.view(), data.Target.view(),
                             data.LinkID.view()};
                    readItems(*item, depth + 1);
                    continue;
                }
                bool ascii = true;
                const std::string_view utf8 = readString(m_escaped[field], ascii);
                texts[field] = cp1252Text(utf8, ascii, m_converted[field]);
                textsAfterChildren = textsAfterChildren || item != nullptr;
            } while (another('}'));
        }
        if (item == nullptr) {
            makeItem(parent, texts);
        } else if (textsAfterChildren) {
            if (item->Caption() != texts[Caption]) {
                m_tree.SetCaption(*item, std::string(texts[Caption]));
            }
            item->Data()->Link = texts[Link];
            item->Data()->Target = texts[Target];
            item->Data()->LinkID = texts[LinkId];
        }
    }

    MenuItem& makeItem(MenuItem& parent, const std::array<std::string_view, 4>& texts) {
        MenuItem& item = m_tree.AddLoadedChild(parent, texts[0], texts[1], texts[2]);
        if (!texts[3].empty()) {
            item.Data()->LinkID = texts[3];
        }
        return item;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    // Null for a reader of a part of the top items.
    ThwHTML* m_document = nullptr;
    MenuTree& m_tree;
    std::string m_scratch;
    std::string m_keyScratch;
    // The item fields' decoded escapes and converted texts, by field.
    std::array<std::string, 4> m_escaped;
    std::array<std::string, 4> m_converted;
    std::vector<std::pair<const SettingKey*, std::string>> m_settings;
    std::vector<std::pair<std::string, std::string>> m_variables;
};

} // namespace

bool readWellFormedJsonDocument(std::string_view text, ThwHTML& document) {
    try {
        FastReader(text, document).read();
        return true;
    } catch (const GiveUp&) {
    } catch (const ConversionError&) {
        // A colour text that is neither a name nor a number: the library's reader reports it.
    }
    return false;
}

std::size_t jsonTextsReadInParts() {
    return g_textsReadInParts.load(std::memory_order_relaxed);
}
