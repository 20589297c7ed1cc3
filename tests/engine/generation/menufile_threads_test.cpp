// How many threads a generation builds its files on: never more than the processors this process
// may run on, so a job pinned to one core (taskset -c 3) starts no worker at all.
#include "menufilewriter.h"
#include "processorset.h"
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
