// Folders, temporary files and the version information a program carries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder for the maker's shared add-ons. On Linux a fixed system folder chosen at build time
// (the library folder of the installation prefix), never one relative to the current folder.
std::string GetCommonFilesDir();

// With include true, appends the path separator unless the path ends with one; with include false
// removes one final separator. "" stays "". The separator is "\" on Windows and "/" elsewhere.
std::string SetTrailingBackslash(const std::string& path, bool include);

// The maker's folder ("Harlowe Software") inside the common folder, without a final separator.
std::string GetMakerCommonDir();

// Appends the sub folders of folder whose names do not begin with "." (names alone, or the folder
// with its final separator and the name), in the order the file system gives them. A missing
// folder adds nothing.
void ListSubfolders(const std::string& folder, std::vector<std::string>& list, bool namesOnly);

// Creates a new empty file named "XYZ..." in the system's temporary folder, readable and writable
// by the user alone, and returns its full path; "" when none could be created.
std::string MakeTempFileName();

// One "Name=Value" entry of the version information that a program file carries (on Linux the
// ELF section ".fileversioninfo": NUL-terminated strings ended by an empty one). "" for a file
// without it, with a damaged section, or without that name.
std::string GetVersionInfoValue(const std::string& file, const std::string& name);
