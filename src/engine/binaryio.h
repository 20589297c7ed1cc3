// Bounds-checked reading of bytes held in memory, and writing into a growing byte string; numbers
// are built explicitly in little-endian order, never by casting raw bytes onto a type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Reads a byte string from its start; every read checks what is left, so a damaged length can
// never reach past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes)
        : m_bytes(bytes) {}

    bool AtEnd() const { return m_position >= m_bytes.size(); }
    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    // One byte unless the reader is at the end; false at the end.
    bool ReadByte(std::uint8_t& byte) {
        if (AtEnd()) {
            return false;
        }
        byte = static_cast<std::uint8_t>(m_bytes[m_position++]);
        return true;
    }

    // Appends up to count bytes to out, fewer when the end comes first; returns how many.
    std::size_t ReadBytes(std::size_t count, std::string& out) {
        const std::size_t taken = std::min(count, Remaining());
        out.append(m_bytes.substr(m_position, taken));
        m_position += taken;
        return taken;
    }
    // Passes over up to count bytes, fewer when the end comes first; returns how many.
    std::size_t SkipBytes(std::size_t count) {
        const std::size_t skipped = std::min(count, Remaining());
        m_position += skipped;
        return skipped;
    }
    // The next count bytes without reading them; the caller has checked Remaining().
    std::string_view Peek(std::size_t count) const { return m_bytes.substr(m_position, count); }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

// Appends to a byte string that the caller takes when all was written.
class ByteWriter {
public:
    void WriteByte(std::uint8_t byte) { m_bytes.push_back(static_cast<char>(byte)); }
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteBytes(std::string_view bytes) { m_bytes.append(bytes); }
    // Overwrites four bytes written before, at offset, with value (little-endian).
    void PatchUInt32(std::size_t offset, std::uint32_t value);
    // Removes everything from offset on and returns it.
    std::string CutFrom(std::size_t offset);
    void Reserve(std::size_t size) { m_bytes.reserve(size); }
    // Appends count bytes for the caller to fill in and returns where they begin; valid until
    // the next write.
    char* Extend(std::size_t count) {
        m_bytes.resize(m_bytes.size() + count);
        return m_bytes.data() + m_bytes.size() - count;
    }

    std::size_t Size() const { return m_bytes.size(); }
    const std::string& Bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};
