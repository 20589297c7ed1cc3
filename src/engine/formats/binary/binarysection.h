// Sections of a binary project: chains of blocks, each a 32-bit little-endian byte count and that
// many data bytes, followed by a flag byte whose bit 0 says whether another block follows.
#pragma once

#include "binaryio.h"

#include <cstdint>
#include <string>
#include <string_view>

// The longest text a 16-bit length can announce.
inline constexpr std::size_t kMaxSectionStringLength = 0xFFFF;
// Writers cut a section into blocks of at most this many bytes.
inline constexpr std::uint64_t kMaxBlockSize = 0xFFFFFFFFu;

// One byte unless the file is at its end; false at the end.
inline bool ReadStreamByte(ByteReader& file, std::uint8_t& byte) {
    return file.ReadByte(byte);
}

namespace sectiondetail {
// The general cases of the readers below: a block ends, a chain follows, or the file ends early.
bool readByteAtBlockEnd(ByteReader& file, std::uint32_t& count, std::uint8_t& byte);
std::string readStringAcrossBlocks(ByteReader& file, std::uint32_t& count);
void skipStringAcrossBlocks(ByteReader& file, std::uint32_t& count);

// The length of a string that lies, with its two length bytes, inside the current block, before
// its last byte (which may be followed by a chain flag); false when it does not.
inline bool stringInsideBlock(const ByteReader& file, std::uint32_t count, std::size_t& length) {
    if (count <= 2 || file.Remaining() < 2) {
        return false;
    }
    const std::string_view head = file.Peek(2);
    length = static_cast<std::size_t>(static_cast<std::uint8_t>(head[0])) |
             (static_cast<std::size_t>(static_cast<std::uint8_t>(head[1])) << 8);
    return length + 2 < count && length + 2 <= file.Remaining();
}
} // namespace sectiondetail

// Reads the first block's count. False when the file ends before the four bytes: the section is
// absent. An empty first block is followed through its flag at once, so that the flag is consumed.
bool OpenSection(ByteReader& file, std::uint32_t& count);

// The next data byte of a section, following the chain to the next block when the current one is
// used up; false (with count 0) when the section or the file has ended.
// Inline because a tree section reads one per item.
inline bool ReadSectionByte(ByteReader& file, std::uint32_t& count, std::uint8_t& byte) {
    if (count > 1 && file.ReadByte(byte)) {
        --count;
        return true;
    }
    return sectiondetail::readByteAtBlockEnd(file, count, byte);
}

// A 16-bit length and that many bytes, possibly across blocks; what the section still holds when
// it ends early, "" when the length itself is missing.
// The usual case, a string inside one block, is inline: a tree section reads three per item.
inline std::string ReadSectionString(ByteReader& file, std::uint32_t& count) {
    std::size_t length = 0;
    if (!sectiondetail::stringInsideBlock(file, count, length)) {
        return sectiondetail::readStringAcrossBlocks(file, count);
    }
    file.SkipBytes(2);
    std::string text(file.Peek(length));
    file.SkipBytes(length);
    count -= static_cast<std::uint32_t>(length + 2);
    return text;
}

// ReadSectionString as a view: into the file's bytes when the string lies inside one block,
// otherwise into scratch, which holds the string put together from its blocks.
inline std::string_view ReadSectionStringView(ByteReader& file, std::uint32_t& count, std::string& scratch) {
    std::size_t length = 0;
    if (!sectiondetail::stringInsideBlock(file, count, length)) {
        scratch = sectiondetail::readStringAcrossBlocks(file, count);
        return scratch;
    }
    file.SkipBytes(2);
    const std::string_view text = file.Peek(length);
    file.SkipBytes(length);
    count -= static_cast<std::uint32_t>(length + 2);
    return text;
}

// Passes over a string like ReadSectionString, without keeping it.
inline void SkipSectionString(ByteReader& file, std::uint32_t& count) {
    std::size_t length = 0;
    if (!sectiondetail::stringInsideBlock(file, count, length)) {
        sectiondetail::skipStringAcrossBlocks(file, count);
        return;
    }
    file.SkipBytes(length + 2);
    count -= static_cast<std::uint32_t>(length + 2);
}

// Every data byte left in the section. Grows only by what is actually read, so a count promising
// more than the file holds allocates nothing for the missing bytes. complete becomes false when
// the file ended before the bytes that a count announced.
std::string ReadSectionData(ByteReader& file, std::uint32_t& count, bool& complete);

// A whole section: an optional leading 0 (the end flag of the previous section), then blocks of
// at most blockLimit bytes joined by a flag 1. An empty section is its count 0.
void WriteSection(ByteWriter& file, std::string_view data, bool withLeadingFlag,
                  std::uint64_t blockLimit = kMaxBlockSize);

// A 16-bit length and the bytes; the caller has checked that text fits (kMaxSectionStringLength).
void WriteSectionString(ByteWriter& out, std::string_view text);

// A section written in place: Begin writes the optional leading flag and a count to be filled in,
// the caller appends the data to file, and End fills in the count, or, for data beyond one
// block, rewrites it as a chain of blocks.
class SectionWriter {
public:
    SectionWriter(ByteWriter& file, bool withLeadingFlag, std::uint64_t blockLimit = kMaxBlockSize);
    void End();

private:
    ByteWriter& m_file;
    std::size_t m_countOffset;
    std::uint64_t m_blockLimit;
};
