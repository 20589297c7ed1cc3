// What a generation refuses to touch: a symbolic link where a sub-menu file goes (only the main
// file, the one the user named, may be a link), a write-protected file, a folder another run is
// generating into; and what a failure leaves: no file changed while staging fails, the files
// already replaced named when putting in place fails.
#include "atomicfile.h"
#include "generationfixture.h"
#include "outputfolderlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The worked example with C given a child: menu.htm, menu_child2.htm and menu_child3.htm, each
// with an old content.
class MenuFileSafety : public GenerationFixture {
protected:
    void SetUp() override {
        useThreeFileExample();
        for (const char* name : {"menu.htm", "menu_child2.htm", "menu_child3.htm"}) {
            temp.write(fs::path("out") / name, std::string("old ") + name);
        }
        fs::create_directories(temp / "outside");
    }
    void TearDown() override {
        SetPutInPlaceFaultForTesting({});
        SetOutputFolderLockPatienceForTesting(std::chrono::milliseconds(-1));
    }
    void expectOldFiles(const std::string& what) const {
        for (const char* name : {"menu.htm", "menu_child2.htm", "menu_child3.htm"}) {
            if (!fs::is_symlink(output(name))) {
                EXPECT_EQ(readOutput(name), std::string("old ") + name) << what;
            }
        }
        EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu.htm", "menu_child2.htm", "menu_child3.htm"}))
            << what; // no temporary file, no lock file
    }
};

} // namespace

// A link planted where a sub-menu file goes, to a file outside (existing or not): refused with
// its name, the file outside untouched, and no file of the generation put in place.
TEST_F(MenuFileSafety, ALinkWhereASubMenuFileGoesIsRefusedAndNothingIsPutInPlace) {
    for (const bool outsideExists : {true, false}) {
        const fs::path outside = temp / "outside" / "victim.txt";
        fs::remove(outside);
        if (outsideExists) {
            temp.write("outside/victim.txt", "precious");
        }
        fs::remove(output("menu_child3.htm"));
        ASSERT_EQ(::symlink("../outside/victim.txt", output("menu_child3.htm").c_str()), 0);
        host.messages.clear();
        document.Generate();
        EXPECT_EQ(host.messages,
                  std::vector<std::string>{"Die Datei " + output("menu_child3.htm").string() +
                                           " ist eine symbolische Verkn\xFCpfung. Dateien, deren Namen das "
                                           "Programm selbst bildet, werden nie durch eine Verkn\xFCpfung "
                                           "geschrieben; es wurde nichts ge\xE4ndert."});
        EXPECT_EQ(fs::exists(outside), outsideExists);
        if (outsideExists) {
            EXPECT_EQ(ReadFileBytes(outside), "precious");
        }
        EXPECT_TRUE(fs::is_symlink(output("menu_child3.htm")));
        expectOldFiles(outsideExists ? "to a file" : "dangling");
        EXPECT_EQ(fs::directory_iterator(temp / "outside") == fs::directory_iterator(), !outsideExists);
    }
}

// The LinkIDs that name the sub-menu files are the program's own: one a project brings along
// that would lead out of the folder is replaced before any file is named after it.
TEST_F(MenuFileSafety, ALinkIdFromTheProjectCannotLeadOutOfTheFolder) {
    tree.Root().Child(1)->Data()->LinkID = "../../outside/x";
    tree.Root().Child(2)->Data()->LinkID = "/tmp/x";
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu.htm", "menu_child2.htm", "menu_child3.htm"}));
    EXPECT_TRUE(fs::is_empty(temp / "outside"));
}

// A write-protected file, whichever of the files it is: reported by name and left as it is, and
// nothing else changes. Judged by the mode, so it holds for the superuser as well (the tests may
// run as root, who could write the file).
TEST_F(MenuFileSafety, AWriteProtectedFileIsReportedAndNothingChanges) {
    for (const char* name : {"menu.htm", "menu_child2.htm", "menu_child3.htm"}) {
        for (const mode_t mode : std::initializer_list<mode_t>{0444, 0555, 0400}) {
            fs::permissions(output(name), fs::perms(mode));
            host.messages.clear();
            document.Generate();
            EXPECT_EQ(host.messages, std::vector<std::string>{"Die Datei " + output(name).string() +
                                                              " ist schreibgesch\xFCtzt und bleibt, wie sie "
                                                              "ist."})
                << name << " " << std::oct << mode;
            EXPECT_EQ(fs::status(output(name)).permissions(), fs::perms(mode));
            expectOldFiles(name);
            fs::permissions(output(name), fs::perms(0644));
        }
    }
    host.messages.clear();
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{}); // writable again: generated without a word
    EXPECT_NE(readOutput("menu.htm"), "old menu.htm");
}

// The main file may be a link to a write-protected file: that file is protected all the same.
TEST_F(MenuFileSafety, TheMainFileThroughALinkToAWriteProtectedFileIsReported) {
    temp.write("outside/menu.htm", "kept");
    fs::permissions(temp / "outside" / "menu.htm", fs::perms(0444));
    fs::remove(output("menu.htm"));
    ASSERT_EQ(::symlink((temp / "outside" / "menu.htm").c_str(), output("menu.htm").c_str()), 0);
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Die Datei " + output("menu.htm").string() +
                                                      " ist schreibgesch\xFCtzt und bleibt, wie sie ist."});
    EXPECT_EQ(ReadFileBytes(temp / "outside" / "menu.htm"), "kept");
    expectOldFiles("link to a protected main file");
}

// A rename into place that fails after others succeeded (rare) names the files already replaced.
TEST_F(MenuFileSafety, AFailureWhilePuttingInPlaceNamesWhatWasReplaced) {
    SetPutInPlaceFaultForTesting(
        [this](const fs::path& target) { return target == output("menu_child3.htm"); });
    document.Generate();
    ASSERT_EQ(host.messages.size(), 1u);
    const std::string& message = host.messages[0];
    EXPECT_EQ(message.rfind("Die Datei " + output("menu_child3.htm").string() +
                                " konnte nicht geschrieben "
                                "werden: ",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find(" Bereits ersetzt: menu.htm, menu_child2.htm."), std::string::npos) << message;
    EXPECT_EQ(readOutput("menu_child3.htm"), "old menu_child3.htm");
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"menu.htm", "menu_child2.htm", "menu_child3.htm"}));
}

// While another holder has the folder's lock the generation waits, then stops naming that run's
// process (from the lock file) and writes nothing; once the lock is free it runs.
TEST_F(MenuFileSafety, AFolderLockedByAnotherRunStopsTheGenerationAfterAWait) {
    SetOutputFolderLockPatienceForTesting(std::chrono::milliseconds(300));
    const fs::path lockFile = OutputFolderLockFile(output("menu.htm"));
    EXPECT_EQ(lockFile, output(".pavonet.lock"));
    // A second open file description conflicts with the generation's lock as another process would.
    const int holder = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::write(holder, "4242\n", 5), 5);
    const auto start = std::chrono::steady_clock::now();
    document.Generate();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(host.messages, std::vector<std::string>{
                                 "Im Ordner " + (temp / "out").string() +
                                 " erstellt gerade ein anderer Lauf (Prozess 4242) die Men\xFC"
                                 "dateien. Es wurde nichts erstellt; bitte sp\xE4ter erneut versuchen."});
    for (const char* name : {"menu.htm", "menu_child2.htm", "menu_child3.htm"}) {
        EXPECT_EQ(readOutput(name), std::string("old ") + name);
    }
    ::close(holder); // the lock file stays, as one left by a process that was killed
    host.messages.clear();
    document.Generate();
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_NE(readOutput("menu.htm"), "old menu.htm");
    EXPECT_FALSE(fs::exists(lockFile)); // removed by the run that held it
}

// A link planted as the lock file is not followed: refused like any link where a file the
// program names goes.
TEST_F(MenuFileSafety, ALinkAsTheLockFileIsRefused) {
    temp.write("outside/victim.txt", "precious");
    ASSERT_EQ(::symlink("../outside/victim.txt", output(".pavonet.lock").c_str()), 0);
    document.Generate();
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"Die Datei " + output(".pavonet.lock").string() +
                                       " ist eine symbolische Verkn\xFCpfung. Dateien, deren Namen das "
                                       "Programm selbst bildet, werden nie durch eine Verkn\xFCpfung "
                                       "geschrieben; es wurde nichts ge\xE4ndert."});
    EXPECT_EQ(ReadFileBytes(temp / "outside" / "victim.txt"), "precious");
}
