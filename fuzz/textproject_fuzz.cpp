// Fuzzes the text project reader. The input holds the project file and its companions, separated
// by the line "#~#~": project file, then the link file (".mmf"), the settings file (".pvs" and
// ".msf") and the variables file (".pvv"); a companion beyond the last separator is missing.
// The project is read as LoadProject reads it, saved as SaveProject would save it, and the saved
// files must load and save again unchanged.
#include "engineerrors.h"
#include "filebytes.h"
#include "fuzzhost.h"
#include "hwhtml.h"
#include "storablesettings.h"
#include "touchdocument.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view separator = "\n#~#~\n";

// The project file and its companions by the extension asked for; nothing for a missing one.
struct ProjectFiles {
    std::string project;
    std::optional<std::string> links;
    std::optional<std::string> settings;
    std::optional<std::string> variables;
};

// Answers as the companion reader of LoadProject does, which reads the files beside the project
// file: a missing required companion is a FileError.
ThwHTML::CompanionReader companionsOf(const ProjectFiles& files) {
    return [&files](std::string_view extension, bool required) -> std::optional<std::string> {
        const std::optional<std::string>& file = extension == ".mmf"   ? files.links
                                                 : extension == ".pvv" ? files.variables
                                                                       : files.settings;
        if (!file && required) {
            throw FileError("Die Datei " + std::string(extension) + " fehlt.");
        }
        return file;
    };
}

// LoadProject reports every failure with the file name, whatever was thrown, so that no load can
// take the editor down. Here only the engine's own failures pass: anything else thrown is a fault
// that the catch-all would merely hide.
bool load(ThwHTML& document, const ProjectFiles& files, int& format) {
    document.NewDocument();
    return FinishesOrFailsAsEngine(
        [&] { document.ReadProjectFile(FileBytesOf(files.project), format, companionsOf(files)); });
}

// The files SaveProject would stage for the text form, the settings file written over the one
// read; nothing when the save is refused with a message (a line break in an item text or setting).
std::optional<ProjectFiles> save(ThwHTML& document, const std::optional<std::string>& previousSettings) {
    std::optional<ProjectFiles> files;
    FinishesOrFailsAsEngine([&] {
        RequireStorableSettings(document);
        ProjectFiles written{document.WriteTextTree(), std::nullopt,
                             document.WriteTextSettings(previousSettings), document.Variables().SaveText()};
        files = std::move(written);
    });
    return files;
}

volatile std::uint64_t textSum;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::optional<std::string>, 4> parts;
    for (auto& part : parts) {
        const auto end = rest.find(separator);
        part = std::string(rest.substr(0, end));
        if (end == std::string_view::npos) {
            rest = {};
            break;
        }
        rest.remove_prefix(end + separator.size());
    }
    const ProjectFiles input{*parts[0], parts[1], parts[2], parts[3]};
    if (ThwHTML::IsBinaryProject(input.project)) {
        return 0; // the binary project target's
    }

    MenuTree tree;
    FuzzHost host;
    ThwHTML document(tree, host, {});
    int format = 0;
    const bool loaded = load(document, input, format);
    // A failed load keeps what was read: every text of it must still be readable.
    textSum = TouchDocumentTexts(document);
    if (!loaded || format != FormatText) {
        return 0;
    }
    const std::optional<ProjectFiles> saved = save(document, input.settings);
    if (!saved) {
        return 0;
    }
    // Opened again in the same window, as after a save.
    int savedFormat = 0;
    const int messagesBefore = host.messages;
    if (!load(document, *saved, savedFormat) || savedFormat != FormatText ||
        host.messages != messagesBefore) {
        __builtin_trap(); // what the program writes must read back
    }
    textSum = TouchDocumentTexts(document);
    const std::optional<ProjectFiles> again = save(document, saved->settings);
    if (!again || again->project != saved->project || again->settings != saved->settings ||
        again->variables != saved->variables) {
        __builtin_trap();
    }
    return 0;
}
