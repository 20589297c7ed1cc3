// The process's one pool of worker threads, through which every part runs its work in parallel.
#include "workpool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace {

constexpr const char* kWorkerName = "pavonet-worker";

// True while this thread runs pool work, as a worker or as the thread that started a run.
thread_local bool t_insidePoolWork = false;
std::atomic<unsigned> g_threadsInside{0};
std::atomic<unsigned> g_peakThreadsInside{0};

// Counts this thread as running pool work while it lives; a run started from within pool work
// is counted once, by the work it runs in.
class Participation {
public:
    Participation()
        : m_wasInside(t_insidePoolWork) {
        if (m_wasInside) {
            return;
        }
        t_insidePoolWork = true;
        const unsigned now = g_threadsInside.fetch_add(1, std::memory_order_relaxed) + 1;
        unsigned peak = g_peakThreadsInside.load(std::memory_order_relaxed);
        while (now > peak &&
               !g_peakThreadsInside.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
        }
    }
    ~Participation() {
        if (!m_wasInside) {
            g_threadsInside.fetch_sub(1, std::memory_order_relaxed);
            t_insidePoolWork = false;
        }
    }
    Participation(const Participation&) = delete;
    Participation& operator=(const Participation&) = delete;

private:
    bool m_wasInside;
};

// Makes this worker's heap as large as the work of a large generation needs, in few steps, before
// it takes work. The C library gives each thread a heap of its own and grows it one page per
// system call as the thread allocates, each call taking the lock of the process's memory map that
// every other thread's page faults wait for: fifteen threads filling fresh heaps with the small
// strings of a million menu items spent most of their time there, and ran slower than one thread
// (whose heap grows in large steps). Blocks below the size the library maps on their own are
// taken and given back at once: the heap keeps the room made accessible, and gives the memory
// itself back to the system, so the worker's later growth up to that size costs no system call.
void prepareWorkerHeap() {
#ifdef __GLIBC__
    // Just below the 128 KiB from which the library maps a block on its own; each block grows the
    // heap by one system call, so 272 of them make 32 MiB, half the most one of its heaps holds.
    constexpr std::size_t kBlockSize = std::size_t{120} * 1024;
    constexpr std::size_t kBlocks = 272;
    std::vector<void*> blocks;
    blocks.reserve(kBlocks);
    for (std::size_t block = 0; block < kBlocks; ++block) {
        void* taken = std::malloc(kBlockSize);
        if (taken == nullptr) {
            break;
        }
        blocks.push_back(taken);
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        std::free(*it);
    }
#endif
}

// One run as the pool sees it: body is called by the thread that started it and by every worker
// that joins, returns when there is nothing left for that thread to do, and never throws.
struct Run {
    std::function<void()> body;
    unsigned helperSlots = 0;   // workers that may still join; guarded by the pool's mutex
    unsigned helpersInside = 0; // guarded by the pool's mutex
    std::condition_variable helpersLeft;
};

class Pool {
public:
    static Pool& instance() {
        static Pool pool;
        return pool;
    }

    // Runs own on this thread and run.body on up to helpers idle workers, starting workers as long
    // as the pool holds fewer than the budget allows; returns when every thread has left its body.
    void run(Run& run, unsigned helpers, const std::function<void()>& own) {
        if (helpers > 0) {
            const std::lock_guard lock(m_mutex);
            run.helperSlots = helpers;
            m_open.push_back(&run);
            const std::size_t mostWorkers = UsableProcessors() - 1;
            while (m_idle + m_starting < helpers && m_workers.size() < mostWorkers) {
                try {
                    m_workers.emplace_back([this] { work(); });
                    ++m_starting;
                } catch (const std::system_error&) {
                    break; // no more threads to be had: those there share the work
                }
            }
            m_wake.notify_all();
        }
        {
            const Participation here;
            own();
        }
        if (helpers > 0) {
            std::unique_lock lock(m_mutex);
            std::erase(m_open, &run);
            run.helperSlots = 0;
            run.helpersLeft.wait(lock, [&] { return run.helpersInside == 0; });
        }
    }

    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_wake.notify_all();
        for (std::thread& worker : m_workers) {
            worker.join();
        }
    }

private:
    void work() {
#ifdef __linux__
        // Shown by top, ps and the debugger, and counted by the tests of the budget.
        ::pthread_setname_np(::pthread_self(), kWorkerName);
#endif
        prepareWorkerHeap();
        std::unique_lock lock(m_mutex);
        --m_starting;
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [&] { return m_closing || !m_open.empty(); });
            --m_idle;
            if (m_closing) {
                return;
            }
            Run& run = *m_open.front();
            if (--run.helperSlots == 0) {
                m_open.pop_front();
            }
            ++run.helpersInside;
            lock.unlock();
            {
                const Participation here;
                run.body();
            }
            lock.lock();
            if (--run.helpersInside == 0) {
                run.helpersLeft.notify_all();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Run*> m_open; // runs that workers may still join, oldest first
    std::vector<std::thread> m_workers;
    std::size_t m_idle = 0;     // workers waiting for a run
    std::size_t m_starting = 0; // workers started that have not yet begun to wait
    bool m_closing = false;
};

// The workers a run of count items on threads threads (0: as many as allowed) may take beside
// the thread that starts it.
unsigned helpersFor(std::size_t count, unsigned threads) {
    const unsigned budget = UsableProcessors();
    if (threads == 0 || threads > budget) {
        threads = budget;
    }
    return static_cast<unsigned>(std::min<std::size_t>(threads, count)) - 1;
}

// Calls call(index); what it threw, or null.
std::exception_ptr exceptionFrom(const std::function<void(std::size_t)>& call, std::size_t index) {
    try {
        call(index);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

unsigned UsableProcessors() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

void RunOnPool(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task) {
    if (count == 0) {
        return;
    }
    const unsigned helpers = helpersFor(count, threads);
    if (helpers == 0) {
        const Participation here;
        for (std::size_t index = 0; index < count; ++index) {
            task(index);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex failureLock;
    std::exception_ptr failure;
    Run run;
    run.body = [&] {
        while (!stopped.load(std::memory_order_relaxed)) {
            const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= count) {
                return;
            }
            try {
                task(index);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
                stopped = true;
            }
        }
    };
    Pool::instance().run(run, helpers, run.body);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void RunInOrderOnPool(std::size_t count, unsigned threads, std::size_t window,
                      const std::function<void(std::size_t)>& produce,
                      const std::function<void(std::size_t)>& consume) {
    if (count == 0) {
        return;
    }
    window = std::max<std::size_t>(window, 1);
    const unsigned helpers = helpersFor(std::min(count, window), threads);
    if (helpers == 0) {
        const Participation here;
        for (std::size_t index = 0; index < count; ++index) {
            produce(index);
            consume(index);
        }
        return;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;      // the next index to produce
    std::size_t consumed = 0;  // indices consumed, from 0 on
    std::size_t producing = 0; // produce calls running
    std::vector<char> produced(count, 0);
    bool stopped = false;
    std::exception_ptr failure;
    const auto stop = [&](std::exception_ptr why) {
        if (!failure) {
            failure = std::move(why);
        }
        stopped = true;
        changed.notify_all();
    };
    const auto mayProduce = [&] { return next < count && next < consumed + window; };
    // Produces the next index with the mutex held on entry and on return.
    const auto produceNext = [&](std::unique_lock<std::mutex>& lock) {
        const std::size_t index = next++;
        ++producing;
        lock.unlock();
        std::exception_ptr thrown = exceptionFrom(produce, index);
        lock.lock();
        --producing;
        if (thrown) {
            stop(std::move(thrown));
            return;
        }
        produced[index] = 1;
        changed.notify_all();
    };

    Run run;
    run.body = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopped || next >= count || mayProduce(); });
            if (stopped || next >= count) {
                return;
            }
            produceNext(lock);
        }
    };
    const auto consumeInOrder = [&] {
        std::unique_lock lock(mutex);
        for (std::size_t index = 0; index < count && !stopped; ++index) {
            // This thread is one of the run's. It consumes, so that a result ready is taken at once
            // (a writer keeps writing), and produces only while no other thread does: when no
            // worker was idle to join, or all that joined wait for room in the window.
            while (!stopped && produced[index] == 0) {
                if (producing == 0 && mayProduce()) {
                    produceNext(lock);
                } else {
                    changed.wait(lock);
                }
            }
            if (stopped) {
                break;
            }
            lock.unlock();
            std::exception_ptr thrown = exceptionFrom(consume, index);
            lock.lock();
            if (thrown) {
                stop(std::move(thrown));
                break;
            }
            consumed = index + 1;
            changed.notify_all();
        }
        // Workers waiting for room in the window leave.
        stopped = true;
        changed.notify_all();
    };
    Pool::instance().run(run, helpers, consumeInOrder);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

unsigned PeakPoolThreads() {
    return g_peakThreadsInside.load(std::memory_order_relaxed);
}

void ResetPeakPoolThreads() {
    g_peakThreadsInside.store(g_threadsInside.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
