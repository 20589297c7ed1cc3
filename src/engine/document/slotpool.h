// Storage for many objects of one type: blocks of slots handed out one at a time and taken back one
// at a time through a free list, so that a large tree costs one allocation per block, not per item.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

// Hands out raw slots for T; constructing and destroying the objects stays with the caller. The
// blocks live until the pool goes, so a tree that is emptied and filled again (a new document, then
// a load) reuses memory that is already mapped and warm.
template <typename T, std::size_t SlotsPerBlock = 256>
class SlotPool {
public:
    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Uninitialised storage for one T.
    void* Allocate() {
        if (m_free != nullptr) {
            Slot* slot = m_free;
            m_free = slot->next;
            return slot->bytes;
        }
        if (m_fresh == m_freshEnd) {
            addBlock();
        }
        return (m_fresh++)->bytes;
    }

    // Takes back a slot from Allocate whose object has been destroyed.
    void Release(void* storage) noexcept {
        Slot* slot = std::launder(reinterpret_cast<Slot*>(storage));
        slot->next = m_free;
        m_free = slot;
    }

    // Takes back every slot at once, all objects having been destroyed; the blocks are handed out
    // again from the first, so a tree that is filled anew gets its items in memory order.
    void ReleaseAll() noexcept {
        m_free = nullptr;
        m_nextBlock = 0;
        m_fresh = nullptr;
        m_freshEnd = nullptr;
    }

    // Makes room for TakeBlocks(other), which then allocates nothing.
    void MakeRoomForBlocksOf(const SlotPool& other) { m_blocks.reserve(m_blocks.size() + other.m_nextBlock); }
    // Takes over every block that other has handed out, with the objects in them, which this pool
    // then takes back one at a time or all at once; other is left with its spare blocks only.
    void TakeBlocks(SlotPool& other) {
        if (other.m_nextBlock == 0) {
            return;
        }
        MakeRoomForBlocksOf(other);
        const auto taken = other.m_blocks.begin() + static_cast<std::ptrdiff_t>(other.m_nextBlock);
        if (m_nextBlock == 0) {
            // Nothing handed out here yet: other's block being filled goes on being filled.
            m_blocks.insert(m_blocks.begin(), std::make_move_iterator(other.m_blocks.begin()),
                            std::make_move_iterator(taken));
            m_fresh = other.m_fresh;
            m_freshEnd = other.m_freshEnd;
        } else {
            // Before the block being filled here, which stays the last one handed out; the rest of
            // other's block being filled stays unused until ReleaseAll.
            m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(m_nextBlock - 1),
                            std::make_move_iterator(other.m_blocks.begin()), std::make_move_iterator(taken));
        }
        m_nextBlock += other.m_nextBlock;
        if (other.m_free != nullptr) {
            Slot* last = other.m_free;
            while (last->next != nullptr) {
                last = last->next;
            }
            last->next = m_free;
            m_free = other.m_free;
        }
        other.m_blocks.erase(other.m_blocks.begin(), taken);
        other.ReleaseAll();
    }

private:
    union Slot {
        Slot* next;
        alignas(T) unsigned char bytes[sizeof(T)];
    };

    void addBlock() {
        if (m_nextBlock == m_blocks.size()) {
            // Small enough blocks stay below the allocator's threshold for mapping memory of its own.
            m_blocks.emplace_back(new Slot[SlotsPerBlock]);
        }
        m_fresh = m_blocks[m_nextBlock++].get();
        m_freshEnd = m_fresh + SlotsPerBlock;
    }

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    // The next block to hand out; those before it have been handed out since the last ReleaseAll.
    std::size_t m_nextBlock = 0;
    Slot* m_free = nullptr;
    Slot* m_fresh = nullptr;
    Slot* m_freshEnd = nullptr;
};
