// pavonet-cli on a binary project larger than the memory it may use: a German message naming the
// file and exit code 1, not an exception's English name. The program runs under an address-space
// limit, so that the test takes no gigabytes.
#include "clirunner.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PAVONET_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAVONET_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// 2 GiB of which only the header is written: a tree section of 238 million empty items, read
// from the file's hole as zeros.
std::filesystem::path sparseProject(const TempDir& folder) {
    const auto path = folder / "gross.pvb";
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_GE(descriptor, 0);
    const unsigned char head[] = {3, 'P', 'V', 'B', 1, 1, 0xC0, 0xFF, 0xFF, 0x7F};
    EXPECT_EQ(::write(descriptor, head, sizeof head), static_cast<ssize_t>(sizeof head));
    EXPECT_EQ(::ftruncate(descriptor, off_t{1} << 31), 0);
    ::close(descriptor);
    return path;
}

TEST(ShowMemory, ProjectTooLargeForTheMemoryIsReportedInGerman) {
#ifdef PAVONET_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#endif
    TempDir folder;
    const auto path = sparseProject(folder);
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
    std::string printed;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(errors[0], buffer, sizeof buffer)) > 0) {
        printed.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(errors[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(printed, "Nicht genug Arbeitsspeicher, um gross.pvb zu laden.\n");
}

} // namespace
