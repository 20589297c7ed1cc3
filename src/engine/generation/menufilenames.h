// The names of a generation's files: the main file the settings name, and one sub-menu file per
// item that opens a sub-menu, named after the main file and the item's LinkID.
#pragma once

#include "message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class MenuItem;

struct MenuFileNames {
    std::filesystem::path mainPath;
    std::string mainFile;    // the main file's name without folder (Windows-1252)
    std::string subMenuBase; // the main file's name without its extension, followed by "_"
    std::string subMenuExt;  // with its leading ".", or empty
    // Whether the names use link IDs worked out by the run (LinkIdOfTheRun) instead of those
    // stored in the items' records, which then stay as they are.
    bool linkIdsOfTheRun = false;

    // The names for the main file cp1252MainFile (the setting "Filename") and the sub-menu
    // extension fileExt (the setting "fileext"); see SubMenuExtension.
    static MenuFileNames For(const std::string& cp1252MainFile, const std::string& fileExt);

    // The name (without folder) of the file in which the sub-menu of item is open.
    std::string SubMenuFile(const MenuItem& item) const;
    // The link ID the run uses for item: the stored one, or the one of the run kept in storage.
    std::string_view LinkId(const MenuItem& item, std::string& storage) const;
};

// The link ID that ThwHTML::AssignLinkIDs gives item in the tree as it stands: "child" and the
// top item's number, then the number of each item below it on the way down, joined by ","; empty
// for an item without a record.
std::string LinkIdOfTheRun(const MenuItem& item);

// The extension of the sub-menu files: fileExt when set, else the main file's, always with a
// leading ".". When neither gives one the files get no extension at all (a bare "." would make
// names that some systems cut off).
std::string SubMenuExtension(const std::string& cp1252MainFile, const std::string& fileExt);

// The message that stops a multi-file generation whose fileExt could lead out of the output
// folder (a path separator or ".." in it), or nothing when fileExt can only end a file name.
std::optional<Message> UnplainFileExtensionMessage(std::string_view fileExt);
