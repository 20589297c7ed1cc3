// Putting the files of one generation in place: each file atomically, all of them in the order of
// the generation, their contents built on several threads.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class MenuItem;

// One output file: where it goes, and how its bytes are made (may throw GenerationError).
struct MenuFileJob {
    std::filesystem::path Target;
    std::function<std::string()> Build;
    // The item whose sub-menu is open in the file; null for the main file.
    const MenuItem* Open = nullptr;
};

// Replaces target by a file holding bytes, written aside and renamed over it (StagedFile), so a
// reader (a web server, a browser) never sees half a menu and a failure leaves the previous file
// as it was. A symbolic link is followed and stays a link; the permissions of the file replaced
// are kept. The bytes are not forced to the disk file by file (Durability::NoFlush): the files are
// made from the project and can be made again. Throws GenerationError naming the file. The test
// hook SetAtomicWriteFaultForTesting reaches these writes too.
void WriteMenuFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The same for a file whose bytes are count pieces one after another: build(index) makes piece
// index (and may throw GenerationError); the pieces are built on up to threads threads of the
// process's pool and written in order as they are done, so that writing the first overlaps
// building the later ones, and only a few pieces per thread are held at any time (on one thread,
// one), so the memory held stays bounded however large the file. A failed piece stops the file
// (the first in order is thrown, GenerationError as it was, anything else as it was thrown) and
// leaves the target as it was.
void WriteMenuFileInPieces(const std::filesystem::path& target, std::size_t count, unsigned threads,
                           const std::function<std::string(std::size_t index)>& build);

// Builds the jobs' bytes on up to threads threads of the process's pool at once (0: as many as this process
// may run on; never more) and writes each file aside; only when every file is written aside are they renamed
// into place, in the order of jobs. When a job fails (its bytes cannot be built or its file cannot be
// written aside), no file is changed, nothing of any job is left behind, and the first failure in order is
// thrown as GenerationError. A rename that fails (rare) is thrown as GenerationError naming the files
// already replaced. The main file (Open null), the one the user named, may be a symbolic link and is written
// where it leads; a link standing where a sub-menu file goes is refused. A write-protected file is refused.
// Only the engine's own failures (GenerationError, FileError) become that message; any other exception from a
// build function is a fault and is rethrown as it was, with no file changed. Build functions run concurrently
// and must only read shared state. onPlaced, when given, is called on the calling thread with each target in
// order, after that file is in place.
void WriteMenuFiles(const std::vector<MenuFileJob>& jobs, unsigned threads = 0,
                    const std::function<void(const std::filesystem::path& target)>& onPlaced = {});
