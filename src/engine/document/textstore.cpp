// Chunked storage for the texts of loaded menu items.
#include "textstore.h"

#include <algorithm>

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
