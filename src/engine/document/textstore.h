// Storage for the texts of the items a load brings: copied one after another into large chunks,
// so that a menu of a hundred thousand items costs a few dozen allocations, not one per text.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

class TextStore {
public:
    TextStore() = default;
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // A copy of text that stays where it is until Reuse or the store goes.
    std::string_view Store(std::string_view text) {
        if (text.empty()) {
            return {};
        }
        if (text.size() <= m_left) {
            char* place = m_next;
            std::memcpy(place, text.data(), text.size());
            m_next += text.size();
            m_left -= text.size();
            return {place, text.size()};
        }
        return storeInNextChunk(text);
    }

    // Takes back every text at once, nothing pointing into the store any more; the chunks are
    // filled again from the first, so a document loaded anew uses memory already mapped and warm.
    void Reuse() noexcept;

    // Makes room for TakeChunks(other), which then allocates nothing.
    void MakeRoomForChunksOf(const TextStore& other) {
        m_chunks.reserve(m_chunks.size() + (other.m_next == nullptr ? 0 : other.m_current + 1));
    }
    // Takes over the chunks that other has filled, with the texts in them, which stay where they
    // are; other is left with its spare chunks only.
    void TakeChunks(TextStore& other);

private:
    std::string_view storeInNextChunk(std::string_view text);

    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
    };
    std::vector<Chunk> m_chunks;
    // The chunk being filled, and the free room in it.
    std::size_t m_current = 0;
    char* m_next = nullptr;
    std::size_t m_left = 0;
};
