// Whole-file writing that never leaves a half-written file in place of a good one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Writes bytes to a temporary file beside target, flushes it and renames it over target.
// On failure throws FileError with the system's message; target keeps its previous content and
// no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Appends to a file being staged.
class StagedFileWriter {
public:
    explicit StagedFileWriter(int descriptor)
        : m_descriptor(descriptor) {}
    // Throws FileError with the system's message.
    void Append(std::string_view bytes);

private:
    int m_descriptor;
};

// Several files that must change together (a project and its companion files): Stage writes each
// one's temporary file, Commit renames them all over their targets. When a stage fails, nothing
// has been touched; when a rename fails, the targets already replaced are put back. Temporary
// files left by a failure are removed when the set is destroyed.
class AtomicFileSet {
public:
    AtomicFileSet() = default;
    AtomicFileSet(const AtomicFileSet&) = delete;
    AtomicFileSet& operator=(const AtomicFileSet&) = delete;
    ~AtomicFileSet();

    void Stage(const std::filesystem::path& target, std::string_view bytes);
    // Stages what write appends, as it is made: a large file need not be held whole first.
    void Stage(const std::filesystem::path& target, const std::function<void(StagedFileWriter&)>& write);
    void Commit();

private:
    struct Entry {
        std::filesystem::path target;
        std::filesystem::path temporary; // "" once renamed over target
        std::filesystem::path backup;    // the old target's content during Commit, "" when none
    };
    std::vector<Entry> m_entries;
};

// For tests only: called with each temporary file's target before its bytes are written; returning
// true makes that write fail as a full disk would (ENOSPC). Pass an empty function to stop.
void SetAtomicWriteFaultForTesting(std::function<bool(const std::filesystem::path& target)> fault);
