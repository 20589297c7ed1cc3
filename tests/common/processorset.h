// The processors the calling thread may run on, narrowed for a test, and the pool's workers the
// process holds, for the tests of the thread budget.
#pragma once

#include <sched.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

// Keeps the calling thread (and the threads it starts from now on) to the first most of the
// processors it may run on; how many it kept, 0 when the system refused.
inline unsigned KeepToFirstProcessors(unsigned most) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return 0;
    }
    cpu_set_t kept;
    CPU_ZERO(&kept);
    unsigned count = 0;
    for (std::size_t cpu = 0; cpu < std::size_t{CPU_SETSIZE} && count < most; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &kept);
            ++count;
        }
    }
    return ::sched_setaffinity(0, sizeof kept, &kept) == 0 ? count : 0;
}

// Runs the calling thread on the first processor it may use and puts the set back afterwards.
class PinnedToOneProcessor {
public:
    PinnedToOneProcessor() {
        CPU_ZERO(&m_before);
        ::sched_getaffinity(0, sizeof m_before, &m_before);
        KeepToFirstProcessors(1);
    }
    ~PinnedToOneProcessor() { ::sched_setaffinity(0, sizeof m_before, &m_before); }
    PinnedToOneProcessor(const PinnedToOneProcessor&) = delete;
    PinnedToOneProcessor& operator=(const PinnedToOneProcessor&) = delete;

private:
    cpu_set_t m_before;
};

// The pool's workers this process holds, known by the name they give themselves.
inline std::size_t PoolWorkersOfThisProcess() {
    std::size_t workers = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == "pavonet-worker") {
            ++workers;
        }
    }
    return workers;
}
