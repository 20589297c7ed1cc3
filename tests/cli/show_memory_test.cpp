// pavonet-cli on a project larger than the memory it may use: a German message naming the file and
// exit code 1, not an exception's English name, and a large file of garbage refused at once. The program runs
// under an address-space limit, so that the test takes no gigabytes.
#include "clirunner.h"
#include "limitedmemory.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct LimitedRun {
    int exitCode = -1;
    std::string errors;
};

// pavonet-cli show path under a 1 GiB address-space limit.
LimitedRun showUnderLimit(const std::filesystem::path& path) {
    LimitedRun run;
    int errors[2];
    if (::pipe(errors) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    const std::string program = CliProgram().string();
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child";
        return run;
    }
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
    run.errors = ReadAllFrom(errors[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the program did not end by itself: " << status;
        return run;
    }
    run.exitCode = WEXITSTATUS(status);
    return run;
}

// A sparse file of size bytes that begins with head and holds zeros after it.
void writeSparseFile(const std::filesystem::path& path, const std::string& head, std::uint64_t size) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(::write(descriptor, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    EXPECT_EQ(::ftruncate(descriptor, static_cast<off_t>(size)), 0);
    ::close(descriptor);
}

TEST(ShowMemory, ProjectTooLargeForTheMemoryIsReportedInGerman) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
    }
    TempDir folder;
    // 238 million empty items in 2 GiB.
    const auto path = folder / "gross.pvb";
    WriteSparseBinaryProject(path, 1ULL << 31, 0x7FFFFFC0);
    const LimitedRun run = showUnderLimit(path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "Nicht genug Arbeitsspeicher, um gross.pvb zu laden.\n");
}

// A large file that is no JSON from its first bytes on is refused with the message a whole read
// gives, without reading it whole: under the limit, reading 2 GiB would fail for want of memory.
TEST(ShowMemory, LargeJsonThatGoesWrongEarlyIsRefusedAtItsFirstBytes) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
    }
    struct Case {
        const char* name;
        std::string head;
        const char* expected;
    };
    const Case cases[] = {
        {"zeros only", "", "nullen.json: Kein g\xC3\xBCltiges JSON (Zeile 1, Spalte 1).\n"},
        {"a fault on the second line", "{\"items\": [\n  {\"caption\": \"a\"} {",
         "nullen.json: Kein g\xC3\xBCltiges JSON (Zeile 2, Spalte 20).\n"},
    };
    TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / "nullen.json";
        writeSparseFile(path, c.head, 1ULL << 31);
        const LimitedRun run = showUnderLimit(path);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors, c.expected);
    }
}

} // namespace
