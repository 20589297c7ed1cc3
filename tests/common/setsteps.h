// Driving the steps of a journaled file set's save from a test: the steps a save takes, a save
// failing at one of them, and a save whose process ends (as under kill -9) before one of them.
#pragma once

#include "atomicfile.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The steps of save, in order, as the test hook sees them.
inline std::vector<std::string> StepsOf(const std::function<void()>& save) {
    std::vector<std::string> steps;
    SetFileSetStepFaultForTesting([&steps](std::string_view step) {
        steps.emplace_back(step);
        return false;
    });
    save();
    SetFileSetStepFaultForTesting({});
    return steps;
}

// Runs save in a child process that ends at once, before the step with index ending is taken
// (after the last step when ending is their number). True when the child ended there.
inline bool EndsBeforeStep(std::size_t ending, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::size_t calls = 0;
        SetFileSetStepFaultForTesting([&](std::string_view) {
            if (calls++ == ending) {
                ::_exit(0);
            }
            return false;
        });
        try {
            save();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(calls == ending ? 0 : 3);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
