// Binary projects larger than the memory the process may use: a load that runs out says so in
// German and keeps nothing, and a count that claims more bytes than the file holds allocates
// nothing for them. Each load runs in a child process under an address-space limit, so that no
// test takes gigabytes.
#include "hwhtml.h"
#include "limitedmemory.h"
#include "recordinghost.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The address space this process uses now, in bytes.
std::uint64_t addressSpaceInUse() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (statm == nullptr || std::fscanf(statm, "%lu", &pages) != 1) {
        ADD_FAILURE() << "cannot read /proc/self/statm";
    }
    if (statm != nullptr) {
        std::fclose(statm);
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

struct LoadResult {
    std::string messages; // one a line
    std::string outline;
    bool exited = false;
};

// Loads path in a child process that may use extra bytes of address space beyond what it has.
LoadResult loadWithLimitedMemory(const std::filesystem::path& path, std::uint64_t extra) {
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const rlimit limit{addressSpaceInUse() + extra, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            ::_exit(2);
        }
        std::string report;
        {
            // No listener: one that recorded every notification would need memory for each.
            MenuTree tree;
            RecordingHost host;
            ThwHTML document(tree, host, {});
            int format = 0;
            document.LoadProject(path, format);
            for (const std::string& message : host.messages) {
                report += message + "\n";
            }
            report += "--\n";
            tree.ForEachPreOrder([&report](MenuItem& item) {
                if (!item.IsRoot()) {
                    report += item.Caption() + "\n";
                }
            });
        }
        const char* at = report.data();
        std::size_t left = report.size();
        while (left > 0) {
            const ssize_t written = ::write(channel[1], at, left);
            if (written <= 0) {
                ::_exit(3);
            }
            at += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    const std::string report = ReadAllFrom(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    LoadResult result;
    result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::size_t split = report.find("--\n");
    result.messages = report.substr(0, split);
    result.outline = split == std::string::npos ? std::string() : report.substr(split + 3);
    return result;
}

class BinaryProjectMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (kAddressSanitizer) {
            GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
        }
    }
    TempDir folder;
};

TEST_F(BinaryProjectMemory, ALoadThatRunsOutOfMemorySaysSoAndKeepsNothing) {
    struct Case {
        const char* name;
        std::uint64_t size;
        std::uint64_t extraMemory;
    };
    const Case cases[] = {
        // 238 million empty items in 2 GiB: the file itself does not fit.
        {"gross.pvb", 1ULL << 31, 1ULL << 30},
        // 30 million in 256 MiB: the file fits, its items do not.
        {"mittel.pvb", 1ULL << 28, 1ULL << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / c.name;
        WriteSparseBinaryProject(path, c.size, static_cast<std::uint32_t>(c.size - 64));
        const LoadResult result = loadWithLimitedMemory(path, c.extraMemory);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.messages, "Nicht genug Arbeitsspeicher, um " + std::string(c.name) + " zu laden.\n");
        EXPECT_EQ(result.outline, "");
    }
}

// A tree section announcing 4 GiB in a file of a few bytes, and a string announcing 65535 bytes
// of which three are there: the load reads what is there, says the file is cut off, and needs no
// memory for what the counts promise.
TEST_F(BinaryProjectMemory, CountsBeyondTheFileAllocateNothing) {
    const std::string bytes =
        std::string("\x03PVB\x01\x01", 6) + std::string("\xFF\xFF\xFF\xFF", 4) + std::string("\x01\x00", 2) +
        "A" + std::string("\x00\x00\x00\x00\x00\x00\x00", 7) + std::string("\xFF\xFF", 2) + "abc";
    const auto path = folder.write("kurz.pvb", bytes);
    const LoadResult result = loadWithLimitedMemory(path, 64ULL << 20);
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.messages.rfind("kurz.pvb: Die Projektdatei ist unvollst\xE4ndig", 0), 0u)
        << result.messages;
    EXPECT_EQ(result.outline, "A\nabc\n");
}

} // namespace
