// Putting the files of one generation in place: each file atomically, all of them in the order of
// the generation, their contents built on several threads.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One output file: where it goes, and how its bytes are made (may throw GenerationError).
struct MenuFileJob {
    std::filesystem::path Target;
    std::function<std::string()> Build;
};

// Replaces target by a file holding bytes, written aside and renamed over it (StagedFile), so a
// reader (a web server, a browser) never sees half a menu and a failure leaves the previous file
// as it was. A symbolic link is followed and stays a link; the permissions of the file replaced
// are kept. The bytes are not forced to the disk file by file (Durability::NoFlush): the files are
// made from the project and can be made again. Throws GenerationError naming the file. The test
// hook SetAtomicWriteFaultForTesting reaches these writes too.
void WriteMenuFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Builds the jobs' bytes, on up to threads threads at once (0: as many as this process may run on, at most
// 8), and puts the files in place strictly in the order of jobs. When a job fails (its bytes cannot be built
// or its file cannot be written), every job before it is in place, nothing of a later one is left behind, and
// the failure is thrown as GenerationError. Build functions run concurrently and must only read shared state.
// onPlaced, when given, is called on the calling thread with each target right after that file is in place.
void WriteMenuFiles(const std::vector<MenuFileJob>& jobs, unsigned threads = 0,
                    const std::function<void(const std::filesystem::path& target)>& onPlaced = {});
