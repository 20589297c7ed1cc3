// Runs the built pavonet-cli as a user would: arguments, working folder, and what it printed.
#pragma once

#include "childprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using CliResult = ProcessResult;

inline std::filesystem::path CliProgram() {
    return PAVONET_CLI_PROGRAM;
}

// Runs the program with arguments in workingFolder (the test's own folder when empty); standard
// output and standard error are caught in files so that neither can block the other.
inline CliResult RunCli(const std::vector<std::string>& arguments,
                        const std::filesystem::path& workingFolder = {}) {
    std::vector<std::string> all{CliProgram().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    if (auto result = RunCapturedProcess(std::move(all), nullptr, workingFolder)) {
        return *result;
    }
    ADD_FAILURE() << "cannot start " << CliProgram().string();
    return {};
}
