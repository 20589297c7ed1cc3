// What the atomic writer refuses before it writes anything: a write-protected target (judged by
// its mode, so also for the superuser), and a symbolic link where the caller asked for none; a
// link is followed where the caller allows it, also by a set of files.
#include "atomicfile.h"
#include "message.h"
#include "textfile.h"

#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(AtomicFileRefusals, AWriteProtectedFileIsLeftAsItIsByEveryWriter) {
    for (const mode_t mode : std::initializer_list<mode_t>{0444, 0555, 0400, 0500}) {
        const TempDir folder;
        const fs::path target = folder.write("project.pvb", "old");
        fs::permissions(target, fs::perms(mode));
        const std::string expected =
            "Die Datei " + target.string() + " ist schreibgesch\xFCtzt und bleibt, wie sie ist.";
        try {
            WriteFileAtomically(target, "new", Durability::Flush);
            ADD_FAILURE() << "written over mode " << std::oct << mode;
        } catch (const FileWriteProtectedError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
            EXPECT_EQ(error.CarriedMessage().Text(Language::English),
                      "The file " + target.string() + " is write-protected and stays as it is.");
        }
        {
            AtomicFileSet set(Durability::Flush, folder / ".project.journal");
            EXPECT_THROW(set.Stage(target, "new"), FileWriteProtectedError);
        }
        EXPECT_EQ(ReadFileBytes(target), "old");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(mode));
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"project.pvb"}) << std::oct << mode;
    }
}

TEST(AtomicFileRefusals, ALinkIsFollowedOrRefusedAsTheCallerAsks) {
    const TempDir folder;
    fs::create_directories(folder / "out");
    const fs::path outside = folder.write("outside.txt", "precious");
    const fs::path link = folder / "out" / "menu_child1.htm";
    ASSERT_EQ(::symlink("../outside.txt", link.c_str()), 0);
    EXPECT_THROW(StagedFile(link, "new", Durability::NoFlush, Links::Refuse), FileIsSymbolicLinkError);
    EXPECT_EQ(ReadFileBytes(outside), "precious");
    EXPECT_EQ(namesIn(folder / "out"), std::vector<std::string>{"menu_child1.htm"});
    // Followed: the file it leads to is replaced and the link stays.
    StagedFile(link, "new", Durability::NoFlush, Links::Follow).PutInPlace();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(outside), "new");
    // A link to a write-protected file protects it all the same.
    fs::permissions(outside, fs::perms(0444));
    EXPECT_THROW(StagedFile(link, "newer", Durability::NoFlush), FileWriteProtectedError);
    EXPECT_EQ(ReadFileBytes(outside), "new");
}
