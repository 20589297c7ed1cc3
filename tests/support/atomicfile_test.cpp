// Whole-file writes that leave the old file and no stray file behind when they fail.
#include "atomicfile.h"
#include "errors.h"
#include "textfile.h"

#include "filenames.h"
#include "setsteps.h"
#include "tempdir.h"
#include "umaskscope.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetAtomicWriteFaultForTesting({});
        SetBackupLinkFaultForTesting({});
        SetFileSetStepFaultForTesting({});
    }

    TempDir m_folder;
};

// Either durability writes the same files; only the flushes differ.
const Durability kDurabilities[] = {Durability::Flush, Durability::NoFlush};

TEST_F(AtomicFileTest, CreatesAndReplacesFiles) {
    for (const Durability durability : kDurabilities) {
        const TempDir folder;
        const auto target = folder / "menu.html";
        WriteFileAtomically(target, "first", durability);
        EXPECT_EQ(ReadFileBytes(target), "first");
        WriteFileAtomically(target, std::string("second\0with NUL", 15), durability);
        EXPECT_EQ(ReadFileBytes(target), std::string("second\0with NUL", 15));
        WriteFileAtomically(target, "", durability);
        EXPECT_EQ(ReadFileBytes(target), "");
        EXPECT_EQ(FileNamesIn(folder.path()), std::vector<std::string>{"menu.html"});
    }
}

// The umask cuts what a new file may have, but never what the replaced file had: the mode is set
// again where the umask took bits away (0666, 0777 and the set-user-ID bit under 022).
TEST_F(AtomicFileTest, KeepsTheReplacedFilesPermissions) {
    const UmaskScope mask(022);
    for (const Durability durability : kDurabilities) {
        for (const mode_t mode : std::initializer_list<mode_t>{0640, 0600, 0644, 0666, 0777, 04755}) {
            const TempDir folder;
            const auto target = folder.write("project.pvb", "old");
            std::filesystem::permissions(target, std::filesystem::perms(mode));
            WriteFileAtomically(target, "new", durability);
            EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(mode))
                << std::oct << mode;
            EXPECT_EQ(ReadFileBytes(target), "new");
        }
    }
}

TEST_F(AtomicFileTest, NewFileGetsTheUsualPermissions) {
    for (const Durability durability : kDurabilities) {
        for (const auto& [mask, expected] :
             {std::pair{022, 0644}, std::pair{027, 0640}, std::pair{0, 0666}}) {
            const TempDir folder;
            {
                const UmaskScope scope(static_cast<mode_t>(mask));
                WriteFileAtomically(folder / "menu.html", "x", durability);
            }
            EXPECT_EQ(std::filesystem::status(folder / "menu.html").permissions(),
                      std::filesystem::perms(expected))
                << std::oct << mask;
        }
    }
}

TEST_F(AtomicFileTest, ALinkStaysALinkToTheReplacedFile) {
    const auto real = m_folder.write("real.pvb", "old");
    const auto link = m_folder / "link.pvb";
    std::filesystem::create_symlink(real, link);
    WriteFileAtomically(link, "new", Durability::Flush);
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
    for (const Durability durability : kDurabilities) {
        for (const auto& testCase : cases) {
            const TempDir folder;
            folder.write("menu.html.keep", "unrelated");
            const auto target = testCase.prepare(folder);
            if (!std::filesystem::exists(target) && std::filesystem::exists(target.parent_path())) {
                folder.write(target.filename(), std::string("old \0 bytes\r\n", 13));
            }
            const auto before = FileNamesIn(folder.path());
            try {
                WriteFileAtomically(target, "new content", durability);
                ADD_FAILURE() << testCase.description << ": no error";
            } catch (const FileError& error) {
                EXPECT_STREQ(error.what(), std::strerror(testCase.error)) << testCase.description;
            }
            SetAtomicWriteFaultForTesting({});
            EXPECT_EQ(FileNamesIn(folder.path()), before) << testCase.description;
            if (std::filesystem::is_regular_file(target)) {
                EXPECT_EQ(ReadFileBytes(target), std::string("old \0 bytes\r\n", 13)) << testCase.description;
            }
        }
    }
}

// A staged file is the caller's until it is put in place: the target is untouched before, and a
// file never put in place (also after a move) goes with its last owner.
TEST_F(AtomicFileTest, StagedFileChangesNothingUntilItIsPutInPlace) {
    const auto target = m_folder.write("menu.html", "old");
    {
        StagedFile staged(target, "dropped", Durability::NoFlush);
        EXPECT_EQ(ReadFileBytes(target), "old");
        EXPECT_EQ(FileNamesIn(m_folder.path()).size(), 2u);
    }
    EXPECT_EQ(FileNamesIn(m_folder.path()), std::vector<std::string>{"menu.html"});

    StagedFile kept;
    {
        StagedFile staged(target, "new", Durability::NoFlush);
        kept = std::move(staged);
    }
    EXPECT_EQ(FileNamesIn(m_folder.path()).size(), 2u) << "the moved-from file removes nothing";
    EXPECT_EQ(kept.Target(), target);
    kept.PutInPlace();
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(FileNamesIn(m_folder.path()), std::vector<std::string>{"menu.html"});

    // Moving another staged file over one not yet in place removes the one replaced.
    StagedFile first(target, "first", Durability::NoFlush);
    first = StagedFile(target, "second", Durability::NoFlush);
    EXPECT_EQ(FileNamesIn(m_folder.path()).size(), 2u);
    first.PutInPlace();
    EXPECT_EQ(ReadFileBytes(target), "second");
    EXPECT_EQ(FileNamesIn(m_folder.path()), std::vector<std::string>{"menu.html"});
}

TEST_F(AtomicFileTest, StagedFileAimsAtWhereALinkLeads) {
    const auto real = m_folder.write("site/menu.html", "old");
    const auto link = m_folder / "menu.html";
    std::filesystem::create_symlink(real, link);
    StagedFile staged(link, "new", Durability::NoFlush);
    EXPECT_EQ(staged.Target(), std::filesystem::canonical(real));
    staged.PutInPlace();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "new");
}

// Generation stages its files on several threads: every one gets a name of its own.
TEST_F(AtomicFileTest, FilesStagedOnSeveralThreadsAtOnceStayApart) {
    const auto target = m_folder.write("menu.html", "old");
    constexpr std::size_t threads = 8;
    constexpr std::size_t filesPerThread = 40;
    std::vector<std::vector<StagedFile>> staged(threads);
    {
        std::vector<std::thread> workers;
        for (std::size_t t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                for (std::size_t i = 0; i < filesPerThread; ++i) {
                    staged[t].emplace_back(target, std::to_string(t) + "/" + std::to_string(i),
                                           Durability::NoFlush);
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
    }
    EXPECT_EQ(FileNamesIn(m_folder.path()).size(), 1u + threads * filesPerThread);
    EXPECT_EQ(ReadFileBytes(target), "old");
    staged[3][7].PutInPlace();
    EXPECT_EQ(ReadFileBytes(target), "3/7");
    staged.clear();
    EXPECT_EQ(FileNamesIn(m_folder.path()), std::vector<std::string>{"menu.html"});
}

TEST_F(AtomicFileTest, FaultHookSeesTheTarget) {
    const auto project = m_folder.write("a.pvf", "old project");
    SetAtomicWriteFaultForTesting(
        [](const std::filesystem::path& target) { return target.extension() == ".pvs"; });
    WriteFileAtomically(project, "new project", Durability::Flush);
    EXPECT_THROW(WriteFileAtomically(m_folder / "a.pvs", "settings", Durability::Flush), FileError);
    EXPECT_EQ(ReadFileBytes(project), "new project");
    EXPECT_EQ(FileNamesIn(m_folder.path()), std::vector<std::string>{"a.pvf"});
}

TEST_F(AtomicFileTest, SetReplacesAllFilesTogether) {
    const auto project = m_folder.write("a.pvf", "old project");
    {
        AtomicFileSet set(Durability::Flush);
        set.Stage(project, "new project");
        set.Stage(m_folder / "a.pvs", "new settings");
        // Nothing changes before the commit.
        EXPECT_EQ(ReadFileBytes(project), "old project");
        set.Commit();
    }
    EXPECT_EQ(ReadFileBytes(project), "new project");
    EXPECT_EQ(ReadFileBytes(m_folder / "a.pvs"), "new settings");
    EXPECT_EQ(FileNamesIn(m_folder.path()), (std::vector<std::string>{"a.pvf", "a.pvs"}));
}

TEST_F(AtomicFileTest, FailedStageTouchesNothing) {
    const auto project = m_folder.write("a.pvf", "old project");
    const auto settings = m_folder.write("a.pvs", "old settings");
    SetAtomicWriteFaultForTesting(
        [](const std::filesystem::path& target) { return target.extension() == ".pvs"; });
    {
        AtomicFileSet set(Durability::Flush);
        set.Stage(project, "new project");
        EXPECT_THROW(set.Stage(settings, "new settings"), FileError);
    }
    EXPECT_EQ(ReadFileBytes(project), "old project");
    EXPECT_EQ(ReadFileBytes(settings), "old settings");
    EXPECT_EQ(FileNamesIn(m_folder.path()), (std::vector<std::string>{"a.pvf", "a.pvs"}));
}

// Before its renames a set keeps the old files aside by hard links, or by copies where the file
// system has no hard links: either way a failed rename puts back the old bytes and permissions,
// and a commit that succeeds leaves no backup behind.
TEST_F(AtomicFileTest, FailedRenamePutsBackTheFilesAlreadyReplaced) {
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "hard links" : "no hard links");
        TempDir folder;
        int linksRefused = 0;
        if (!hardLinks) {
            SetBackupLinkFaultForTesting([&linksRefused](const std::filesystem::path&) {
                ++linksRefused;
                return true;
            });
        }
        const auto project = folder.write("a.pvf", "old project");
        const auto settings = folder.write("a.pvs", "old settings");
        std::filesystem::permissions(project, std::filesystem::perms(0640));
        try {
            AtomicFileSet set(Durability::Flush);
            set.Stage(project, "new project");
            set.Stage(settings, "new settings");
            set.Stage(folder / "new.txt", "a file that did not exist");
            set.Stage(folder / "a.pvv", "variables");
            // The last target becomes a folder once staged: its rename fails after the others have
            // been replaced.
            std::filesystem::create_directory(folder / "a.pvv");
            set.Commit();
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), std::strerror(EISDIR));
        }
        EXPECT_EQ(linksRefused, hardLinks ? 0 : 2) << "backups of the two files that existed";
        EXPECT_EQ(ReadFileBytes(project), "old project");
        EXPECT_EQ(ReadFileBytes(settings), "old settings");
        EXPECT_EQ(std::filesystem::status(project).permissions(), std::filesystem::perms(0640));
        EXPECT_EQ(FileNamesIn(folder.path()), (std::vector<std::string>{"a.pvf", "a.pvs", "a.pvv"}));

        std::filesystem::remove(folder / "a.pvv");
        {
            AtomicFileSet set(Durability::Flush);
            set.Stage(project, "new project");
            set.Stage(settings, "new settings");
            set.Commit();
        }
        EXPECT_EQ(ReadFileBytes(project), "new project");
        EXPECT_EQ(ReadFileBytes(settings), "new settings");
        EXPECT_EQ(FileNamesIn(folder.path()), (std::vector<std::string>{"a.pvf", "a.pvs"}));
        SetBackupLinkFaultForTesting({});
    }
}

// A file staged as it is made: appended piece by piece, or abandoned when its maker fails.
TEST_F(AtomicFileTest, StagesWhatAWriterAppends) {
    const auto project = m_folder.write("a.pvb", "old project");
    {
        AtomicFileSet set(Durability::Flush);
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
        AtomicFileSet set(Durability::Flush);
        EXPECT_THROW(set.Stage(project,
                               [](StagedFileWriter& file) {
                                   file.Append("half");
                                   throw FormatError("refused");
                               }),
                     FormatError);
    }
    EXPECT_EQ(ReadFileBytes(project), "new " + std::string(300000, 'p'));
    EXPECT_EQ(FileNamesIn(m_folder.path()), std::vector<std::string>{"a.pvb"});
}

// One file is replaced by one rename: when it fails, the staged file goes and nothing else changes.
TEST_F(AtomicFileTest, FailedRenameOfASingleFileLeavesNoStrayFile) {
    try {
        AtomicFileSet set(Durability::Flush);
        set.Stage(m_folder / "a.pvb", "project");
        std::filesystem::create_directory(m_folder / "a.pvb");
        set.Commit();
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), std::strerror(EISDIR));
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "a.pvb"));
    EXPECT_EQ(FileNamesIn(m_folder.path()), std::vector<std::string>{"a.pvb"});
}

// A folder where the file must go is found before anything is written, also through a link.
TEST_F(AtomicFileTest, StagingOverAFolderFailsAtOnce) {
    std::filesystem::create_directory(m_folder / "a.htm");
    std::filesystem::create_directory_symlink(m_folder / "a.htm", m_folder / "b.htm");
    for (const char* name : {"a.htm", "b.htm"}) {
        SCOPED_TRACE(name);
        try {
            StagedFile file(m_folder / name, "menu", Durability::NoFlush);
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), std::strerror(EISDIR));
        }
        EXPECT_EQ(FileNamesIn(m_folder.path()), (std::vector<std::string>{"a.htm", "b.htm"}));
    }
}

TEST_F(AtomicFileTest, UncommittedSetLeavesNoFiles) {
    const auto project = m_folder.write("a.pvf", "old project");
    {
        AtomicFileSet set(Durability::Flush);
        set.Stage(project, "new project");
        set.Stage(m_folder / "a.pvs", "new settings");
    }
    EXPECT_EQ(ReadFileBytes(project), "old project");
    EXPECT_EQ(FileNamesIn(m_folder.path()), std::vector<std::string>{"a.pvf"});
}

// A project of three files, two of which exist before the save and one of which is new: the
// journaled set must give all three old or all three new, and nothing else in the folder.
struct ThreeFileSave {
    const TempDir& folder;
    std::filesystem::path journal = folder / "a.pvj";

    void writeOld() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::filesystem::remove(entry.path(), ignored);
        }
        folder.write("a.pvf", "old project");
        folder.write("a.pvs", "old settings");
    }
    // Stages and commits the new files.
    void save() const {
        AtomicFileSet set(Durability::Flush, journal);
        set.Stage(folder / "a.pvf", "new project");
        set.Stage(folder / "a.pvs", "new settings");
        set.Stage(folder / "a.pvv", "new variables");
        set.Commit();
    }
    bool isOld() const {
        return FileNamesIn(folder.path()) == std::vector<std::string>{"a.pvf", "a.pvs"} &&
               ReadFileBytes(folder / "a.pvf") == "old project" &&
               ReadFileBytes(folder / "a.pvs") == "old settings";
    }
    bool isNew() const {
        return FileNamesIn(folder.path()) == std::vector<std::string>{"a.pvf", "a.pvs", "a.pvv"} &&
               ReadFileBytes(folder / "a.pvf") == "new project" &&
               ReadFileBytes(folder / "a.pvs") == "new settings" &&
               ReadFileBytes(folder / "a.pvv") == "new variables";
    }
    // The steps of a save, in order, as the test hook sees them.
    std::vector<std::string> steps() const {
        writeOld();
        return StepsOf([this] { save(); });
    }
};

// Backups by hard link, or by copy as where the file system has none; linksRefused counts the
// copies made.
void backUpBy(bool hardLinks, int& linksRefused) {
    SetBackupLinkFaultForTesting([hardLinks, &linksRefused](const std::filesystem::path&) {
        linksRefused += hardLinks ? 0 : 1;
        return !hardLinks;
    });
}

std::size_t positionOf(const std::vector<std::string>& steps, std::string_view step) {
    return static_cast<std::size_t>(std::find(steps.begin(), steps.end(), step) - steps.begin());
}

TEST_F(AtomicFileTest, JournaledSetNamesEveryFileBeforeItIsMade) {
    const ThreeFileSave files{m_folder};
    const std::vector<std::string> steps = files.steps();
    EXPECT_TRUE(files.isNew());
    // A record before each file written aside and each backup, then the mark, then the renames.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"journal", "journal", "stage", "journal", "stage", "journal", "stage",
                                        "journal", "backup", "journal", "backup", "journal", "backup", "mark",
                                        "journal", "rename", "rename", "rename", "cleanup"}));
}

// Each step fails in turn: a failure up to the last rename leaves the old files, one while tidying
// up leaves the new ones; after the recovery that the next load runs, nothing else is left.
TEST_F(AtomicFileTest, JournaledSetFailingAtEveryStepGivesOldOrNewFiles) {
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "hard links" : "copies");
        int linksRefused = 0;
        backUpBy(hardLinks, linksRefused);
        const ThreeFileSave files{m_folder};
        const std::vector<std::string> steps = files.steps();
        for (std::size_t failing = 0; failing < steps.size(); ++failing) {
            SCOPED_TRACE("failing step " + std::to_string(failing) + " " + steps[failing]);
            files.writeOld();
            std::size_t calls = 0;
            SetFileSetStepFaultForTesting([&](std::string_view) { return calls++ == failing; });
            bool failed = false;
            try {
                files.save();
            } catch (const FileError& error) {
                failed = true;
                EXPECT_STREQ(error.what(), std::strerror(EIO));
            }
            SetFileSetStepFaultForTesting({});
            const bool tidyingUp = steps[failing] == "cleanup";
            EXPECT_EQ(failed, !tidyingUp);
            if (!tidyingUp) {
                EXPECT_TRUE(files.isOld()) << "right after the failed save: "
                                           << ::testing::PrintToString(FileNamesIn(m_folder.path()));
            }
            RecoverAtomicFileSet(files.journal);
            EXPECT_TRUE(tidyingUp ? files.isNew() : files.isOld());
        }
        EXPECT_EQ(linksRefused > 0, !hardLinks) << "the backups were copies";
    }
}

// The process ends (as under kill -9) before each step in turn: before the mark the recovery
// gives the old files, after it the new ones, and removes everything the save made.
TEST_F(AtomicFileTest, JournaledSetEndingBeforeEveryStepRecoversOldOrNewFiles) {
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "hard links" : "copies");
        int linksRefused = 0;
        backUpBy(hardLinks, linksRefused);
        const ThreeFileSave files{m_folder};
        const std::vector<std::string> steps = files.steps();
        const std::size_t mark = positionOf(steps, "mark");
        for (std::size_t ending = 0; ending <= steps.size(); ++ending) {
            SCOPED_TRACE("ending before step " + std::to_string(ending));
            files.writeOld();
            ASSERT_TRUE(EndsBeforeStep(ending, [&files] { files.save(); }));
            RecoverAtomicFileSet(files.journal);
            // The mark is on the disk once the journal record after the step "mark" is written.
            EXPECT_TRUE(ending <= mark + 1 ? files.isOld() : files.isNew());
        }
        EXPECT_EQ(linksRefused > 0, !hardLinks) << "the backups were copies";
    }
}

// A rename fails and the journal cannot take the note that the set is undone: nothing is undone
// then, since the journal still says the save is to be completed, and the next recovery does so.
TEST_F(AtomicFileTest, JournaledSetThatCannotNoteItsUndoingLeavesItToTheRecovery) {
    const ThreeFileSave files{m_folder};
    files.writeOld();
    std::vector<std::string> seen;
    SetFileSetStepFaultForTesting([&seen](std::string_view step) {
        const bool failing = (step == "rename" && std::count(seen.begin(), seen.end(), "rename") == 1) ||
                             (step == "journal" && !seen.empty() && seen.back() == "rename");
        seen.emplace_back(step);
        return failing;
    });
    EXPECT_THROW(files.save(), FileError);
    SetFileSetStepFaultForTesting({});
    EXPECT_EQ(ReadFileBytes(m_folder / "a.pvf"), "new project"); // the first rename stands
    EXPECT_TRUE(std::filesystem::exists(files.journal));
    RecoverAtomicFileSet(files.journal);
    EXPECT_TRUE(files.isNew());
}

// The end of the process can cut the journal's last record anywhere: the file it names was not
// made yet, and the recovery keeps the old files and removes the journal.
TEST_F(AtomicFileTest, RecoveryReadsAJournalCutOffAnywhere) {
    const ThreeFileSave files{m_folder};
    const std::vector<std::string> steps = files.steps();
    files.writeOld();
    ASSERT_TRUE(EndsBeforeStep(positionOf(steps, "mark"), [&files] { files.save(); }));
    const std::string journal = ReadFileBytes(files.journal);
    ASSERT_GT(journal.size(), 40u);
    RecoverAtomicFileSet(files.journal);
    for (std::size_t length = 0; length < journal.size(); ++length) {
        files.writeOld();
        m_folder.write("a.pvj", journal.substr(0, length));
        RecoverAtomicFileSet(files.journal);
        EXPECT_TRUE(files.isOld()) << length;
    }
}

TEST_F(AtomicFileTest, RecoveryLeavesAFileThatIsNoJournalAlone) {
    m_folder.write("a.pvf", "project");
    m_folder.write("a.pvj", "eigene Notizen\n");
    RecoverAtomicFileSet(m_folder / "a.pvj");
    EXPECT_EQ(ReadFileBytes(m_folder / "a.pvj"), "eigene Notizen\n");
    RecoverAtomicFileSet(m_folder / "missing.pvj"); // no journal: nothing to do
    EXPECT_EQ(FileNamesIn(m_folder.path()), (std::vector<std::string>{"a.pvf", "a.pvj"}));
}

} // namespace
