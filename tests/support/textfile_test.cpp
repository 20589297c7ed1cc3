// Reading files as bytes or lines, and joining lines with CR LF.
#include "errors.h"
#include "textfile.h"

#include "tempdir.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

struct LinesCase {
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(SplitLinesTest, AcceptsEveryLineEnd) {
    const LinesCase cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\n", {"a"}},
        {"a\r", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(SplitLines(testCase.bytes), testCase.lines) << "bytes '" << testCase.bytes << "'";
    }
}

TEST(JoinLinesTest, EndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLinesCrLf({}), "");
    EXPECT_EQ(JoinLinesCrLf({""}), "\r\n");
    EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(SplitLines(JoinLinesCrLf({"a", "", "b"})), (std::vector<std::string>{"a", "", "b"}));
}

TEST(ReadFileBytesTest, ReadsEveryByte) {
    const TempDir folder;
    std::string bytes;
    for (int i = 0; i < 200000; ++i) {
        bytes += static_cast<char>(i * 7);
    }
    EXPECT_EQ(ReadFileBytes(folder.write("data.bin", bytes)), bytes);
    EXPECT_EQ(ReadFileBytes(folder.write("empty", "")), "");
}

// A block large enough to ask for huge pages holds the file as any other: every byte, no more,
// whether the file ends on a huge page or past one.
TEST(ReadFileBytesTest, ReadsLargeFilesWhole) {
    const TempDir folder;
    for (const std::size_t size : {std::size_t{16} << 20, (std::size_t{17} << 20) + 5}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>((i * 131) >> 3);
        }
        const FileBytes read = ReadFileBlock(folder.write("large.bin", bytes));
        ASSERT_EQ(read.size, size);
        EXPECT_TRUE(read.view() == bytes) << size;
    }
}

// Files whose size says nothing: a pipe has none, and a file of /proc shows 0 but has content.
TEST(ReadFileBytesTest, ReadsFilesWithoutASizeToTheirEnd) {
    const TempDir folder;
    const auto pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string bytes(150000, 'p');
    bytes.back() = 'q';
    std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << bytes; });
    const std::string read = ReadFileBytes(pipe);
    writer.join();
    EXPECT_EQ(read, bytes);

    EXPECT_NE(ReadFileBytes("/proc/self/status").find("Name:"), std::string::npos);
}

TEST(ReadFileBytesTest, FailsWithTheSystemMessage) {
    const TempDir folder;
    const std::pair<std::filesystem::path, int> cases[] = {
        {folder / "missing.txt", ENOENT},
        {folder.path(), EISDIR},
    };
    for (const auto& [path, error] : cases) {
        try {
            ReadFileBytes(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const FileError& failure) {
            EXPECT_STREQ(failure.what(), std::strerror(error));
        }
    }
}

} // namespace
