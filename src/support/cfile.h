// Folders, temporary files and the version information a program carries.
// Paths here are the file system's own strings (UTF-8 bytes on Linux), not Windows-1252 texts;
// nativepath.h converts between the two.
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
// folder, and the empty folder name (the current folder is never searched), add nothing.
void ListSubfolders(const std::string& folder, std::vector<std::string>& list, bool namesOnly);

// Creates a new empty file named "XYZ..." in the system's temporary folder, readable and writable
// by the user alone, and returns its full path; "" when none could be created.
std::string MakeTempFileName();

// One "Name=Value" entry of the version information that a program file carries (on Linux the
// ELF section ".fileversioninfo": NUL-terminated strings ended by an empty one; names match
// without regard to the case of A-Z, the first entry wins). "" for a file without it, with a
// damaged section (also one above 64 KiB), or without that name. Every read is checked against
// the file's size.
std::string GetVersionInfoValue(const std::string& file, const std::string& name);
