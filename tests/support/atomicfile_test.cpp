// Whole-file writes that leave the old file and no stray file behind when they fail.
#include "atomicfile.h"
#include "errors.h"
#include "textfile.h"

#include "tempdir.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { SetAtomicWriteFaultForTesting({}); }

    TempDir m_folder;
};

TEST_F(AtomicFileTest, CreatesAndReplacesFiles) {
    const auto target = m_folder / "menu.html";
    WriteFileAtomically(target, "first");
    EXPECT_EQ(ReadFileBytes(target), "first");
    WriteFileAtomically(target, std::string("second\0with NUL", 15));
    EXPECT_EQ(ReadFileBytes(target), std::string("second\0with NUL", 15));
    WriteFileAtomically(target, "");
    EXPECT_EQ(ReadFileBytes(target), "");
    EXPECT_EQ(namesIn(m_folder.path()), std::vector<std::string>{"menu.html"});
}

TEST_F(AtomicFileTest, KeepsTheReplacedFilesPermissions) {
    const auto target = m_folder.write("project.pvb", "old");
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    WriteFileAtomically(target, "new");
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
}

TEST_F(AtomicFileTest, NewFileGetsTheUsualPermissions) {
    const mode_t mask = ::umask(022);
    WriteFileAtomically(m_folder / "menu.html", "x");
    ::umask(mask);
    EXPECT_EQ(std::filesystem::status(m_folder / "menu.html").permissions(), std::filesystem::perms(0644));
}

TEST_F(AtomicFileTest, ALinkStaysALinkToTheReplacedFile) {
    const auto real = m_folder.write("real.pvb", "old");
    const auto link = m_folder / "link.pvb";
    std::filesystem::create_symlink(real, link);
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "new");
}

struct FailureCase {
    const char* description;
    std::function<std::filesystem::path(const TempDir&)> prepare; // gives the target
    int error;
};

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileAndNoStrayFile) {
    const FailureCase cases[] = {
        {"a folder stands where the file must go",
         [](const TempDir& folder) {
             std::filesystem::create_directories(folder / "menu.html" / "inside");
             return folder / "menu.html";
         },
         EISDIR},
        {"the folder is missing", [](const TempDir& folder) { return folder / "missing" / "menu.html"; },
         ENOENT},
        {"the disk is full",
         [](const TempDir& folder) {
             SetAtomicWriteFaultForTesting([](const std::filesystem::path&) { return true; });
             return folder / "menu.html";
         },
         ENOSPC},
    };
    for (const auto& testCase : cases) {
        const TempDir folder;
        folder.write("menu.html.keep", "unrelated");
        const auto target = testCase.prepare(folder);
        if (!std::filesystem::exists(target) && std::filesystem::exists(target.parent_path())) {
            folder.write(target.filename(), std::string("old \0 bytes\r\n", 13));
        }
        const auto before = namesIn(folder.path());
        try {
            WriteFileAtomically(target, "new content");
            ADD_FAILURE() << testCase.description << ": no error";
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), std::strerror(testCase.error)) << testCase.description;
        }
        SetAtomicWriteFaultForTesting({});
        EXPECT_EQ(namesIn(folder.path()), before) << testCase.description;
        if (std::filesystem::is_regular_file(target)) {
            EXPECT_EQ(ReadFileBytes(target), std::string("old \0 bytes\r\n", 13)) << testCase.description;
        }
    }
}

TEST_F(AtomicFileTest, FaultHookSeesTheTarget) {
    const auto project = m_folder.write("a.pvf", "old project");
    SetAtomicWriteFaultForTesting(
        [](const std::filesystem::path& target) { return target.extension() == ".pvs"; });
    WriteFileAtomically(project, "new project");
    EXPECT_THROW(WriteFileAtomically(m_folder / "a.pvs", "settings"), FileError);
    EXPECT_EQ(ReadFileBytes(project), "new project");
    EXPECT_EQ(namesIn(m_folder.path()), std::vector<std::string>{"a.pvf"});
}

TEST_F(AtomicFileTest, SetReplacesAllFilesTogether) {
    const auto project = m_folder.write("a.pvf", "old project");
    {
        AtomicFileSet set;
        set.Stage(project, "new project");
        set.Stage(m_folder / "a.pvs", "new settings");
        // Nothing changes before the commit.
        EXPECT_EQ(ReadFileBytes(project), "old project");
        set.Commit();
    }
    EXPECT_EQ(ReadFileBytes(project), "new project");
    EXPECT_EQ(ReadFileBytes(m_folder / "a.pvs"), "new settings");
    EXPECT_EQ(namesIn(m_folder.path()), (std::vector<std::string>{"a.pvf", "a.pvs"}));
}

TEST_F(AtomicFileTest, FailedStageTouchesNothing) {
    const auto project = m_folder.write("a.pvf", "old project");
    const auto settings = m_folder.write("a.pvs", "old settings");
    SetAtomicWriteFaultForTesting(
        [](const std::filesystem::path& target) { return target.extension() == ".pvs"; });
    {
        AtomicFileSet set;
        set.Stage(project, "new project");
        EXPECT_THROW(set.Stage(settings, "new settings"), FileError);
    }
    EXPECT_EQ(ReadFileBytes(project), "old project");
    EXPECT_EQ(ReadFileBytes(settings), "old settings");
    EXPECT_EQ(namesIn(m_folder.path()), (std::vector<std::string>{"a.pvf", "a.pvs"}));
}

TEST_F(AtomicFileTest, FailedRenamePutsBackTheFilesAlreadyReplaced) {
    const auto project = m_folder.write("a.pvf", "old project");
    const auto settings = m_folder.write("a.pvs", "old settings");
    // The third target is a folder: its rename fails after the first two have been replaced.
    std::filesystem::create_directory(m_folder / "a.pvv");
    try {
        AtomicFileSet set;
        set.Stage(project, "new project");
        set.Stage(settings, "new settings");
        set.Stage(m_folder / "new.txt", "a file that did not exist");
        set.Stage(m_folder / "a.pvv", "variables");
        set.Commit();
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), std::strerror(EISDIR));
    }
    EXPECT_EQ(ReadFileBytes(project), "old project");
    EXPECT_EQ(ReadFileBytes(settings), "old settings");
    EXPECT_EQ(namesIn(m_folder.path()), (std::vector<std::string>{"a.pvf", "a.pvs", "a.pvv"}));
}

// A file staged as it is made: appended piece by piece, or abandoned when its maker fails.
TEST_F(AtomicFileTest, StagesWhatAWriterAppends) {
    const auto project = m_folder.write("a.pvb", "old project");
    {
        AtomicFileSet set;
        set.Stage(project, [](StagedFileWriter& file) {
            file.Append("new ");
            file.Append(std::string(300000, 'p'));
            file.Append("");
        });
        EXPECT_EQ(ReadFileBytes(project), "old project");
        set.Commit();
    }
    EXPECT_EQ(ReadFileBytes(project), "new " + std::string(300000, 'p'));
    {
        AtomicFileSet set;
        EXPECT_THROW(set.Stage(project,
                               [](StagedFileWriter& file) {
                                   file.Append("half");
                                   throw FormatError("refused");
                               }),
                     FormatError);
    }
    EXPECT_EQ(ReadFileBytes(project), "new " + std::string(300000, 'p'));
    EXPECT_EQ(namesIn(m_folder.path()), std::vector<std::string>{"a.pvb"});
}

// One file is replaced by one rename: when it fails, the staged file goes and nothing else changes.
TEST_F(AtomicFileTest, FailedRenameOfASingleFileLeavesNoStrayFile) {
    std::filesystem::create_directory(m_folder / "a.pvb");
    try {
        AtomicFileSet set;
        set.Stage(m_folder / "a.pvb", "project");
        set.Commit();
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), std::strerror(EISDIR));
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "a.pvb"));
    EXPECT_EQ(namesIn(m_folder.path()), std::vector<std::string>{"a.pvb"});
}

TEST_F(AtomicFileTest, UncommittedSetLeavesNoFiles) {
    const auto project = m_folder.write("a.pvf", "old project");
    {
        AtomicFileSet set;
        set.Stage(project, "new project");
        set.Stage(m_folder / "a.pvs", "new settings");
    }
    EXPECT_EQ(ReadFileBytes(project), "old project");
    EXPECT_EQ(namesIn(m_folder.path()), std::vector<std::string>{"a.pvf"});
}

} // namespace
