// pavonet-cli convert killed (kill -9) at random moments while it saves a text project over an
// older one: the next load gives the whole old project or the whole new one, and leaves only the
// project's three files in the folder.
#include "clirunner.h"
#include "enginedocument.h"
#include "filenames.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A project large enough that its save takes a while: items with long links and a long value.
void saveProject(const fs::path& path, const std::string& flavour, int items) {
    EngineDocument project;
    for (int i = 0; i < items; ++i) {
        project.add(project.tree.Root(), flavour + " " + std::to_string(i),
                    flavour + "/" + std::string(200, 'x') + std::to_string(i) + ".htm");
    }
    project.document.SetStringValue(1, flavour);
    project.document.Variables().Add("Inhalt", std::string(4 << 20, flavour.front()), false);
    ASSERT_TRUE(project.document.SaveProject(path, FormatText)) << project.messagesAsPrinted();
}

// Items, variables and the title of the project at path, loaded by the engine.
std::string loadedState(const fs::path& path, std::string& messages) {
    EngineDocument project;
    int format = 0;
    project.document.LoadProject(path, format);
    messages = project.messagesAsPrinted();
    std::string state = project.document.GetStringValue(1) + "\n";
    project.tree.ForEachPreOrder([&state](MenuItem& item) {
        if (!item.IsRoot()) {
            state += item.Caption() + "|" + item.Data()->Link + "\n";
        }
    });
    for (int i = 0; i < project.document.Variables().Count(); ++i) {
        state += project.document.Variables().Entry(i).Name + "=" +
                 project.document.Variables().Entry(i).Data.Value;
    }
    return state;
}

void copyProject(const fs::path& from, const fs::path& to) {
    for (const char* name : {"menu.pvf", "menu.pvs", "menu.pvv"}) {
        fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
    }
}

// Starts pavonet-cli with arguments, its output thrown away; the process id, or -1.
pid_t startCli(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{CliProgram().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

TEST(ConvertKilled, TextProjectLoadsAllOldOrAllNew) {
    TempDir folder;
    const fs::path oldFolder = folder / "alt";
    const fs::path newFolder = folder / "neu";
    const fs::path target = folder / "ziel";
    for (const fs::path& made : {oldFolder, newFolder, target}) {
        fs::create_directories(made);
    }
    saveProject(oldFolder / "menu.pvf", "alt", 20000);
    saveProject(newFolder / "menu.pvf", "neu", 30000);
    std::string messages;
    const std::string oldState = loadedState(oldFolder / "menu.pvf", messages);
    const std::string newState = loadedState(newFolder / "menu.pvf", messages);
    ASSERT_NE(oldState, newState);
    const std::vector<std::string> convert{"convert", (newFolder / "menu.pvf").string(),
                                           (target / "menu.pvf").string()};

    // How long an undisturbed run takes: the kills fall anywhere within it.
    copyProject(oldFolder, target);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunCli(convert).exitCode, 0);
    const auto runTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(loadedState(target / "menu.pvf", messages), newState);

    std::mt19937 random(9);
    int endedOld = 0;
    int endedNew = 0;
    for (int attempt = 0; attempt < 30; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        copyProject(oldFolder, target);
        const pid_t child = startCli(convert);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(
            std::chrono::microseconds(random() % static_cast<unsigned>(runTime.count() + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::string state = loadedState(target / "menu.pvf", messages);
        EXPECT_EQ(messages, "");
        EXPECT_TRUE(state == oldState || state == newState) << "a mixed project loaded";
        (state == newState ? endedNew : endedOld) += 1;
        EXPECT_EQ(FileNamesIn(target), (std::vector<std::string>{"menu.pvf", "menu.pvs", "menu.pvv"}));
    }
    RecordProperty("ended_old", endedOld);
    RecordProperty("ended_new", endedNew);
}

} // namespace
