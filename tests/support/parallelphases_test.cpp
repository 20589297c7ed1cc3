// Phased work over a range on several threads: every index once per phase, phases in order, the
// first failure stopping the later phases.
#include "parallelphases.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

// Runs work in phases over a range of indexes, where each phase receives half-open pieces from
// begin up to but not including end. Counters per index show that a phase covers everything once
// and that the next one starts only when it is complete. The other tests cover an exception in the
// first phase, an empty range and the limits on the thread count.
TEST(ParallelPhases, EveryIndexOncePerPhaseAndPhasesInOrder) {
    for (const unsigned threads : {1u, 2u, 8u}) {
        // 1 and 7 are fewer items than 8 threads, and 100003 divides evenly by neither 2 nor 8.
        for (const std::size_t count :
             {std::size_t{1}, std::size_t{7}, std::size_t{1000}, std::size_t{100003}}) {
            // Atomics can be neither copied nor moved, so the vectors get their full size at once.
            std::vector<std::atomic<int>> first(count);
            std::vector<std::atomic<int>> second(count);
            std::atomic<bool> secondSawUnfinishedFirst{false};
            const std::array<RangeWork, 2> phases{
                [&](std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i) {
                        ++first[i];
                    }
                },
                [&](std::size_t begin, std::size_t end) {
                    // The mirrored index makes a piece look at the far end of the range: with 7
                    // items, index 0 checks index 6, which another thread may have handled.
                    for (std::size_t i = begin; i < end; ++i) {
                        // The second phase reads what the first wrote anywhere in the range.
                        if (first[count - 1 - i] != 1) {
                            secondSawUnfinishedFirst = true;
                        }
                        ++second[i];
                    }
                },
            };
            // The call must return only after all work has ended, since the phases hold references
            // to these locals and the counters are read next.
            RunPhasesInParallel(count, threads, phases);
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(first[i], 1) << threads << " threads, " << count << " items, index " << i;
                ASSERT_EQ(second[i], 1) << threads << " threads, " << count << " items, index " << i;
            }
            EXPECT_FALSE(secondSawUnfinishedFirst) << threads << " threads, " << count << " items";
        }
    }
}

TEST(ParallelPhases, AFailureStopsTheLaterPhasesAndIsRethrown) {
    for (const unsigned threads : {1u, 4u}) {
        std::atomic<int> secondPhaseRuns{0};
        const std::array<RangeWork, 2> phases{
            [](std::size_t begin, std::size_t end) {
                // Whatever the split, exactly one piece contains index 500, so exactly one throws;
                // with a single piece that is 0 to 1000.
                if (begin <= 500 && 500 < end) {
                    throw std::runtime_error("piece with 500");
                }
            },
            [&](std::size_t, std::size_t) { ++secondPhaseRuns; },
        };
        try {
            RunPhasesInParallel(1000, threads, phases);
            ADD_FAILURE() << "no error with " << threads << " threads";
        } catch (const std::runtime_error& failure) {
            // The exception must arrive in the calling thread with its type and text intact.
            EXPECT_STREQ(failure.what(), "piece with 500");
        }
        EXPECT_EQ(secondPhaseRuns, 0) << threads << " threads";
    }
}

TEST(ParallelPhases, NoWorkForAnEmptyRangeAndAtLeastOneThread) {
    int runs = 0;
    // A plain int is enough, because the work must not be called at all for an empty range.
    const RangeWork count = [&](std::size_t, std::size_t) { ++runs; };
    RunPhasesInParallel(0, 8, std::span<const RangeWork>(&count, 1));
    EXPECT_EQ(runs, 0);
    // Ten items are far below the 8192 given as the second argument, yet the result is one thread
    // and not zero.
    EXPECT_EQ(ThreadsFor(10, 8192), 1u);
    EXPECT_GE(ThreadsFor(1000000, 1), 1u);
    // The third argument is an upper limit on the result.
    EXPECT_LE(ThreadsFor(1000000, 1, 3), 3u);
}

} // namespace
