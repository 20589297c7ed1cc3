// Mutations of a binary project at the level of its tree records, for the binary project fuzz
// target: byte mutations alone rarely make a menu deeper or longer, since every record added or
// removed must also change the tree section's count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace binarytreemutator {

// A file whose tree section is one block of whole records: the header, the records, and every
// byte after the block (its chain flag and the other sections).
struct TreeFile {
    std::string header;
    std::vector<std::string> records;
    std::string rest;
};

constexpr std::size_t headerSize = 6; // length byte, "PVB", major, minor
constexpr std::size_t levelOffsetFromEnd = 1;

inline std::optional<TreeFile> parse(std::string_view bytes) {
    if (bytes.size() < headerSize + 4) {
        return std::nullopt;
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        count |= static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[headerSize + i])) << (8 * i);
    }
    const std::size_t begin = headerSize + 4;
    if (count > bytes.size() - begin) {
        return std::nullopt;
    }
    TreeFile file{std::string(bytes.substr(0, headerSize)), {}, std::string(bytes.substr(begin + count))};
    std::size_t at = begin;
    const std::size_t end = begin + count;
    while (at < end) {
        const std::size_t start = at;
        for (int field = 0; field < 4; ++field) {
            if (end - at < 2) {
                return std::nullopt;
            }
            const std::size_t length =
                static_cast<std::uint8_t>(bytes[at]) |
                (static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
            if (end - at - 2 < length) {
                return std::nullopt;
            }
            at += 2 + length;
        }
        if (at >= end) {
            return std::nullopt;
        }
        ++at; // the level byte
        file.records.emplace_back(bytes.substr(start, at - start));
    }
    return file;
}

inline std::string serialize(const TreeFile& file) {
    std::size_t count = 0;
    for (const std::string& record : file.records) {
        count += record.size();
    }
    std::string bytes = file.header;
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((count >> (8 * i)) & 0xFFu));
    }
    for (const std::string& record : file.records) {
        bytes += record;
    }
    return bytes + file.rest;
}

inline std::uint8_t levelOf(const std::string& record) {
    return static_cast<std::uint8_t>(record[record.size() - levelOffsetFromEnd]);
}

inline void setLevel(std::string& record, int level) {
    record[record.size() - levelOffsetFromEnd] = static_cast<char>(static_cast<std::uint8_t>(level));
}

// Makes the caption (the first field) of record longer than an item holds in itself, so that the
// item points into the kept file bytes or into the tree's store.
inline void lengthenCaption(std::string& record, std::minstd_rand& random) {
    const std::size_t length = static_cast<std::uint8_t>(record[0]) |
                               (static_cast<std::size_t>(static_cast<std::uint8_t>(record[1])) << 8);
    const std::size_t added = 16 + random() % 48;
    const std::size_t longer = length + added;
    if (longer > 0xFFFF) {
        return;
    }
    record.insert(2 + length, std::string(added, static_cast<char>('a' + random() % 26)));
    record[0] = static_cast<char>(longer & 0xFFu);
    record[1] = static_cast<char>(longer >> 8);
}

// One record-level change of bytes; false when they are no such file or nothing changed.
inline bool mutate(std::string& bytes, unsigned seed) {
    std::optional<TreeFile> file = parse(bytes);
    if (!file || file->records.empty()) {
        return false;
    }
    std::minstd_rand random(seed);
    std::vector<std::string>& records = file->records;
    const std::size_t at = random() % records.size();
    const int previous = at > 0 ? levelOf(records[at - 1]) : 0;
    switch (random() % 8) {
    case 0: // one level below the record before: the menu gets deeper
        setLevel(records[at], previous + 1);
        break;
    case 1: // a copy of the record one level deeper right after it
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(at) + 1, records[at]);
        setLevel(records[at + 1], levelOf(records[at]) + 1);
        break;
    case 2: // a run of copies, each one level deeper
        for (std::size_t i = 0, n = 1 + random() % 64; i < n; ++i) {
            std::string deeper = records[at + i];
            setLevel(deeper, levelOf(deeper) + 1);
            records.insert(records.begin() + static_cast<std::ptrdiff_t>(at + i) + 1, std::move(deeper));
        }
        break;
    case 3:
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
        break;
    case 4: // back up any number of levels
        setLevel(records[at], static_cast<int>(random() % (static_cast<unsigned>(previous) + 1)));
        break;
    case 5:
        std::swap(records[at], records[random() % records.size()]);
        break;
    case 6:
        lengthenCaption(records[at], random);
        break;
    default: // the other version: V1.0 reads the same records as two levels
        file->header[5] = static_cast<char>(file->header[5] ^ 1);
        break;
    }
    bytes = serialize(*file);
    return true;
}

} // namespace binarytreemutator
