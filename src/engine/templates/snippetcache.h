// The snippet files of one template set, each read once for one generation.
#pragma once

#include "message.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class SnippetCache {
public:
    // Reads the snippets named (Windows-1252 names) from the set's folder, each once. A snippet
    // that exists but cannot be read is remembered as such and reported when it is used, so that
    // a generation stops exactly where it would have read it.
    SnippetCache(std::filesystem::path folder, const std::vector<std::string>& names);

    // The lines of a snippet named at construction; a line break at the very end adds no empty
    // line. A missing file, or a name that would leave the folder (see IsSafeSnippetName), gives
    // no lines. Throws GenerationError when the file exists but could not be read. Never changes
    // the cache, so several threads may ask at once. The reference lives as long as the cache.
    const std::vector<std::string>& Lines(const std::string& name) const;

private:
    struct Snippet {
        std::vector<std::string> lines;
        std::optional<Message> failure; // the message for a file that could not be read
    };
    Snippet load(const std::string& name) const;

    std::filesystem::path m_folder;
    // The native names of the files (not folders) in the folder, and for each lower-cased (A-Z)
    // name the smallest of the names that differ from it only in case.
    std::set<std::string> m_fileNames;
    std::map<std::string, std::string> m_filesByLowerName;
    std::unordered_map<std::string, Snippet> m_snippets;
};
