// Phased work over a range on several threads.
#include "parallelphases.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// Pieces per thread: a thread slowed by the machine's other work leaves its share to the others.
constexpr std::size_t kPiecesPerThread = 4;

unsigned usableProcessors() {
#ifdef __linux__
    // What this process may run on, which taskset or a container's CPU set may keep far below
    // the processors the machine has.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

unsigned ThreadsFor(std::size_t count, std::size_t minimumPerThread, unsigned limit) {
    const std::size_t byCount = count / std::max<std::size_t>(minimumPerThread, 1);
    if (byCount <= 1 || limit <= 1) {
        return 1; // not worth asking the system what this process may run on
    }
    const std::size_t threads = std::min<std::size_t>({byCount, usableProcessors(), limit});
    return static_cast<unsigned>(std::max<std::size_t>(threads, 1));
}

void RunPhasesInParallel(std::size_t count, unsigned threads, std::span<const RangeWork> phases) {
    if (count == 0) {
        return;
    }
    if (threads <= 1) {
        for (const RangeWork& phase : phases) {
            phase(0, count);
        }
        return;
    }
    const std::size_t pieceSize =
        std::max<std::size_t>(1, (count + threads * kPiecesPerThread - 1) / (threads * kPiecesPerThread));
    const auto nextPiece = std::make_unique<std::atomic<std::size_t>[]>(phases.size());
    std::barrier phaseEnd(static_cast<std::ptrdiff_t>(threads));
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureLock;

    const auto work = [&] {
        for (std::size_t phase = 0; phase < phases.size(); ++phase) {
            try {
                while (!failed.load(std::memory_order_relaxed)) {
                    const std::size_t piece = nextPiece[phase].fetch_add(1, std::memory_order_relaxed);
                    if (piece >= (count + pieceSize - 1) / pieceSize) {
                        break;
                    }
                    const std::size_t begin = piece * pieceSize;
                    phases[phase](begin, std::min(count, begin + pieceSize));
                }
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
                failed = true;
            }
            phaseEnd.arrive_and_wait();
        }
    };

    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (unsigned i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: the ones running share out the pieces of the missing.
            for (unsigned missing = i; missing < threads; ++missing) {
                phaseEnd.arrive_and_drop();
            }
            break;
        }
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}
