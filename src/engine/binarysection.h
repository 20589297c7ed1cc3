// Sections of a binary project: chains of blocks, each a 32-bit little-endian byte count and that
// many data bytes, followed by a flag byte whose bit 0 says whether another block follows.
#pragma once

#include "binaryio.h"

#include <cstdint>
#include <string>
#include <string_view>

// The longest text a 16-bit length can announce.
inline constexpr std::size_t MaxSectionStringLength = 0xFFFF;
// Writers cut a section into blocks of at most this many bytes.
inline constexpr std::uint64_t MaxBlockSize = 0xFFFFFFFFu;

// One byte unless the file is at its end; false at the end.
bool ReadStreamByte(ByteReader& file, std::uint8_t& byte);

// Reads the first block's count. False when the file ends before the four bytes: the section is
// absent. An empty first block is followed through its flag at once, so that the flag is consumed.
bool OpenSection(ByteReader& file, std::uint32_t& count);

// The next data byte of a section, following the chain to the next block when the current one is
// used up; false (with count 0) when the section or the file has ended.
bool ReadSectionByte(ByteReader& file, std::uint32_t& count, std::uint8_t& byte);

// A 16-bit length and that many bytes, possibly across blocks; what the section still holds when
// it ends early, "" when the length itself is missing.
std::string ReadSectionString(ByteReader& file, std::uint32_t& count);

// Passes over a string like ReadSectionString, without keeping it.
void SkipSectionString(ByteReader& file, std::uint32_t& count);

// Every data byte left in the section. Grows only by what is actually read, so a count promising
// more than the file holds allocates nothing for the missing bytes. complete becomes false when
// the file ended before the bytes that a count announced.
std::string ReadSectionData(ByteReader& file, std::uint32_t& count, bool& complete);

// A whole section: an optional leading 0 (the end flag of the previous section), then blocks of
// at most blockLimit bytes joined by a flag 1. An empty section is its count 0.
void WriteSection(ByteWriter& file, std::string_view data, bool withLeadingFlag,
                  std::uint64_t blockLimit = MaxBlockSize);

// A 16-bit length and the bytes; the caller has checked that text fits (MaxSectionStringLength).
void WriteSectionString(ByteWriter& out, std::string_view text);

// A section written in place: Begin writes the optional leading flag and a count to be filled in,
// the caller appends the data to file, and End fills in the count, or, for data beyond one
// block, rewrites it as a chain of blocks.
class SectionWriter {
public:
    SectionWriter(ByteWriter& file, bool withLeadingFlag, std::uint64_t blockLimit = MaxBlockSize);
    void End();

private:
    ByteWriter& m_file;
    std::size_t m_countOffset;
    std::uint64_t m_blockLimit;
};
