// How many threads a generation builds its files on: never more than the processors this process
// may run on, so a job pinned to one core (taskset -c 3) starts no worker at all.
#include "menufilewriter.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The threads of this process, as the system lists them.
std::size_t threadsOfThisProcess() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// Runs the calling thread on the first processor it may use and puts the set back afterwards.
class PinnedToOneProcessor {
public:
    PinnedToOneProcessor() {
        CPU_ZERO(&m_before);
        EXPECT_EQ(::sched_getaffinity(0, sizeof m_before, &m_before), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (std::size_t cpu = 0; cpu < static_cast<std::size_t>(CPU_SETSIZE); ++cpu) {
            if (CPU_ISSET(cpu, &m_before)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        EXPECT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    }
    ~PinnedToOneProcessor() { ::sched_setaffinity(0, sizeof m_before, &m_before); }
    PinnedToOneProcessor(const PinnedToOneProcessor&) = delete;
    PinnedToOneProcessor& operator=(const PinnedToOneProcessor&) = delete;

private:
    cpu_set_t m_before;
};

// The most threads this process had while the files were put in place.
std::size_t mostThreadsWhileWriting(const TempDir& folder) {
    std::vector<MenuFileJob> jobs;
    for (int i = 0; i < 64; ++i) {
        const fs::path path = folder / ("menu" + std::to_string(i) + ".htm");
        jobs.push_back({path, [] { return std::string(100000, 'x'); }});
    }
    std::size_t most = 0;
    WriteMenuFiles(jobs, 0, [&most](const fs::path&) { most = std::max(most, threadsOfThisProcess()); });
    return most;
}

} // namespace

TEST(MenuFileThreads, APinnedProcessBuildsItsFilesOnItsOwnThread) {
    TempDir folder;
    const std::size_t before = threadsOfThisProcess();
    {
        const PinnedToOneProcessor pinned;
        EXPECT_EQ(mostThreadsWhileWriting(folder), before);
    }
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) > 1) {
        // Unpinned, the same work is shared out: the check above can see workers.
        EXPECT_GT(mostThreadsWhileWriting(folder), before);
    }
}
