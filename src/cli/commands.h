// The commands of pavonet-cli, once their arguments are parsed. Each returns the exit code
// (0 success, 1 the work failed, with its message on standard error).
#pragma once

#include "projectfiles.h"

#include <filesystem>
#include <optional>

int RunShow(const std::filesystem::path& project);

int RunConvert(const std::filesystem::path& input, const std::filesystem::path& output, OutputFormat format,
               bool allowLoss);

// templates: the folder of the template sets, else the program's own.
int RunGenerate(const std::filesystem::path& project, const std::optional<std::filesystem::path>& templates,
                const std::optional<std::filesystem::path>& output);

int RunTemplates(const std::optional<std::filesystem::path>& templates);

// Flushes standard output, where the results go: 0, or 1 with a message on standard error when
// it could not be written (a full disk, a closed pipe), which is a failure, not a success.
int FinishOutput();

// The version the program's own version information carries ("2.5.0.0"), "" when it has none.
std::string ProgramVersion();
