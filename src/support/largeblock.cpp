// Blocks for large files, in huge pages where the system offers them.
#include "largeblock.h"

#include <cstdint>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

// The huge page size of x86-64 and of most other systems; elsewhere the advice covers fewer
// pages, or none, which changes nothing but the speed.
constexpr std::uintptr_t kHugePageSize = std::uintptr_t{2} * 1024 * 1024;
// Smaller blocks are left to the allocator as they are: few pages, and no huge page would lie
// wholly inside them.
constexpr std::size_t kSmallestAdvised = 8 * kHugePageSize;

void adviseHugePages([[maybe_unused]] char* block, [[maybe_unused]] std::size_t size) {
#ifdef MADV_HUGEPAGE
    if (size < kSmallestAdvised) {
        return;
    }
    // Only the whole huge pages inside the block: the allocator's own bytes around it stay as
    // they are.
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (start + kHugePageSize - 1) & ~(kHugePageSize - 1);
    const std::uintptr_t end = (start + size) & ~(kHugePageSize - 1);
    if (end > begin) {
        // Advice: where it is refused, the block is as good, only slower to fill.
        static_cast<void>(::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE));
    }
#endif
}

} // namespace

std::unique_ptr<char[]> MakeLargeBlock(std::size_t size) {
    auto block = std::make_unique_for_overwrite<char[]>(size);
    adviseHugePages(block.get(), size);
    return block;
}
