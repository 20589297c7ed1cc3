// The pool under a narrow affinity mask: at no shape of work (wide, nested, ordered, phased, many
// more threads asked than allowed) do more threads run its work than the processors it may run
// on, or does the process hold more of its workers than one fewer.
#include "parallelphases.h"
#include "processorset.h"
#include "workpool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Every test of this program runs with the process's first thread kept to two of the processors
// it may use (one where it has only one), before the pool has a worker: the workers inherit it.
class NarrowMask : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_processors = KeepToFirstProcessors(2);
        ASSERT_GT(s_processors, 0u);
    }

    // Runs work and watches the peak of threads at work and the workers the process holds.
    template <typename Work>
    void expectWithinTheMask(const char* shape, Work&& work) {
        ResetPeakPoolThreads();
        std::atomic<std::size_t> mostWorkers{0};
        const auto sample = [&] {
            const std::size_t now = PoolWorkersOfThisProcess();
            for (std::size_t most = mostWorkers;
                 now > most && !mostWorkers.compare_exchange_weak(most, now);) {
            }
        };
        work(sample);
        EXPECT_EQ(UsableProcessors(), s_processors) << shape;
        EXPECT_LE(PeakPoolThreads(), s_processors) << shape;
        EXPECT_GE(PeakPoolThreads(), 1u) << shape;
        EXPECT_LE(mostWorkers, s_processors - 1) << shape << ": workers of the pool";
    }

    static unsigned s_processors;
};

unsigned NarrowMask::s_processors = 0;

void briefly() {
    std::this_thread::sleep_for(std::chrono::microseconds(50));
}

TEST_F(NarrowMask, NoShapeOfWorkRunsOnMoreThreadsThanTheMaskAllows) {
    for (const unsigned threads : {0u, 2u, 3u, 64u}) {
        expectWithinTheMask("wide", [&](auto sample) {
            RunOnPool(500, threads, [&](std::size_t) {
                sample();
                briefly();
            });
        });
        expectWithinTheMask("nested twice", [&](auto sample) {
            RunOnPool(20, threads, [&](std::size_t) {
                RunOnPool(20, threads, [&](std::size_t) {
                    RunOnPool(5, threads, [&](std::size_t) { sample(); });
                    briefly();
                });
            });
        });
        expectWithinTheMask("ordered, with nested work", [&](auto sample) {
            RunInOrderOnPool(
                200, threads, 8,
                [&](std::size_t) {
                    RunOnPool(10, threads, [&](std::size_t) { sample(); });
                    briefly();
                },
                [&](std::size_t) { sample(); });
        });
        expectWithinTheMask("phases inside ordered work", [&](auto sample) {
            const std::array<RangeWork, 2> phases{[&](std::size_t, std::size_t) { sample(); },
                                                  [&](std::size_t, std::size_t) { briefly(); }};
            RunInOrderOnPool(
                50, threads, 4, [&](std::size_t) { RunPhasesInParallel(1000, threads, phases); },
                [](std::size_t) {});
        });
    }
    EXPECT_LE(ThreadsFor(1000000, 1, 64), s_processors);
}

TEST_F(NarrowMask, TheWholeMaskIsUsed) {
    if (s_processors < 2) {
        GTEST_SKIP() << "needs two processors";
    }
    // Tasks that take a while, many more than threads: every allowed processor takes part.
    ResetPeakPoolThreads();
    RunOnPool(200, 0, [](std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    EXPECT_EQ(PeakPoolThreads(), s_processors);
}

} // namespace
