// Bounds-checked byte reading and little-endian byte writing.
#include "binaryio.h"

#include <algorithm>

std::size_t ByteReader::ReadBytes(std::size_t count, std::string& out) {
    const std::size_t taken = std::min(count, Remaining());
    out.append(m_bytes.substr(m_position, taken));
    m_position += taken;
    return taken;
}

void ByteWriter::WriteUInt16(std::uint16_t value) {
    WriteByte(static_cast<std::uint8_t>(value & 0xFFu));
    WriteByte(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::WriteUInt32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        WriteByte(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
    }
}
