// The commands of pavonet-cli, once their arguments are parsed. Each returns the exit code
// (0 success, 1 the work failed, with its message on standard error).
#pragma once

#include "hugoconfigreader.h"
#include "menuimport.h"
#include "projectfiles.h"

#include <filesystem>
#include <functional>
#include <optional>

// Runs work and returns 0, or 1 when it throws WorkFailure, whose text (if any) it prints on
// standard error; standard output is finished either way.
int runReportingFailures(const std::function<void()>& work);

int runShow(const std::filesystem::path& project);

int runConvert(const std::filesystem::path& input, const std::filesystem::path& output, OutputFormat format,
               bool allowLoss);

// templates: the folder of the template sets, else the program's own.
int runGenerate(const std::filesystem::path& project, const std::optional<std::filesystem::path>& templates,
                const std::optional<std::filesystem::path>& output);

// Prints the menu check's findings on standard output, one a line: 0 when there are none, 1 when
// there are some or the project or its template set cannot be read.
int runCheck(const std::filesystem::path& project, const std::optional<std::filesystem::path>& templates);

// Writes the menu of source as a new project at output (refused when output, or a text project's
// companion, exists and force is not given); the import's findings go to standard error.
int runImport(const std::filesystem::path& source, const std::filesystem::path& output, OutputFormat format,
              const ImportOptions& options, bool force);

// Writes the project's menu as Hugo menu entries in format at output (refused when it exists and
// force is not given).
int runExport(const std::filesystem::path& project, const std::filesystem::path& output,
              HugoConfigFormat format, bool force);

int runTemplates(const std::optional<std::filesystem::path>& templates);

// Flushes standard output, where the results go: 0, or 1 with a message on standard error when
// it could not be written (a full disk, a closed pipe), which is a failure, not a success.
int finishOutput();

// The version the program's own version information carries ("2.5.0.0"), "" when it has none.
std::string programVersion();
