// The binary project format (".pvb", V1.1 and V1.0): header, tree section and settings section.
// The variables section belongs to the variable list (varlist_binary.cpp).
#include "hwhtml.h"

#include "binaryio.h"
#include "binarylimits.h"
#include "binarysection.h"
#include "cstring.h"
#include "errors.h"
#include "parallelphases.h"
#include "projecttext.h"
#include "textfile.h"
#include "treewalk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

namespace {

constexpr std::uint8_t magicLength = 3;
// The level byte holds the depth minus 1.
constexpr int maxV11Depth = 256;

std::string describeItemField(const char* field, const MenuItem& item) {
    return std::string(field) +
           " des Men\xFC"
           "punkts " +
           QuotedForMessage(item.Caption());
}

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

// Items per thread below which a tree is written on fewer threads; units and pieces per thread
// that the tree is cut into, so that a thread held up by other work leaves its share to others.
constexpr std::size_t itemsPerThread = 8192;
constexpr unsigned unitsPerThread = 16;
constexpr unsigned piecesPerThread = 4;

// A part of the tree section in menu order: one item's record alone, or the records of an item
// and of everything below it.
struct TreeUnit {
    const MenuItem* item;
    int depth;
    bool withSubtree;
};

// Consecutive units: the size of their records, where they go in the section, and what
// stopped them.
struct TreePiece {
    std::size_t size = 0;
    std::size_t offset = 0;
    std::exception_ptr failure;
};

// V1.0 keeps two levels: nothing below a depth-2 item is written.
bool writesChildren(bool version10, int depth) {
    return !(version10 && depth >= 2);
}

// The subtrees of the top items, each split into its item and its children's subtrees, level
// by level, until there are at least wanted units or nothing is left to split: a menu of a few
// top items with large sub-menus is shared out as well as one of many top items.
std::vector<TreeUnit> splitIntoUnits(const MenuItem& root, bool version10, std::size_t wanted) {
    std::vector<TreeUnit> units;
    for (int position = 0; position < root.ChildCount(); ++position) {
        units.push_back({root.Child(position), 1, true});
    }
    bool split = true;
    while (units.size() < wanted && split) {
        split = false;
        std::vector<TreeUnit> finer;
        for (const TreeUnit& unit : units) {
            if (!unit.withSubtree || !unit.item->HasChildren() || !writesChildren(version10, unit.depth)) {
                finer.push_back(unit);
                continue;
            }
            split = true;
            finer.push_back({unit.item, unit.depth, false});
            for (int position = 0; position < unit.item->ChildCount(); ++position) {
                finer.push_back({unit.item->Child(position), unit.depth + 1, true});
            }
        }
        units = std::move(finer);
    }
    return units;
}

// The link as written: V1.0 readers take an empty link for a missing one, so it is one blank.
std::string_view writtenLink(const TMTItem& data, bool version10) {
    return version10 && data.Link.empty() ? std::string_view(" ") : data.Link.view();
}

const TMTItem& recordOf(const MenuItem& item) {
    static const TMTItem noData;
    return item.Data() != nullptr ? *item.Data() : noData;
}

// The size of one item's record, after the checks that refuse the save: a text that does not
// fit its 16-bit length, an item deeper than the level byte can say.
std::size_t checkedRecordSize(const MenuItem& item, int depth, bool version10) {
    const TMTItem& data = recordOf(item);
    const std::string_view link = writtenLink(data, version10);
    RequireStringFits(item.Caption(), [&] { return describeItemField("die Beschriftung", item); });
    RequireStringFits(link, [&] { return describeItemField("der Link", item); });
    RequireStringFits(data.Target, [&] { return describeItemField("das Ziel", item); });
    RequireStringFits(data.LinkID, [&] { return describeItemField("die Link-ID", item); });
    if (depth > maxV11Depth) {
        throw FormatError("Im PVB-Format hat ein Men\xFC h\xF6"
                          "chstens 256 Ebenen; der Men\xFC"
                          "punkt " +
                          QuotedForMessage(item.Caption()) + " liegt in Ebene " + std::to_string(depth) +
                          ". Das Projekt wurde nicht gespeichert.");
    }
    return 9 + item.Caption().size() + link.size() + data.Target.size() + data.LinkID.size();
}

void putSectionString(char*& out, std::string_view text) {
    *out++ = static_cast<char>(text.size() & 0xFFu);
    *out++ = static_cast<char>(text.size() >> 8);
    if (!text.empty()) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    }
}

// One item's record, checked before, at out.
void putRecord(const MenuItem& item, int depth, bool version10, char*& out) {
    const TMTItem& data = recordOf(item);
    putSectionString(out, item.Caption());
    putSectionString(out, writtenLink(data, version10));
    putSectionString(out, data.Target);
    putSectionString(out, data.LinkID);
    // V1.1: the depth minus 1; V1.0, which stops at depth 2, says the same with 0 and 1.
    *out++ = static_cast<char>(depth - 1);
}

// Calls visit(item, depth) for the items of a unit in menu order.
template <typename Visit>
void visitUnit(const TreeUnit& unit, bool version10, Visit&& visit) {
    visit(*unit.item, unit.depth);
    if (unit.withSubtree && writesChildren(version10, unit.depth)) {
        WalkItemsBelow(*unit.item, unit.depth, [&](const MenuItem& item, int depth) {
            visit(item, depth);
            return writesChildren(version10, depth);
        });
    }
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
    return bytes.size() > magicLength && static_cast<std::uint8_t>(bytes[0]) == magicLength &&
           bytes.substr(1, magicLength) == "PVB";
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
    file.WriteByte(magicLength);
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
            ReadSectionByte(file, count, record.level);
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
    const bool version10 = format == FormatBinaryV10;
    // A large tree is written in pieces on several threads: first every record is checked and
    // measured, then written into room made once, each piece at its place.
    const unsigned threads = ThreadsFor(static_cast<std::size_t>(m_tree.Count()), itemsPerThread);
    const std::vector<TreeUnit> units = splitIntoUnits(m_tree.Root(), version10, threads * unitsPerThread);
    const std::size_t pieceCount = std::min<std::size_t>(units.size(), threads * piecesPerThread);
    const auto unitsOf = [&](std::size_t piece) {
        return std::span<const TreeUnit>(units).subspan(units.size() * piece / pieceCount,
                                                        units.size() * (piece + 1) / pieceCount -
                                                            units.size() * piece / pieceCount);
    };
    std::vector<TreePiece> pieces(pieceCount);
    // The records' room: made once the sizes are known, by whichever thread gets there first, and
    // not cleared, since every byte of it is written.
    std::unique_ptr<char[]> records;
    std::size_t size = 0;
    std::exception_ptr failure;
    std::once_flag measured;
    const auto placePieces = [&] {
        // The first failure in menu order is the one to report; nothing is written then.
        size = 0;
        for (TreePiece& piece : pieces) {
            if (piece.failure) {
                failure = piece.failure;
                return;
            }
            piece.offset = size;
            size += piece.size;
        }
        records = std::make_unique_for_overwrite<char[]>(size);
    };
    const std::array<RangeWork, 2> phases{
        [&](std::size_t begin, std::size_t end) {
            for (std::size_t piece = begin; piece < end; ++piece) {
                try {
                    for (const TreeUnit& unit : unitsOf(piece)) {
                        visitUnit(unit, version10, [&](const MenuItem& item, int depth) {
                            pieces[piece].size += checkedRecordSize(item, depth, version10);
                        });
                    }
                } catch (...) {
                    pieces[piece].failure = std::current_exception();
                }
            }
        },
        [&](std::size_t begin, std::size_t end) {
            std::call_once(measured, placePieces);
            if (failure) {
                return;
            }
            for (std::size_t piece = begin; piece < end; ++piece) {
                char* out = records.get() + pieces[piece].offset;
                for (const TreeUnit& unit : unitsOf(piece)) {
                    visitUnit(unit, version10, [&](const MenuItem& item, int depth) {
                        putRecord(item, depth, version10, out);
                    });
                }
            }
        },
    };
    RunPhasesInParallel(pieceCount, threads, phases);
    if (pieceCount == 0) {
        placePieces();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    const std::string_view written(records.get(), size);
    // A section that fits one block, as every real one does, has its count before its records.
    // A larger one is cut into blocks.
    if (size <= MaxBlockSize) {
        file.WriteUInt32(static_cast<std::uint32_t>(size));
        file.WriteLarge(written);
        return;
    }
    SectionWriter blocks(file, false);
    file.WriteBytes(written);
    blocks.End();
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
