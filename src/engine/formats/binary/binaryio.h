// Bounds-checked reading of bytes held in memory, and writing into a growing byte string; numbers
// are built explicitly in little-endian order, never by casting raw bytes onto a type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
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
    // Whether a read wanted bytes that the end had already cut off: the file ended early.
    bool EndedEarly() const { return m_endedEarly; }
    // For readers that find out themselves that announced bytes are missing.
    void MarkEndedEarly() { m_endedEarly = true; }

    // One byte unless the reader is at the end; false at the end, which counts as ending early.
    bool ReadByte(std::uint8_t& byte) {
        if (!ReadByteIfAny(byte)) {
            m_endedEarly = true;
            return false;
        }
        return true;
    }
    // The same where the end of the bytes may legitimately come (after the last block of the last
    // section): false at the end, without counting it as ending early.
    bool ReadByteIfAny(std::uint8_t& byte) {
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
        m_endedEarly = m_endedEarly || taken < count;
        return taken;
    }
    // Passes over up to count bytes, fewer when the end comes first; returns how many.
    std::size_t SkipBytes(std::size_t count) {
        const std::size_t skipped = std::min(count, Remaining());
        m_position += skipped;
        m_endedEarly = m_endedEarly || skipped < count;
        return skipped;
    }
    // The next count bytes without reading them; the caller has checked Remaining().
    std::string_view Peek(std::size_t count) const { return m_bytes.substr(m_position, count); }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
    bool m_endedEarly = false;
};

// Appends to a byte string that the caller takes when all was written, or, given a sink, hands
// what was written on to the sink at each Flush, so that a large file need not be held whole.
// Offsets count every byte written, handed on or not.
class ByteWriter {
public:
    using Sink = std::function<void(std::string_view)>;
    ByteWriter() = default;
    explicit ByteWriter(Sink sink)
        : m_sink(std::move(sink)) {}

    void WriteByte(std::uint8_t byte) { m_bytes.push_back(static_cast<char>(byte)); }
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteBytes(std::string_view bytes) { m_bytes.append(bytes); }
    // The same for many bytes at once: with a sink, they go to it as they are, not copied first.
    void WriteLarge(std::string_view bytes) {
        if (!m_sink) {
            m_bytes.append(bytes);
            return;
        }
        Flush();
        m_sink(bytes);
        m_handedOn += bytes.size();
    }
    // Overwrites four bytes written before, at offset, with value (little-endian); they must not
    // have been handed on yet.
    void PatchUInt32(std::size_t offset, std::uint32_t value);
    // Removes everything from offset on (not handed on yet) and returns it.
    std::string CutFrom(std::size_t offset);
    // Makes room for count more bytes.
    void ReserveMore(std::size_t count) { m_bytes.reserve(m_bytes.size() + count); }
    // Appends count bytes for the caller to fill in and returns where they begin; valid until
    // the next write.
    char* Extend(std::size_t count) {
        m_bytes.resize(m_bytes.size() + count);
        return m_bytes.data() + m_bytes.size() - count;
    }

    std::size_t Size() const { return m_handedOn + m_bytes.size(); }
    // The bytes not handed on yet.
    std::size_t Pending() const { return m_bytes.size(); }
    bool HasSink() const { return static_cast<bool>(m_sink); }
    // Hands the pending bytes on to the sink; without one, keeps them.
    void Flush() {
        if (m_sink && !m_bytes.empty()) {
            m_sink(m_bytes);
            m_handedOn += m_bytes.size();
            m_bytes.clear();
        }
    }
    const std::string& Bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

private:
    Sink m_sink;
    std::size_t m_handedOn = 0;
    std::string m_bytes;
};
