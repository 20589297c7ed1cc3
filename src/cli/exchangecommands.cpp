// The commands import and export of pavonet-cli: a menu from another site's files into a new
// project, and a project's menu out as Hugo menu entries.
#include "commands.h"

#include "atomicfile.h"
#include "clitext.h"
#include "cp1252.h"
#include "errors.h"
#include "hugoexport.h"
#include "importbuilder.h"
#include "workfailure.h"

#include <functional>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// The first of the shipped sets: nested lists in <nav>, which reads back as it was imported.
constexpr const char* kDefaultTemplateSet = "Navigation";

bool fileExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// A text project is three files: the project and its companions .pvs and .pvv.
std::vector<fs::path> filesOfProject(const fs::path& project, OutputFormat format) {
    std::vector<fs::path> files{project};
    if (format == OutputFormat::Text) {
        for (const char* extension : {".pvs", ".pvv"}) {
            fs::path companion = project;
            files.push_back(companion.replace_extension(extension));
        }
    }
    return files;
}

void refuseExisting(const std::vector<fs::path>& files, bool force) {
    if (force) {
        return;
    }
    for (const fs::path& file : files) {
        if (fileExists(file)) {
            throw WorkFailure(cliText(MessageId::CliOutputExists, {file.string()}));
        }
    }
}

// The work, with the import's refusal told as every other failure of the work.
int reportFailures(const std::function<void()>& work) {
    return runReportingFailures([&] {
        try {
            work();
        } catch (const ImportError& failure) {
            throw WorkFailure(cliText(failure.CarriedMessage()));
        }
    });
}

} // namespace

int runImport(const fs::path& source, const fs::path& output, OutputFormat format,
              const ImportOptions& options, bool force) {
    return reportFailures([&] {
        refuseExisting(filesOfProject(output, format), force);
        const ImportedMenu menu = ImportMenu(source, options);
        Workspace workspace;
        std::vector<ImportFinding> findings = menu.findings;
        const std::vector<ImportFinding> built = BuildImportedMenu(menu.items, workspace.document);
        findings.insert(findings.end(), built.begin(), built.end());
        if (format == OutputFormat::Text && workspace.document.HasItemsBelowLevel2()) {
            throw WorkFailure(cliText(MessageId::CliImportTooManyLevels));
        }
        // A new project gets the set a new menu starts with, so that "generate" makes its menu.
        workspace.document.SetSetting(ThwHTML::kSettingTemplate, kDefaultTemplateSet);
        writeProjectFile(workspace, output, format, FormatBinaryV11, false);
        // What the import changed or could not place is told beside the project; it is no failure.
        for (const ImportFinding& finding : findings) {
            std::cerr << cliText(finding.message) << '\n';
        }
        std::cerr.flush();
    });
}

int runExport(const fs::path& project, const fs::path& output, HugoConfigFormat format, bool force) {
    return reportFailures([&] {
        refuseExisting({output}, force);
        Workspace workspace;
        loadProjectFile(workspace, project);
        const std::string text = HugoMenuText(workspace.document, format);
        try {
            WriteFileAtomically(output, text, Durability::Flush);
        } catch (const FileError& failure) {
            throw WorkFailure(
                cliText(MessageId::FileAndReason, {output.string(), Cp1252ToUtf8(failure.what())}));
        }
    });
}
