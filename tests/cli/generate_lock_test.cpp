// Two runs into one output folder never mix their files: a generation takes the folder's lock
// file and waits for another process that holds it; a holder that does not let go in time stops
// the run with a message naming its process, and a holder killed lets go at once.
#include "clirunner.h"
#include "tempdir.h"
#include "textfile.h"
#include "titledproject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path TestTemplates = fs::path(PAVONET_TEST_DATA_DIR) / "templates";

// A child process that holds the lock file of folder (its pid written in it, as a generation
// writes it) until it is killed. Returns its pid once the lock is held.
pid_t HoldLock(const fs::path& folder) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int descriptor = ::open((folder / ".pavonet.lock").c_str(), O_RDWR | O_CREAT, 0644);
        if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0) {
            ::_exit(1);
        }
        const std::string pid = std::to_string(::getpid()) + "\n";
        static_cast<void>(::write(descriptor, pid.data(), pid.size()));
        static_cast<void>(::write(ready[1], "x", 1));
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char byte = 0;
    const bool held = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return held ? child : -1;
}

void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

CliResult Generate(const fs::path& project, const fs::path& main) {
    return RunCli(
        {"generate", project.string(), "--templates", TestTemplates.string(), "--output", main.string()});
}

} // namespace

TEST(CliGenerateLock, AProcessHoldingTheFolderStopsTheRunAfterAWaitAndItsEndFreesIt) {
    TempDir folder;
    const fs::path project = folder.write("menu.json", ProjectTitled("Neu", 3));
    const fs::path site = folder / "site";
    fs::create_directories(site);
    folder.write("site/menu.htm", "old");
    const pid_t holder = HoldLock(site);
    ASSERT_GT(holder, 0);
    const auto start = std::chrono::steady_clock::now();
    const CliResult refused = Generate(project, site / "menu.htm");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("Im Ordner " + site.string() + " erstellt gerade ein anderer Lauf (Prozess " +
                               std::to_string(holder) + ") die Menüdateien. Es wurde nichts erstellt"),
              std::string::npos)
        << refused.err;
    EXPECT_GE(waited, std::chrono::seconds(4)); // it waited a few seconds first
    EXPECT_EQ(ReadFileBytes(site / "menu.htm"), "old");
    EXPECT_FALSE(fs::exists(site / "menu_child1.htm"));

    // A holder killed while the run waits: the kernel frees the lock, and the run goes on.
    std::thread killer([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        Kill(holder);
    });
    const CliResult generated = Generate(project, site / "menu.htm");
    killer.join();
    EXPECT_EQ(generated.exitCode, 0) << generated.err;
    EXPECT_NE(ReadFileBytes(site / "menu.htm"), "old");
    EXPECT_TRUE(fs::exists(site / "menu_child3.htm"));
    EXPECT_FALSE(fs::exists(site / ".pavonet.lock"));
}

// Two generations started at once into one folder: both succeed, one after the other, and every
// file is the one run's or every file the other's.
TEST(CliGenerateLock, TwoRunsAtOnceLeaveTheFilesOfOneOfThem) {
    TempDir folder;
    constexpr int kTopItems = 400;
    const fs::path first = folder.write("first.json", ProjectTitled("Erster", kTopItems));
    const fs::path second = folder.write("second.json", ProjectTitled("Zweiter", kTopItems));
    const fs::path site = folder / "site";
    fs::create_directories(site);
    for (int round = 0; round < 3; ++round) {
        CliResult one;
        std::thread other([&] { one = Generate(first, site / "menu.htm"); });
        const CliResult two = Generate(second, site / "menu.htm");
        other.join();
        EXPECT_EQ(one.exitCode, 0) << one.err;
        EXPECT_EQ(two.exitCode, 0) << two.err;
        const bool firstLast = ReadFileBytes(site / "menu.htm").find("Erster") != std::string::npos;
        int mixed = 0;
        for (int i = 1; i <= kTopItems; ++i) {
            const std::string bytes = ReadFileBytes(site / ("menu_child" + std::to_string(i) + ".htm"));
            mixed += (bytes.find("Erster") != std::string::npos) != firstLast ? 1 : 0;
        }
        EXPECT_EQ(mixed, 0) << "round " << round;
    }
}
