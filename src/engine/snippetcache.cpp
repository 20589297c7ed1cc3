// The snippet files of one template set, each read at most once during one generation.
#include "snippetcache.h"

#include "cstring.h"
#include "errors.h"
#include "generationerror.h"
#include "hwhtml.h"
#include "nativepath.h"
#include "templatefiles.h"
#include "textfile.h"

#include <system_error>

namespace fs = std::filesystem;

// Lists the folder's file names once, then reads a file when its lines are first asked for and
// keeps them in a map. Lines looks there first, then matches the name against the listing, so a
// file added later is not found.
void SnippetCacheDeleter::operator()(SnippetCache* cache) const {
    delete cache;
}

SnippetCache::SnippetCache(fs::path folder)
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
}

const std::vector<std::string>& SnippetCache::Lines(const std::string& name) {
    if (const auto cached = m_snippets.find(name); cached != m_snippets.end()) {
        return cached->second;
    }
    // The entry is made before the checks, so a refused or missing name is remembered as an empty
    // list.
    std::vector<std::string>& lines = m_snippets[name];
    if (!IsSafeSnippetName(name)) {
        return lines;
    }
    std::string fileName = NativePathFromCp1252(name).string();
    if (m_fileNames.count(fileName) == 0) {
        // With "A.txt" and "a.txt" in the folder, "A.TXT" gives "A.txt", because "A" sorts before
        // "a".
        const auto other = m_filesByLowerName.find(LowerAscii(fileName));
        if (other == m_filesByLowerName.end()) {
            return lines;
        }
        fileName = other->second;
    }
    const fs::path file = m_folder / fileName;
    try {
        lines = SplitLines(ReadFileBytes(file));
    } catch (const FileError& failure) {
        // If the empty entry stayed, the next call would return no lines instead of trying the
        // file again.
        m_snippets.erase(name);
        throw GenerationError(FileFailureMessage(file, false, failure.what()));
    }
    return lines;
}
