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
// index (and may throw GenerationError); the pieces are built on up to threads threads and written
// in order as they are done, so that writing the first overlaps building the later ones. A failed
// piece stops the file (the first in order is thrown) and leaves the target as it was.
void WriteMenuFileInPieces(const std::filesystem::path& target, std::size_t count, unsigned threads,
                           const std::function<std::string(std::size_t index)>& build);

// Builds the jobs' bytes, on up to threads threads at once (0: as many as this process may run on, at most
// 8), and puts the files in place strictly in the order of jobs. When a job fails (its bytes cannot be built
// or its file cannot be written), every job before it is in place, nothing of a later one is left behind, and
// the failure is thrown as GenerationError. Build functions run concurrently and must only read shared state.
// onPlaced, when given, is called on the calling thread with each target right after that file is in place.
void WriteMenuFiles(const std::vector<MenuFileJob>& jobs, unsigned threads = 0,
                    const std::function<void(const std::filesystem::path& target)>& onPlaced = {});
