// The snippet files of one template set, each read once for one generation.
#include "snippetcache.h"

#include "cstring.h"
#include "errors.h"
#include "generationerror.h"
#include "nativepath.h"
#include "templatefiles.h"
#include "textfile.h"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

SnippetCache::SnippetCache(fs::path folder, const std::vector<std::string>& names)
    : m_folder(std::move(folder)) {
    std::error_code error;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (!it->is_directory(kindError)) {
            m_fileNames.insert(it->path().filename().string());
        }
    }
    // In ascending byte order, so the first name kept for a lower-cased key is the smallest.
    for (const std::string& name : m_fileNames) {
        m_filesByLowerName.emplace(LowerAscii(name), name);
    }
    for (const std::string& name : names) {
        if (m_snippets.count(name) == 0) {
            m_snippets.emplace(name, load(name));
        }
    }
}

SnippetCache::Snippet SnippetCache::load(const std::string& name) const {
    Snippet snippet;
    if (!IsSafeSnippetName(name)) {
        return snippet;
    }
    std::string fileName = NativePathFromCp1252(name).string();
    if (m_fileNames.count(fileName) == 0) {
        const auto other = m_filesByLowerName.find(LowerAscii(fileName));
        if (other == m_filesByLowerName.end()) {
            return snippet;
        }
        fileName = other->second;
    }
    const fs::path file = m_folder / fileName;
    try {
        snippet.lines = SplitLines(ReadFileBytes(file));
    } catch (const FileError& failure) {
        snippet.failure = FileFailureMessage(file, false, FailureMessage(failure));
    }
    return snippet;
}

const std::vector<std::string>& SnippetCache::Lines(const std::string& name) const {
    const auto found = m_snippets.find(name);
    if (found == m_snippets.end()) {
        // Every name a generation can ask for is known when it starts (see Generate).
        throw std::logic_error("snippet not loaded: " + name);
    }
    if (found->second.failure) {
        throw LocalizedError<GenerationError>(*found->second.failure);
    }
    return found->second.lines;
}
