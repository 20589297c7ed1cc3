// pavonet-cli on a binary project larger than the memory it may use: a German message naming the
// file and exit code 1, not an exception's English name. The program runs under an address-space
// limit, so that the test takes no gigabytes.
#include "clirunner.h"
#include "limitedmemory.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ShowMemory, ProjectTooLargeForTheMemoryIsReportedInGerman) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
    }
    TempDir folder;
    // 238 million empty items in 2 GiB.
    const auto path = folder / "gross.pvb";
    WriteSparseBinaryProject(path, 1ULL << 31, 0x7FFFFFC0);
    int errors[2];
    ASSERT_EQ(::pipe(errors), 0);
    const std::string program = CliProgram().string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{rlim_t{1} << 30, RLIM_INFINITY};
        ::dup2(errors[1], 2);
        ::close(errors[0]);
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, 1);
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            ::_exit(99);
        }
        ::execl(program.c_str(), program.c_str(), "show", path.c_str(), static_cast<char*>(nullptr));
        ::_exit(98);
    }
    ::close(errors[1]);
    const std::string printed = ReadAllFrom(errors[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(printed, "Nicht genug Arbeitsspeicher, um gross.pvb zu laden.\n");
}

} // namespace
