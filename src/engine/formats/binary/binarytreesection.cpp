// Writing the tree section of a binary project: every item's record in menu order, checked,
// measured and written in parts on several threads for a large menu.
#include "binarytreesection.h"

#include "binarylimits.h"
#include "binarysection.h"
#include "errors.h"
#include "message.h"
#include "parallelphases.h"
#include "projecttext.h"
#include "treewalk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// The level byte holds the depth minus 1.
constexpr int kMaxV11Depth = 256;

Message describeItemField(MessageId field, const MenuItem& item) {
    return Message(MessageId::ProjectItemField, {Message(field), QuotedForMessage(item.Caption())});
}

// Items per thread below which a tree is written on fewer threads; units and pieces per thread
// that the tree is cut into, so that a thread held up by other work leaves its share to others.
constexpr std::size_t kItemsPerThread = 8192;
constexpr unsigned kUnitsPerThread = 16;
constexpr unsigned kPiecesPerThread = 4;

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
    static const TMTItem kNoData;
    return item.Data() != nullptr ? *item.Data() : kNoData;
}

// The size of one item's record, after the checks that refuse the save: a text that does not
// fit its 16-bit length, an item deeper than the level byte can say.
std::size_t checkedRecordSize(const MenuItem& item, int depth, bool version10) {
    const TMTItem& data = recordOf(item);
    const std::string_view link = writtenLink(data, version10);
    RequireStringFits(item.Caption(),
                      [&] { return describeItemField(MessageId::ProjectFieldCaption, item); });
    RequireStringFits(link, [&] { return describeItemField(MessageId::ProjectFieldLink, item); });
    RequireStringFits(data.Target, [&] { return describeItemField(MessageId::ProjectFieldTarget, item); });
    RequireStringFits(data.LinkID, [&] { return describeItemField(MessageId::ProjectFieldLinkId, item); });
    if (depth > kMaxV11Depth) {
        throw LocalizedError<FormatError>(
            Message(MessageId::ProjectPvbTooDeep, {QuotedForMessage(item.Caption()), std::to_string(depth)}));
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
    if (unit.withSubtree && unit.item->HasChildren() && writesChildren(version10, unit.depth)) {
        WalkItemsBelow(*unit.item, unit.depth, [&](const MenuItem& item, int depth) {
            visit(item, depth);
            return writesChildren(version10, depth);
        });
    }
}

} // namespace

void WriteTreeSection(const MenuTree& tree, bool version10, ByteWriter& file) {
    // A large tree is written in pieces on several threads: first every record is checked and
    // measured, then written into room made once, each piece at its place.
    const unsigned threads = ThreadsFor(static_cast<std::size_t>(tree.Count()), kItemsPerThread);
    const std::vector<TreeUnit> units = splitIntoUnits(tree.Root(), version10, threads * kUnitsPerThread);
    const std::size_t pieceCount = std::min<std::size_t>(units.size(), threads * kPiecesPerThread);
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
    if (size <= kMaxBlockSize) {
        file.WriteUInt32(static_cast<std::uint32_t>(size));
        file.WriteLarge(written);
        return;
    }
    SectionWriter blocks(file, false);
    file.WriteBytes(written);
    blocks.End();
}
