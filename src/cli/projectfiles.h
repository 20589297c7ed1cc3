// Reading a PROJECT and writing an OUTPUT in every form the tool knows: the engine's project
// formats, exactly as the editor opens and saves them, and the JSON form.
#pragma once

#include "workspace.h"

#include <filesystem>
#include <string>

enum class OutputFormat { BinaryV11, BinaryV10, Text, Json };

// The extension of the file name as the project files see it: the part from its last "." on,
// in lower case (".pvf" for menu.PVF, and for a file named .pvf), "" for a name without ".".
std::string lowerCaseExtension(const std::filesystem::path& path);

// True when the name ends in ".json" (in any letter case): such a file is read as JSON.
bool isJsonName(const std::filesystem::path& path);

// Loads the project at path into the workspace's document and returns the project format number
// the load found (JSON counts as V1.1, the form that keeps all it holds). A load that shows a
// message, the engine's or the JSON reader's, throws WorkFailure after the message is printed.
int loadProjectFile(Workspace& workspace, const std::filesystem::path& path);

// Writes the document at path. V1.0 and the text project keep two menu levels: a deeper menu is
// refused (WorkFailure) unless allowLoss. Every failure throws WorkFailure after its message.
void writeProjectFile(Workspace& workspace, const std::filesystem::path& path, OutputFormat format,
                      int loadedFormat, bool allowLoss);
