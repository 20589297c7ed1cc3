// Little-endian byte writing; the reader is small enough to live inline in the header.
#include "binaryio.h"

#include <cassert>

void ByteWriter::WriteUInt16(std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFFu), static_cast<char>(value >> 8)};
    m_bytes.append(bytes, sizeof bytes);
}

void ByteWriter::WriteUInt32(std::uint32_t value) {
    // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
    const char bytes[4] = {static_cast<char>(value & 0xFFu), static_cast<char>((value >> 8) & 0xFFu),
                           static_cast<char>((value >> 16) & 0xFFu), static_cast<char>(value >> 24)};
    m_bytes.append(bytes, sizeof bytes);
}

void ByteWriter::PatchUInt32(std::size_t offset, std::uint32_t value) {
    assert(offset >= m_handedOn);
    for (std::size_t i = 0; i < 4; ++i) {
        // Offsets include bytes already handed to the sink, so these are subtracted: with 100
        // handed on, offset 104 is index 4.
        m_bytes.at(offset - m_handedOn + i) = static_cast<char>((value >> (8 * i)) & 0xFFu);
    }
}

std::string ByteWriter::CutFrom(std::size_t offset) {
    assert(offset >= m_handedOn);
    std::string tail = m_bytes.substr(offset - m_handedOn);
    // Size() now equals offset, so the next write lands there; SectionWriter::End relies on this
    // to rewrite a section from its count.
    m_bytes.resize(offset - m_handedOn);
    return tail;
}
