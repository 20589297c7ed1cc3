// Putting the files of one generation in place: each file atomically, all of them in the order of
// the generation, their contents built on several threads.
#include "menufilewriter.h"

#include "atomicfile.h"
#include "errors.h"
#include "generationerror.h"
#include "workpool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Files a thread may have written aside ahead of the one being heard of, and pieces of a large
// file it may hold ahead of the one being written: enough that a thread slowed by the machine's
// other work does not hold up the others, few enough that few temporary files and little memory
// (a piece is one top item's part of the file) are held at any time.
constexpr std::size_t kFilesPerThread = 4;
constexpr std::size_t kPiecesPerThread = 16;

[[noreturn]] void fail(const fs::path& target, const FileError& reason) {
    throw LocalizedError<GenerationError>(FileFailureMessage(target, true, FailureMessage(reason)));
}

// Menu files are made from the project and can be made again, and a flush per file would cost
// far more than the generation itself: they are left to the system's write-back.
StagedFile stageMenuFile(const fs::path& target, std::string_view bytes) {
    return StagedFile(target, bytes, Durability::NoFlush);
}

void putInPlace(StagedFile& file, const fs::path& target) {
    try {
        file.PutInPlace();
    } catch (const FileError& error) {
        fail(target, error);
    }
}

struct JobResult {
    StagedFile file; // holds nothing when failed, not yet written or already in place
    std::optional<Message> failure;
    std::exception_ptr unexpected;
};

// Builds and stages one file. The engine's own failures (a snippet missing, a file that cannot be
// written) become the message of the job; anything else is a fault and is carried to the caller as
// it was thrown.
void runJob(const MenuFileJob& job, JobResult& result) {
    try {
        result.file = stageMenuFile(job.Target, job.Build());
    } catch (const GenerationError& failure) {
        result.failure = FailureMessage(failure);
    } catch (const FileError& failure) {
        result.failure = FileFailureMessage(job.Target, true, FailureMessage(failure));
    } catch (...) {
        result.unexpected = std::current_exception();
    }
}

} // namespace

void WriteMenuFileAtomically(const fs::path& target, std::string_view bytes) {
    StagedFile file;
    try {
        file = stageMenuFile(target, bytes);
    } catch (const FileError& error) {
        fail(target, error);
    }
    putInPlace(file, target);
}

void WriteMenuFileInPieces(const fs::path& target, std::size_t count, unsigned threads,
                           const std::function<std::string(std::size_t)>& build) {
    struct Piece {
        std::string bytes;
        std::optional<Message> failure;
        std::exception_ptr unexpected;
    };
    threads = std::max(threads, 1U);
    // The pieces built and not yet written: a ring as large as the window, since a piece is built
    // only once the one a window before it is written.
    const std::size_t window = kPiecesPerThread * threads;
    std::vector<Piece> ring(std::min(window, std::max<std::size_t>(count, 1)));
    std::optional<Message> failure;
    std::exception_ptr unexpected;
    StagedFile file;
    try {
        file = StagedFile(
            target,
            [&](StagedFileWriter& writer) {
                struct Stop {};
                try {
                    RunInOrderOnPool(
                        count, threads, ring.size(),
                        [&](std::size_t index) {
                            Piece& piece = ring[index % ring.size()];
                            try {
                                piece.bytes = build(index);
                            } catch (const GenerationError& error) {
                                piece.failure = FailureMessage(error);
                            } catch (...) {
                                piece.unexpected = std::current_exception();
                            }
                        },
                        [&](std::size_t index) {
                            Piece& piece = ring[index % ring.size()];
                            if (piece.failure || piece.unexpected) {
                                // The first failure in order; the staged file goes when it is not
                                // put in place.
                                failure = piece.failure;
                                unexpected = piece.unexpected;
                                throw Stop{};
                            }
                            writer.Append(piece.bytes);
                            piece.bytes.clear();
                        });
                } catch (const Stop&) {
                }
            },
            Durability::NoFlush);
    } catch (const FileError& error) {
        fail(target, error);
    }
    if (unexpected) {
        std::rethrow_exception(unexpected);
    }
    if (failure) {
        throw LocalizedError<GenerationError>(*failure);
    }
    putInPlace(file, target);
}

void WriteMenuFiles(const std::vector<MenuFileJob>& jobs, unsigned threads,
                    const std::function<void(const fs::path&)>& onPlaced) {
    if (threads == 0) {
        // The processors this process may run on: a job pinned to one core builds on one thread.
        threads = UsableProcessors();
    }
    threads =
        static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(jobs.size(), 1)));

    // Each thread builds a file, writes it aside and renames it into place itself, so that the
    // renames, which cost the file system more than the writes, run side by side as the writes
    // do. A file is renamed only once every file before it has been written aside: a file that
    // cannot be built or written stops the generation with every file before it in place and
    // nothing of a later one. This thread hears of the files in order, and the threads stay within
    // a window ahead of it, so that few temporary files and little memory are held at any time.
    const std::size_t window = kFilesPerThread * static_cast<std::size_t>(threads);
    const auto results = std::make_unique<JobResult[]>(jobs.size());
    // How many files from the first on are written aside; kStopped once one could not be.
    constexpr std::uint32_t kStopped = std::numeric_limits<std::uint32_t>::max();
    std::atomic<std::uint32_t> staged{0};

    const auto build = [&](std::size_t index) {
        JobResult& result = results[index];
        runJob(jobs[index], result);
        // Wait for the files before this one to be written aside, then let the next one go. Files
        // are taken in order, so the one waited for is being built by a thread of this run.
        for (std::uint32_t before = staged.load(std::memory_order_acquire); before != index;
             before = staged.load(std::memory_order_acquire)) {
            if (before == kStopped) {
                result.file = StagedFile(); // a later file after a failure: removed
                return;
            }
            staged.wait(before, std::memory_order_acquire);
        }
        const bool failed = result.failure || result.unexpected;
        staged.store(failed ? kStopped : static_cast<std::uint32_t>(index + 1), std::memory_order_release);
        staged.notify_all();
        if (!failed) {
            try {
                putInPlace(result.file, jobs[index].Target);
            } catch (const GenerationError& error) {
                result.failure = FailureMessage(error);
            }
        }
    };
    const auto hearOf = [&](std::size_t index) {
        JobResult& result = results[index];
        if (result.unexpected) {
            std::rethrow_exception(result.unexpected);
        }
        if (result.failure) {
            throw LocalizedError<GenerationError>(*result.failure);
        }
        if (onPlaced) {
            onPlaced(jobs[index].Target);
        }
    };
    RunInOrderOnPool(jobs.size(), threads, window, build, hearOf);
}
