// Finding a template set's folder and files without regard to the letter case of their names.
#include "templatefiles.h"

#include "cstring.h"
#include "nativepath.h"

#include <system_error>

namespace fs = std::filesystem;

// Checks names as plain text, then looks them up on disk, first as spelled and then by a scan that
// ignores the case of A-Z. FindTemplateSetFolder joins the two steps for a set's folder, while a
// snippet name is only checked here.
bool IsPlainSetName(std::string_view cp1252Name) {
    return !cp1252Name.empty() && cp1252Name.front() != '.' &&
           cp1252Name.find_first_of("/\\") == std::string_view::npos;
}

// A single leading "." passes here, unlike in a set name, but ".." is refused anywhere, so
// "a..b.txt" fails too.
bool IsSafeSnippetName(std::string_view cp1252Name) {
    return !cp1252Name.empty() && cp1252Name.find_first_of("/\\") == std::string_view::npos &&
           cp1252Name.find("..") == std::string_view::npos;
}

namespace {

bool hasKind(const fs::path& path, EntryKind kind) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) {
        return false;
    }
    // For File this is true when the entry is not a folder.
    return (kind == EntryKind::Folder) == fs::is_directory(status);
}

} // namespace

std::optional<fs::path> FindIgnoringCase(const fs::path& folder, const fs::path& name, EntryKind kind) {
    if (hasKind(folder / name, kind)) {
        return folder / name;
    }
    const std::string wanted = LowerAscii(name.string());
    std::optional<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path candidate = it->path().filename();
        // The kind is tested as well, so a folder named "Template.ini" cannot be taken for the
        // file "template.ini".
        if (LowerAscii(candidate.string()) != wanted || !hasKind(it->path(), kind)) {
            continue;
        }
        // Directory order differs between systems; the smallest name makes the choice repeatable.
        if (!found || candidate.native() < found->filename().native()) {
            found = it->path();
        }
    }
    // A folder that cannot be listed ends the loop without a throw, leaving the best match so far
    // or nothing.
    return found;
}

std::optional<fs::path> FindTemplateSetFolder(const fs::path& templatesFolder, std::string_view cp1252Name) {
    // With an empty templatesFolder the joined path would be relative, and the search would run in
    // the current directory.
    if (!IsPlainSetName(cp1252Name) || templatesFolder.empty()) {
        return std::nullopt;
    }
    std::optional<fs::path> folder =
        FindIgnoringCase(templatesFolder, NativePathFromCp1252(cp1252Name), EntryKind::Folder);
    if (folder) {
        *folder /= ""; // the trailing separator
    }
    return folder;
}
