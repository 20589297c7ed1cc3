// Reading and writing the block chains of a binary project's sections.
#include "binarysection.h"

#include <algorithm>
#include <cassert>

namespace {

// After the last data byte of a block: a flag with bit 0 set announces another block, whose count
// is read only when all four of its bytes are there; anything else ends the section (count 0).
void followChain(ByteReader& file, std::uint32_t& count) {
    std::uint8_t flag = 0;
    if (!file.ReadByteIfAny(flag) || (flag & 1u) == 0) {
        return;
    }
    std::uint32_t next = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint8_t byte = 0;
        if (!ReadStreamByte(file, byte)) {
            return;
        }
        next |= static_cast<std::uint32_t>(byte) << shift;
    }
    count = next;
}

// Appends up to wanted data bytes of the section to out (or passes over them when out is null),
// in whole runs per block.
void readSectionBytes(ByteReader& file, std::uint32_t& count, std::size_t wanted, std::string* out) {
    while (wanted > 0) {
        if (count == 0 || file.AtEnd()) {
            if (count > 0) {
                file.MarkEndedEarly();
            }
            count = 0;
            return;
        }
        const std::size_t run = std::min<std::size_t>(wanted, count);
        const std::size_t taken = out != nullptr ? file.ReadBytes(run, *out) : file.SkipBytes(run);
        wanted -= taken;
        count -= static_cast<std::uint32_t>(taken);
        if (count == 0) {
            followChain(file, count);
        }
    }
}

// The 16-bit length of a section string; false when the section or the file ends first.
bool readStringLength(ByteReader& file, std::uint32_t& count, std::size_t& length) {
    std::uint8_t low = 0;
    std::uint8_t high = 0;
    if (!ReadSectionByte(file, count, low) || !ReadSectionByte(file, count, high)) {
        return false;
    }
    length = static_cast<std::size_t>(low) | (static_cast<std::size_t>(high) << 8);
    return true;
}

} // namespace

bool OpenSection(ByteReader& file, std::uint32_t& count) {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint8_t byte = 0;
        if (!ReadStreamByte(file, byte)) {
            count = 0;
            return false;
        }
        value |= static_cast<std::uint32_t>(byte) << shift;
    }
    count = value;
    if (count == 0) {
        followChain(file, count);
    }
    return true;
}

bool sectiondetail::readByteAtBlockEnd(ByteReader& file, std::uint32_t& count, std::uint8_t& byte) {
    if (count == 0 || !ReadStreamByte(file, byte)) {
        count = 0;
        return false;
    }
    --count;
    if (count == 0) {
        followChain(file, count);
    }
    return true;
}

std::string sectiondetail::readStringAcrossBlocks(ByteReader& file, std::uint32_t& count) {
    std::size_t length = 0;
    if (!readStringLength(file, count, length)) {
        return std::string();
    }
    // The length bytes ended a block or crossed into the next; the text may still lie in one.
    if (length < count && length <= file.Remaining()) {
        std::string text(file.Peek(length));
        file.SkipBytes(length);
        count -= static_cast<std::uint32_t>(length);
        return text;
    }
    std::string text;
    text.reserve(std::min(length, file.Remaining()));
    readSectionBytes(file, count, length, &text);
    return text;
}

void sectiondetail::skipStringAcrossBlocks(ByteReader& file, std::uint32_t& count) {
    std::size_t length = 0;
    if (readStringLength(file, count, length)) {
        readSectionBytes(file, count, length, nullptr);
    }
}

std::string ReadSectionData(ByteReader& file, std::uint32_t& count, bool& complete) {
    std::string data;
    complete = true;
    while (count > 0) {
        count -= static_cast<std::uint32_t>(file.ReadBytes(count, data));
        if (count > 0) {
            complete = false;
            count = 0;
            break;
        }
        followChain(file, count);
    }
    return data;
}

void WriteSection(ByteWriter& file, std::string_view data, bool withLeadingFlag, std::uint64_t blockLimit) {
    assert(blockLimit > 0 && blockLimit <= kMaxBlockSize);
    if (withLeadingFlag) {
        file.WriteByte(0);
    }
    file.ReserveMore(data.size() + 4 + data.size() / blockLimit * 5);
    std::uint64_t remaining = data.size();
    std::size_t offset = 0;
    for (;;) {
        const std::uint64_t block = std::min(remaining, blockLimit);
        file.WriteUInt32(static_cast<std::uint32_t>(block));
        file.WriteBytes(data.substr(offset, static_cast<std::size_t>(block)));
        offset += static_cast<std::size_t>(block);
        remaining -= block;
        if (remaining == 0) {
            break;
        }
        file.WriteByte(1);
    }
}

void WriteSectionString(ByteWriter& out, std::string_view text) {
    assert(text.size() <= kMaxSectionStringLength);
    out.WriteUInt16(static_cast<std::uint16_t>(text.size()));
    out.WriteBytes(text);
}

SectionWriter::SectionWriter(ByteWriter& file, bool withLeadingFlag, std::uint64_t blockLimit)
    : m_file(file)
    , m_blockLimit(blockLimit) {
    if (withLeadingFlag) {
        m_file.WriteByte(0);
    }
    m_countOffset = m_file.Size();
    m_file.WriteUInt32(0);
}

void SectionWriter::End() {
    const std::size_t size = m_file.Size() - m_countOffset - 4;
    if (size <= m_blockLimit) {
        m_file.PatchUInt32(m_countOffset, static_cast<std::uint32_t>(size));
        return;
    }
    // Only a section of more than one block's bytes pays for being written a second time.
    const std::string data = m_file.CutFrom(m_countOffset + 4);
    m_file.CutFrom(m_countOffset);
    WriteSection(m_file, data, false, m_blockLimit);
}
