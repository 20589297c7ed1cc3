// Finding a template set's folder and files, where a set made on another system may spell a name
// in another letter case than the project or the level table does.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// A set's name is a plain folder name: not empty, no path separator ("/" or "\", a project made
// on either system may carry both), and not beginning with "." (which also rules out "..").
bool IsPlainSetName(std::string_view cp1252Name);

// A snippet name built from a level prefix may name only a file inside the set's own folder:
// no path separator and no "..". A set received from someone else must not be able to pull, say,
// "/etc/passwd" into a menu that its user then publishes.
bool IsSafeSnippetName(std::string_view cp1252Name);

enum class EntryKind { Folder, File };

// The entry name inside folder: exactly that name when it exists, else the first (in byte order)
// whose name differs from it only in the case of A-Z. A file is any entry that is not a folder.
// Nothing when there is neither.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      const std::filesystem::path& name, EntryKind kind);

// The folder of the set named cp1252Name inside templatesFolder, ending with the path separator;
// nothing when the name is no plain set name or no such folder exists.
std::optional<std::filesystem::path> FindTemplateSetFolder(const std::filesystem::path& templatesFolder,
                                                           std::string_view cp1252Name);
