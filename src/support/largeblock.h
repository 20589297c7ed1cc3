// Uninitialised blocks of memory for large files read or written whole.
#pragma once

#include <cstddef>
#include <memory>

// A block of size bytes, not cleared. A large one is backed by huge pages where the system gives
// them on request: filling it then costs a few hundred page faults instead of one per 4 KiB, and
// freeing it is quicker too. Throws std::bad_alloc as new does.
std::unique_ptr<char[]> MakeLargeBlock(std::size_t size);
