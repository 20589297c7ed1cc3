// The snippet files of one template set, each read at most once during one generation.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class SnippetCache {
public:
    // Lists the set's folder once; the files are read when first asked for.
    explicit SnippetCache(std::filesystem::path folder);

    // The lines of the snippet file name (Windows-1252) in the set's folder; a line break at the
    // very end adds no empty line. A missing file, or a name that would leave the folder (see
    // IsSafeSnippetName), gives no lines. Throws GenerationError when the file exists but cannot
    // be read. The reference stays valid as long as the cache.
    const std::vector<std::string>& Lines(const std::string& name);

private:
    std::filesystem::path m_folder;
    // The native names of the files (not folders) in the folder, and for each lower-cased (A-Z)
    // name the smallest of the names that differ from it only in case.
    std::set<std::string> m_fileNames;
    std::map<std::string, std::string> m_filesByLowerName;
    std::unordered_map<std::string, std::vector<std::string>> m_snippets;
};
