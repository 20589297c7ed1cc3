// The binary project format (".pvb", V1.1 and V1.0): header, tree section and settings section.
// The variables section belongs to the variable list (varlist_binary.cpp).
#include "hwhtml.h"

#include "binarydamage.h"
#include "binaryio.h"
#include "binarysection.h"
#include "binarytreesection.h"
#include "cstring.h"
#include "projecttext.h"
#include "textfile.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kMagicLength = 3;

// A line "key=value|" of the settings section: the value without its last character, when the
// line has a key part matching key and something after the "="; a line without "=" has no key.
const std::string* findSettingLine(const std::vector<std::string>& lines, std::string_view key) {
    for (const std::string& line : lines) {
        const auto equals = line.find('=');
        if (equals != std::string::npos && SameTextAscii(std::string_view(line).substr(0, equals), key)) {
            return &line;
        }
    }
    return nullptr;
}

// The fields of one item record that a load uses.
struct TreeRecord {
    std::string_view caption;
    std::string_view link;
    std::string_view target;
    std::uint8_t level = 0;
};

// Reads a whole record in one go when it lies inside the current block before the block's last
// byte, which is where nearly every record lies; false, having read nothing, otherwise. The same
// as reading its fields one by one, only without checking the block at every field.
bool readRecordInBlock(ByteReader& file, std::uint32_t& count, TreeRecord& record) {
    const std::size_t available = std::min<std::size_t>(count, file.Remaining());
    const char* const start = file.Peek(available).data();
    std::size_t at = 0;
    const auto take = [&](std::string_view& text) {
        if (at + 2 > available) {
            return false;
        }
        const std::size_t length = static_cast<std::size_t>(static_cast<std::uint8_t>(start[at])) |
                                   (static_cast<std::size_t>(static_cast<std::uint8_t>(start[at + 1])) << 8);
        if (at + 2 + length > available) {
            return false;
        }
        text = std::string_view(start + at + 2, length);
        at += 2 + length;
        return true;
    };
    std::string_view linkId;
    if (!take(record.caption) || !take(record.link) || !take(record.target) || !take(linkId) ||
        at + 1 >= count || at + 1 > available) {
        return false;
    }
    record.level = static_cast<std::uint8_t>(start[at]);
    ++at;
    file.SkipBytes(at);
    count -= static_cast<std::uint32_t>(at);
    return true;
}

// A damaged file is refused rather than read into items that swallow the bytes of others.
void requireUndamagedRecord(const TreeRecord& record) {
    const auto describe = [&record](MessageId field) {
        return [&record, field] {
            return Message(MessageId::ProjectItemField, {Message(field), ReadableForMessage(record.caption)});
        };
    };
    RequireUndamaged(record.caption, describe(MessageId::ProjectFieldCaption));
    RequireUndamaged(record.link, describe(MessageId::ProjectFieldLink));
    RequireUndamaged(record.target, describe(MessageId::ProjectFieldTarget));
}

// Keeps the document's transient exchange list for exactly one settings read or write.
class ExchangeListScope {
public:
    explicit ExchangeListScope(std::unique_ptr<std::vector<std::string>>& list)
        : m_list(list) {
        m_list = std::make_unique<std::vector<std::string>>();
    }
    ~ExchangeListScope() { m_list.reset(); }
    ExchangeListScope(const ExchangeListScope&) = delete;
    ExchangeListScope& operator=(const ExchangeListScope&) = delete;

private:
    std::unique_ptr<std::vector<std::string>>& m_list;
};

} // namespace

bool ThwHTML::IsBinaryProject(std::string_view bytes) {
    return bytes.size() > kMagicLength && static_cast<std::uint8_t>(bytes[0]) == kMagicLength &&
           bytes.substr(1, kMagicLength) == "PVB";
}

void ThwHTML::ReadBinaryHeader(ByteReader& file, std::string& magic, std::uint8_t& major,
                               std::uint8_t& minor) {
    magic.clear();
    major = 0;
    minor = 0;
    std::uint8_t length = 0;
    if (!ReadStreamByte(file, length)) {
        return;
    }
    file.ReadBytes(length, magic);
    ReadStreamByte(file, major);
    ReadStreamByte(file, minor);
}

void ThwHTML::WriteBinaryHeader(ByteWriter& file, std::uint8_t major, std::uint8_t minor) {
    file.WriteByte(kMagicLength);
    file.WriteBytes("PVB");
    file.WriteByte(major);
    file.WriteByte(minor);
}

void ThwHTML::ReadBinaryTree(ByteReader& file, int format) {
    std::uint32_t count = 0;
    if (!OpenSection(file, count)) {
        return;
    }
    MenuItem& root = m_tree.Root();
    // V1.1: the parent of the next item, the level it stands for, and the last item created.
    MenuItem* parent = &root;
    int level = 0;
    MenuItem* last = nullptr;
    // V1.0: the last item created below the root.
    MenuItem* lastTop = nullptr;
    // Strings that cross a block boundary are put together here; the others are read in place.
    std::string captionScratch;
    std::string linkScratch;
    std::string targetScratch;
    TreeRecord record;
    while (count > 0) {
        // The link ID is passed over: generation gives new ones.
        if (!readRecordInBlock(file, count, record)) {
            record.caption = ReadSectionStringView(file, count, captionScratch);
            record.link = ReadSectionStringView(file, count, linkScratch);
            record.target = ReadSectionStringView(file, count, targetScratch);
            SkipSectionString(file, count);
            record.level = 0;
            const bool whole = ReadSectionByte(file, count, record.level);
            requireUndamagedRecord(record);
            // Writers write whole records: one that the section's end cuts off, in a file that
            // holds all the section's bytes, had a length that no longer fits its text.
            if (!whole && !file.EndedEarly()) {
                ThrowRecordCut(ReadableForMessage(record.caption));
            }
        } else {
            requireUndamagedRecord(record);
        }
        const std::string_view caption = record.caption;
        const std::string_view link = record.link;
        const std::string_view target = record.target;
        const std::uint8_t levelByte = record.level;

        MenuItem* item = nullptr;
        if (format == FormatBinaryV11) {
            const int itemLevel = levelByte;
            if (itemLevel < level) {
                // Climbing stops at the root, so a level below the top keeps the single root.
                for (int step = itemLevel; step < level && !parent->IsRoot(); ++step) {
                    parent = parent->Parent();
                }
                level = itemLevel;
            } else if (itemLevel > level) {
                level = itemLevel;
                // One level deeper whatever the difference; a first record above level 0 has no
                // item to go below and stays at the top.
                if (last != nullptr) {
                    parent = last;
                }
            }
            item = &m_tree.AddLoadedChild(*parent, caption, link, target);
            last = item;
        } else if (levelByte == 0 || lastTop == nullptr) {
            // A sub-menu record before any top item has nothing to go below and stays at the top.
            item = &m_tree.AddLoadedChild(root, caption, link, target);
            if (levelByte == 0) {
                lastTop = item;
            }
        } else {
            item = &m_tree.AddLoadedChild(*lastTop, caption, link, target);
        }
    }
}

void ThwHTML::WriteBinaryTree(ByteWriter& file, int format) const {
    WriteTreeSection(m_tree, format == FormatBinaryV10, file);
}

void ThwHTML::ReadBinarySettings(ByteReader& file) {
    ExchangeListScope scope(m_exchangeList);
    std::uint32_t count = 0;
    if (!OpenSection(file, count)) {
        return;
    }
    bool complete = true;
    const std::string text = ReadSectionData(file, count, complete);
    *m_exchangeList = TextLines(text);
    // A file that ends early ends without an error: a last line cut off in the middle ("TextColor=cl")
    // is not taken for a value, and its setting keeps the default.
    if (!complete && !m_exchangeList->empty() && !text.ends_with('\n') && !text.ends_with('\r') &&
        text.find('\0') == std::string::npos) {
        m_exchangeList->pop_back();
    }
    const std::vector<std::string>& lines = *m_exchangeList;
    LoadSettings([&lines](std::string_view key, std::string_view fallback) {
        const std::string* line = findSettingLine(lines, key);
        if (line != nullptr) {
            const std::string_view value = std::string_view(*line).substr(line->find('=') + 1);
            if (!value.empty()) {
                return std::string(value.substr(0, value.size() - 1));
            }
        }
        return std::string(fallback);
    });
}

void ThwHTML::WriteBinarySettings(ByteWriter& file) {
    ExchangeListScope scope(m_exchangeList);
    std::vector<std::string>& lines = *m_exchangeList;
    StoreSettings([&lines](std::string_view key, const std::string& text) {
        std::string line = std::string(key) + "=" + text + "|";
        for (std::string& existing : lines) {
            const auto equals = existing.find('=');
            if (equals != std::string::npos &&
                SameTextAscii(std::string_view(existing).substr(0, equals), key)) {
                existing = std::move(line);
                return;
            }
        }
        lines.push_back(std::move(line));
    });
    WriteSection(file, JoinLinesCrLf(lines), true);
}

std::string ThwHTML::WriteBinaryProject(int format) {
    ByteWriter file;
    writeBinaryProject(file, format);
    return file.TakeBytes();
}

void ThwHTML::WriteBinaryProject(int format, const std::function<void(std::string_view)>& sink) {
    ByteWriter file(sink);
    writeBinaryProject(file, format);
    file.Flush();
}

void ThwHTML::writeBinaryProject(ByteWriter& file, int format) {
    WriteBinaryHeader(file, 1, format == FormatBinaryV11 ? 1 : 0);
    WriteBinaryTree(file, format);
    WriteBinarySettings(file);
    m_variables.WriteBinary(file, format);
}
