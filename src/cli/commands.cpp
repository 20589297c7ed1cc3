// The commands of pavonet-cli: show, convert, generate, check, templates.
#include "commands.h"

#include "cfile.h"
#include "clitext.h"
#include "cp1252.h"
#include "jsondocument.h"
#include "menucheck.h"
#include "nativepath.h"
#include "programpaths.h"
#include "workfailure.h"

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path templatesFolder(const std::optional<fs::path>& chosen) {
    return chosen ? *chosen : DefaultTemplatesFolder(ProgramFilePath());
}

// A full path as the user would type it: absolute, without "." and ".." steps.
fs::path fullPath(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

// Each finding on a line of its own, in the user's language, in UTF-8.
void printFindings(std::ostream& out, const std::vector<MenuFinding>& findings) {
    for (const MenuFinding& finding : findings) {
        out << Cp1252ToUtf8(finding.Message.Text(cliLanguage())) << '\n';
    }
    out.flush();
}

// What the editor does when it opens a project: select the project's template set, whose
// declared variables join the list (a declared variable the project lacks comes out empty).
void selectProjectTemplateSet(ThwHTML& document) {
    document.ApplyTemplateVarList(document.GetSetting(ThwHTML::kSettingTemplate));
}

template <typename Work>
int runReporting(Work work) {
    try {
        work();
        return finishOutput();
    } catch (const WorkFailure& failure) {
        std::cout.flush();
        if (*failure.what() != '\0') {
            std::cerr << failure.what() << '\n' << std::flush;
        }
        return 1;
    }
}

} // namespace

int runReportingFailures(const std::function<void()>& work) {
    return runReporting(work);
}

int runShow(const fs::path& project) {
    return runReporting([&] {
        Workspace workspace;
        const int format = loadProjectFile(workspace, project);
        writeJsonDocument(workspace.document, format, [](std::string_view piece) {
            std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
    });
}

int runConvert(const fs::path& input, const fs::path& output, OutputFormat format, bool allowLoss) {
    return runReporting([&] {
        Workspace workspace;
        const int loadedFormat = loadProjectFile(workspace, input);
        writeProjectFile(workspace, output, format, loadedFormat, allowLoss);
    });
}

int runGenerate(const fs::path& project, const std::optional<fs::path>& templates,
                const std::optional<fs::path>& output) {
    return runReporting([&] {
        Workspace workspace(templatesFolder(templates));
        ThwHTML& document = workspace.document;
        loadProjectFile(workspace, project);
        selectProjectTemplateSet(document);
        if (output) {
            const fs::path target = fullPath(*output);
            const std::optional<std::string> name = Cp1252FromNativePath(target);
            if (!name) {
                throw WorkFailure(cliText(MessageId::CliPathNotInCp1252, {target.string()}));
            }
            document.SetSetting(ThwHTML::kSettingFilename, *name);
        }
        // The files written before a failure are listed too: they are in place.
        const bool generated = document.Generate();
        for (const fs::path& file : workspace.host.writtenFiles()) {
            std::cout << fullPath(file).string() << '\n';
        }
        if (!generated) {
            throw WorkFailure(); // the host has printed why
        }
        // The menu is written as it is; what will go wrong with it when it is published is told
        // beside it, and is no failure of the generation.
        std::cout.flush();
        printFindings(std::cerr, CheckMenu(document, LoadedSetOf(document)));
    });
}

int runCheck(const fs::path& project, const std::optional<fs::path>& templates) {
    bool found = false;
    const int exitCode = runReporting([&] {
        Workspace workspace(templatesFolder(templates));
        ThwHTML& document = workspace.document;
        loadProjectFile(workspace, project);
        selectProjectTemplateSet(document);
        const std::optional<std::vector<MenuFinding>> findings = CheckMenuWithChosenSet(document);
        if (!findings) {
            throw WorkFailure(); // the host has printed why the set cannot be read
        }
        printFindings(std::cout, *findings);
        found = !findings->empty();
    });
    return exitCode == 0 && found ? 1 : exitCode;
}

int runTemplates(const std::optional<fs::path>& templates) {
    return runReporting([&] {
        const fs::path folder = templatesFolder(templates);
        std::error_code error;
        if (!fs::is_directory(folder, error)) {
            throw WorkFailure(cliText(MessageId::CliNoTemplatesFolder, {folder.string()}));
        }
        std::vector<std::string> names;
        ListSubfolders(folder.string(), names, true);
        for (const std::string& name : names) {
            // A name that Windows-1252 cannot hold could never be a project's "Template": the
            // editor does not offer such a set, so neither does this list.
            if (Cp1252FromNativePath(fs::path(name))) {
                std::cout << name << '\n';
            }
        }
    });
}

int finishOutput() {
    std::cout.flush();
    if (!std::cout) {
        std::cerr << cliText(MessageId::CliOutputFailed) << '\n' << std::flush;
        return 1;
    }
    return 0;
}

std::string programVersion() {
    return GetVersionInfoValue(ProgramFilePath().string(), "FileVersion");
}
