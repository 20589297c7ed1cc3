// Helpers of the installation tests: running programs with an environment of the test's choosing,
// the build installed once into a temporary prefix, and the shipped template sets.
#pragma once

#include "childprocess.h"
#include "programinpath.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Changes to the test's own environment: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// A program that has not ended after this long is killed (through timeout(1), exit code 124 or
// 137), so that a hanging program fails its test instead of stopping the whole run.
inline constexpr const char* ProcessTimeLimit = "120";

// Runs arguments[0] (looked up in PATH when it has no "/") with the environment changed as given,
// in workingFolder (the test's own when empty); standard output and error are caught in files so
// that neither can block the other, standard input is empty.
inline ProcessResult RunProcess(const std::vector<std::string>& arguments,
                                const EnvironmentChanges& changes = {}, const fs::path& workingFolder = {}) {
    std::vector<std::string> all{"timeout", "--kill-after=10", ProcessTimeLimit};
    all.insert(all.end(), arguments.begin(), arguments.end());

    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) {
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            variables[name] = *value;
        } else {
            variables.erase(name);
        }
    }
    std::vector<std::string> environment;
    for (const auto& [name, value] : variables) {
        environment.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    if (auto result = RunCapturedProcess(std::move(all), envp.data(), workingFolder)) {
        return *result;
    }
    ADD_FAILURE() << "cannot start " << arguments.front();
    return {};
}

// What a failed run printed, for the failure message of a test.
inline std::string Described(const ProcessResult& result) {
    return "exit code " + std::to_string(result.exitCode) + "\nstdout:\n" + result.out + "\nstderr:\n" +
           result.err;
}

inline std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The template sets shipped with the program: the sub-folders of the source's templates folder
// whose names do not begin with ".", sorted.
inline std::vector<std::string> ShippedTemplateSets() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(PAVONET_SOURCE_DIR) / "templates")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.front() != '.') {
            names.push_back(name);
        }
    }
    return Sorted(names);
}

// The example project that run.sh opens.
inline fs::path ExampleProject() {
    return fs::path(PAVONET_SOURCE_DIR) / "examples" / "site.pvb";
}

// The installation's folders as the build configured them (relative to the prefix).
inline fs::path InstalledPrograms(const fs::path& prefix) {
    return prefix / PAVONET_INSTALL_BINDIR;
}
inline fs::path InstalledMakerFolder(const fs::path& prefix) {
    return prefix / PAVONET_INSTALL_LIBDIR / "Harlowe Software";
}
inline fs::path InstalledData(const fs::path& prefix) {
    return prefix / PAVONET_INSTALL_DATADIR;
}
// The man pages of section 1 in a language ("" English, "de" German).
inline fs::path InstalledManPages(const fs::path& prefix, const std::string& language = "") {
    return (prefix / PAVONET_INSTALL_MANDIR / language / "man1").lexically_normal();
}

// The build installed with "cmake --install <build> --prefix <temporary folder>", once per test
// program; the folder goes when the program ends.
class InstalledTree {
public:
    static const InstalledTree& Get() {
        static const InstalledTree tree;
        return tree;
    }
    const fs::path& Prefix() const { return m_folder.path(); }
    // The output of the install command; its exit code 0 when it succeeded.
    const ProcessResult& Installation() const { return m_installation; }

private:
    InstalledTree()
        : m_installation(RunProcess({PAVONET_CMAKE_COMMAND, "--install", PAVONET_BUILD_DIR, "--prefix",
                                     m_folder.path().string()})) {}

    TempDir m_folder;
    ProcessResult m_installation;
};

// The prefix of the installed tree; fails the test when the installation failed.
#define ASSERT_INSTALLED(prefix)                                                                             \
    const InstalledTree& installedTree = InstalledTree::Get();                                               \
    ASSERT_EQ(installedTree.Installation().exitCode, 0) << Described(installedTree.Installation());          \
    const fs::path prefix = installedTree.Prefix()

// The editor's start-up report (PAVONET_STARTUP_REPORT): its lines by key, in order.
struct StartupReport {
    ProcessResult run;
    std::multimap<std::string, std::string> values;

    std::vector<std::string> All(const std::string& key) const {
        std::vector<std::string> found;
        const auto [first, last] = values.equal_range(key);
        for (auto entry = first; entry != last; ++entry) {
            found.push_back(entry->second);
        }
        return found;
    }
    std::string One(const std::string& key) const {
        const std::vector<std::string> found = All(key);
        return found.size() == 1 ? found.front() : "<" + std::to_string(found.size()) + " values>";
    }
};

// Starts the editor program offscreen with the project, in an empty working folder and with its
// settings in a folder of their own, and reads the report it writes before it ends.
inline StartupReport RunEditorForReport(const fs::path& editor, const fs::path& project) {
    TempDir home;
    fs::create_directories(home / "work");
    fs::create_directories(home / "runtime");
    fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    const fs::path reportFile = home / "report.txt";
    StartupReport report;
    report.run = RunProcess({editor.string(), project.string()},
                            {{"QT_QPA_PLATFORM", "offscreen"},
                             {"PAVONET_STARTUP_REPORT", reportFile.string()},
                             {"HOME", home.path().string()},
                             {"XDG_CONFIG_HOME", (home / "config").string()},
                             {"XDG_RUNTIME_DIR", (home / "runtime").string()}},
                            home / "work");
    for (const std::string& line : PrintedLines(TempDir::read(reportFile))) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            report.values.emplace(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    // A report run writes no settings.
    std::error_code error;
    EXPECT_FALSE(fs::exists(home / "config" / "Harlowe Software", error));
    return report;
}
