// Putting the files of one generation in place: each file atomically, all of them in the order of
// the generation, their contents built on several threads.
#include "menufilewriter.h"

#include "atomicfile.h"
#include "errors.h"
#include "generationerror.h"
#include "message.h"
#include "nativepath.h"
#include "workpool.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Files a thread may have built ahead of the one being heard of, and pieces of a large file it may
// hold ahead of the one being written: enough that a thread slowed by the machine's other work
// does not hold up the others, few enough that little memory (a piece is one top item's part of
// the file) is held at any time.
constexpr std::size_t kFilesPerThread = 4;
constexpr std::size_t kPiecesPerThread = 16;

[[noreturn]] void fail(const fs::path& target, const FileError& reason) {
    throw LocalizedError<GenerationError>(FileFailureMessage(target, true, FailureMessage(reason)));
}

// The message for a file that cannot be written aside: the writer's own refusal (a link, a
// write-protected file) as it stands, any other failure with the file named.
Message stagingFailure(const fs::path& target, const FileError& failure) {
    if (const auto* carrier = dynamic_cast<const MessageCarrier*>(&failure)) {
        return carrier->CarriedMessage();
    }
    return FileFailureMessage(target, true, FailureMessage(failure));
}

// Menu files are made from the project and can be made again, and a flush per file would cost
// far more than the generation itself: they are left to the system's write-back.
StagedFile stageMenuFile(const fs::path& target, std::string_view bytes, Links links = Links::Follow) {
    return StagedFile(target, bytes, Durability::NoFlush, links);
}

void putInPlace(StagedFile& file, const fs::path& target) {
    try {
        file.PutInPlace();
    } catch (const FileError& error) {
        fail(target, error);
    }
}

struct JobResult {
    StagedFile file; // holds nothing when failed or already in place
    std::optional<Message> failure;
    std::exception_ptr unexpected;
};

// Builds and stages one file. The engine's own failures (a snippet missing, a file that cannot be
// written) become the message of the job; anything else is a fault and is carried to the caller as
// it was thrown. Only the main file, the one the user named, may be written through a link; the
// sub-menu files' names are the program's own.
void runJob(const MenuFileJob& job, JobResult& result) {
    try {
        result.file =
            stageMenuFile(job.Target, job.Build(), job.Open == nullptr ? Links::Follow : Links::Refuse);
    } catch (const GenerationError& failure) {
        result.failure = FailureMessage(failure);
    } catch (const FileError& failure) {
        result.failure = stagingFailure(job.Target, failure);
    } catch (...) {
        result.unexpected = std::current_exception();
    }
}

// Renames every staged file into place in order, telling onPlaced of each. A rename that fails
// (rare: the files were written aside in the same folders) stops there, and its message names the
// files already replaced, since the menu on the disk is now partly new.
void putAllInPlace(const std::vector<MenuFileJob>& jobs, JobResult* results,
                   const std::function<void(const fs::path&)>& onPlaced) {
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        try {
            results[index].file.PutInPlace();
        } catch (const FileError& error) {
            const Message failure = FileFailureMessage(jobs[index].Target, true, FailureMessage(error));
            if (index == 0) {
                throw LocalizedError<GenerationError>(failure);
            }
            std::string replaced;
            for (std::size_t done = 0; done < index; ++done) {
                replaced += (done == 0 ? "" : ", ") + Cp1252FileName(jobs[done].Target);
            }
            throw LocalizedError<GenerationError>(
                Message(MessageId::GenerationReplacedBeforeFailure, {failure, replaced}));
        }
        if (onPlaced) {
            onPlaced(jobs[index].Target);
        }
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

    // Each thread builds a file and writes it aside; this thread hears of the files in order and
    // stops at the first that cannot be built or written, and the threads stay within a window
    // ahead of it. Only once every file is written aside are they renamed into place: a
    // generation that fails before changes no file at all, instead of leaving a menu whose files
    // contradict each other. The files written aside wait on the disk, not in memory.
    const std::size_t window = kFilesPerThread * static_cast<std::size_t>(threads);
    // Destroyed on failure, which removes every file written aside.
    const auto results = std::make_unique<JobResult[]>(jobs.size());
    const auto build = [&](std::size_t index) { runJob(jobs[index], results[index]); };
    const auto hearOf = [&](std::size_t index) {
        JobResult& result = results[index];
        if (result.unexpected) {
            std::rethrow_exception(result.unexpected);
        }
        if (result.failure) {
            throw LocalizedError<GenerationError>(*result.failure);
        }
    };
    RunInOrderOnPool(jobs.size(), threads, window, build, hearOf);
    putAllInPlace(jobs, results.get(), onPlaced);
}
