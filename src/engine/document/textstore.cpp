// Chunked storage for the texts of loaded menu items.
#include "textstore.h"

#include <algorithm>
#include <iterator>

namespace {

// Below the allocator's threshold for mapping memory of its own, so chunks given back are reused.
constexpr std::size_t kChunkSize = 64 * 1024;

} // namespace

std::string_view TextStore::storeInNextChunk(std::string_view text) {
    // The room left in the current chunk is given up; the next chunk that can hold text is used.
    std::size_t next = m_next == nullptr ? 0 : m_current + 1;
    while (next < m_chunks.size() && m_chunks[next].size < text.size()) {
        ++next;
    }
    if (next == m_chunks.size()) {
        const std::size_t size = std::max(kChunkSize, text.size());
        m_chunks.push_back({std::make_unique_for_overwrite<char[]>(size), size});
    }
    m_current = next;
    m_next = m_chunks[next].bytes.get();
    m_left = m_chunks[next].size;
    return Store(text);
}

void TextStore::Reuse() noexcept {
    m_current = 0;
    m_next = nullptr;
    m_left = 0;
}

void TextStore::TakeChunks(TextStore& other) {
    if (other.m_next == nullptr) {
        return;
    }
    MakeRoomForChunksOf(other);
    const std::size_t count = other.m_current + 1;
    const auto taken = other.m_chunks.begin() + static_cast<std::ptrdiff_t>(count);
    if (m_next == nullptr) {
        // Nothing stored here yet: other's chunk being filled goes on being filled.
        m_chunks.insert(m_chunks.begin(), std::make_move_iterator(other.m_chunks.begin()),
                        std::make_move_iterator(taken));
        m_current = count - 1;
        m_next = other.m_next;
        m_left = other.m_left;
    } else {
        // Before the chunk being filled here, which stays the one being filled.
        m_chunks.insert(m_chunks.begin() + static_cast<std::ptrdiff_t>(m_current),
                        std::make_move_iterator(other.m_chunks.begin()), std::make_move_iterator(taken));
        m_current += count;
    }
    other.m_chunks.erase(other.m_chunks.begin(), taken);
    other.Reuse();
}
