// Phased work over a range on several threads, run by the process's one pool.
#include "parallelphases.h"

#include "workpool.h"

#include <algorithm>

namespace {

// Pieces per thread: a thread slowed by the machine's other work leaves its share to the others.
constexpr std::size_t kPiecesPerThread = 4;

} // namespace

unsigned ThreadsFor(std::size_t count, std::size_t minimumPerThread, unsigned limit) {
    const std::size_t byCount = count / std::max<std::size_t>(minimumPerThread, 1);
    if (byCount <= 1 || limit <= 1) {
        return 1; // not worth asking the system what this process may run on
    }
    const std::size_t threads = std::min<std::size_t>({byCount, UsableProcessors(), limit});
    return static_cast<unsigned>(std::max<std::size_t>(threads, 1));
}

void RunPhasesInParallel(std::size_t count, unsigned threads, std::span<const RangeWork> phases) {
    if (count == 0) {
        return;
    }
    if (threads <= 1) {
        // On this thread, phase after phase; through the pool all the same, which counts it as a
        // thread at work.
        RunOnPool(phases.size(), 1, [&](std::size_t phase) { phases[phase](0, count); });
        return;
    }
    const std::size_t pieceSize =
        std::max<std::size_t>(1, (count + threads * kPiecesPerThread - 1) / (threads * kPiecesPerThread));
    const std::size_t pieces = (count + pieceSize - 1) / pieceSize;
    // Each phase is one run of the pool, which ends on every thread before the next begins.
    for (const RangeWork& phase : phases) {
        RunOnPool(pieces, threads, [&](std::size_t piece) {
            const std::size_t begin = piece * pieceSize;
            phase(begin, std::min(count, begin + pieceSize));
        });
    }
}
