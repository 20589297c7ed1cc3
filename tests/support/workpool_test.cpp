// The process's pool: every task once, the first exception stopping the rest and rethrown once all
// have stopped, ordered completion within its window, nested work inline on a busy pool, and the
// peak of threads at work.
#include "workpool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Lets count threads meet: each waits until all have arrived (or a while has passed, when the pool
// cannot give so many, which the caller then sees as a false return).
class Meeting {
public:
    explicit Meeting(std::size_t count)
        : m_count(count) {}
    bool arriveAndWait() {
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        m_changed.notify_all();
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_arrived >= m_count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_count;
    std::size_t m_arrived = 0;
};

TEST(WorkPool, EveryTaskRunsOnceOnAtMostTheThreadsAsked) {
    for (const unsigned threads : {0u, 1u, 2u, 5u, 1000u}) {
        for (const std::size_t count : {std::size_t{1}, std::size_t{3}, std::size_t{10007}}) {
            std::vector<std::atomic<int>> runs(count);
            ResetPeakPoolThreads();
            RunOnPool(count, threads, [&](std::size_t index) { ++runs[index]; });
            for (std::size_t index = 0; index < count; ++index) {
                ASSERT_EQ(runs[index], 1) << threads << " threads, " << count << " tasks, index " << index;
            }
            const unsigned allowed =
                threads == 0 ? UsableProcessors() : std::min(threads, UsableProcessors());
            EXPECT_LE(PeakPoolThreads(), allowed) << threads << " threads, " << count << " tasks";
            EXPECT_GE(PeakPoolThreads(), 1u);
        }
    }
}

TEST(WorkPool, TheFirstExceptionStopsTheRestAndIsRethrownWhenAllHaveStopped) {
    for (const unsigned threads : {1u, 4u}) {
        std::atomic<bool> thrown{false};
        std::atomic<int> startedAfterThrow{0};
        std::atomic<int> running{0};
        std::atomic<int> runningAtRethrow{-1};
        try {
            RunOnPool(2000, threads, [&](std::size_t index) {
                if (thrown) {
                    ++startedAfterThrow;
                }
                ++running;
                if (index == 50) {
                    thrown = true;
                    --running;
                    throw std::runtime_error("task 50");
                }
                if (index == 60) {
                    --running;
                    throw std::logic_error("a later failure");
                }
                // The tasks running beside the failing one take a while to end.
                std::this_thread::sleep_for(std::chrono::microseconds(index % 7 == 0 ? 5000 : 200));
                --running;
            });
            ADD_FAILURE() << "no exception with " << threads << " threads";
        } catch (const std::runtime_error& failure) {
            runningAtRethrow = running.load();
            EXPECT_STREQ(failure.what(), "task 50");
        } catch (const std::logic_error&) {
            // Task 60 may throw first on another thread; then it is the one rethrown.
            EXPECT_GT(threads, 1u);
            runningAtRethrow = running.load();
        }
        EXPECT_EQ(runningAtRethrow, 0) << threads << " threads: rethrown while tasks still ran";
        // A thread that had taken its next task just as the failure came may still start it.
        EXPECT_LE(startedAfterThrow, static_cast<int>(threads) - 1) << threads << " threads";
    }
}

TEST(WorkPool, OrderedResultsAreConsumedInOrderWithinTheWindow) {
    for (const unsigned threads : {1u, 3u, 0u}) {
        for (const std::size_t window : {std::size_t{1}, std::size_t{4}, std::size_t{64}}) {
            constexpr std::size_t kCount = 2000;
            std::vector<int> produced(kCount, 0);
            std::vector<std::size_t> consumed;
            std::atomic<std::size_t> ahead{0};
            std::atomic<std::size_t> mostAhead{0};
            const std::thread::id caller = std::this_thread::get_id();
            bool consumedElsewhere = false;
            RunInOrderOnPool(
                kCount, threads, window,
                [&](std::size_t index) {
                    const std::size_t now = ++ahead;
                    for (std::size_t most = mostAhead;
                         now > most && !mostAhead.compare_exchange_weak(most, now);) {
                    }
                    // Later indices ready sooner: the order of consuming is not that of producing.
                    std::this_thread::sleep_for(std::chrono::microseconds((kCount - index) % 5 * 20));
                    produced[index] = static_cast<int>(index) * 2;
                },
                [&](std::size_t index) {
                    consumedElsewhere = consumedElsewhere || std::this_thread::get_id() != caller;
                    EXPECT_EQ(produced[index], static_cast<int>(index) * 2);
                    consumed.push_back(index);
                    --ahead;
                });
            ASSERT_EQ(consumed.size(), kCount);
            for (std::size_t index = 0; index < kCount; ++index) {
                ASSERT_EQ(consumed[index], index) << threads << " threads, window " << window;
            }
            EXPECT_FALSE(consumedElsewhere);
            EXPECT_LE(mostAhead, window) << threads << " threads";
            if (threads == 1) {
                EXPECT_EQ(mostAhead, 1u) << "one thread produces one result at a time";
            }
        }
    }
}

TEST(WorkPool, AFailureInOrderedWorkStopsItAndNothingIsConsumedAfterIt) {
    for (const bool inConsume : {false, true}) {
        std::vector<std::size_t> consumed;
        std::atomic<std::size_t> highestProduced{0};
        constexpr std::size_t kWindow = 8;
        try {
            RunInOrderOnPool(
                1000, 4, kWindow,
                [&](std::size_t index) {
                    for (std::size_t most = highestProduced;
                         index > most && !highestProduced.compare_exchange_weak(most, index);) {
                    }
                    if (!inConsume && index == 100) {
                        throw std::runtime_error("produce 100");
                    }
                },
                [&](std::size_t index) {
                    if (inConsume && index == 100) {
                        throw std::runtime_error("consume 100");
                    }
                    consumed.push_back(index);
                });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), inConsume ? "consume 100" : "produce 100");
        }
        ASSERT_LE(consumed.size(), 100u);
        if (inConsume) {
            EXPECT_EQ(consumed.size(), 100u);
        }
        for (std::size_t index = 0; index < consumed.size(); ++index) {
            EXPECT_EQ(consumed[index], index);
        }
        EXPECT_LT(highestProduced, 100 + kWindow) << "produced beyond the window after the failure";
    }
}

TEST(WorkPool, NestedWorkOnABusyPoolRunsInlineAndTheBudgetIsReached) {
    const unsigned budget = UsableProcessors();
    // One outer task per processor; each waits until all run at once, so no worker is idle when
    // they start their nested work.
    Meeting allOuterRunning(budget);
    Meeting allNestedDone(budget);
    std::atomic<int> outerTogether{0};
    std::atomic<int> nestedElsewhere{0};
    std::atomic<int> nestedRuns{0};
    ResetPeakPoolThreads();
    RunOnPool(budget, budget, [&](std::size_t) {
        if (allOuterRunning.arriveAndWait()) {
            ++outerTogether;
        }
        const std::thread::id outer = std::this_thread::get_id();
        RunOnPool(1000, 0, [&](std::size_t) {
            ++nestedRuns;
            if (std::this_thread::get_id() != outer) {
                ++nestedElsewhere;
            }
        });
        allNestedDone.arriveAndWait();
    });
    EXPECT_EQ(outerTogether, static_cast<int>(budget)) << "the pool did not give every processor";
    EXPECT_EQ(nestedRuns, static_cast<int>(budget) * 1000);
    EXPECT_EQ(nestedElsewhere, 0) << "nested work left its thread although no worker was idle";
    EXPECT_EQ(PeakPoolThreads(), budget);
}

TEST(WorkPool, NestedWorkIsSharedWithIdleWorkers) {
    const unsigned budget = UsableProcessors();
    if (budget < 2) {
        GTEST_SKIP() << "needs two processors";
    }
    // One outer task only: the other workers are idle and join its nested work.
    Meeting nestedTogether(budget);
    std::atomic<int> met{0};
    ResetPeakPoolThreads();
    RunOnPool(1, 0, [&](std::size_t) {
        RunOnPool(budget, 0, [&](std::size_t) {
            if (nestedTogether.arriveAndWait()) {
                ++met;
            }
        });
    });
    EXPECT_EQ(met, static_cast<int>(budget));
    EXPECT_EQ(PeakPoolThreads(), budget);
}

} // namespace
